#!/usr/bin/env bash
# Builds the benchmarks (Release, in build-bench) and runs them all, printing
# one table: each figure of the game, its bare baseline, the ratio and the
# goal. The process figures run under their own Xvfb. Reports only: no time
# ever fails it. Google Benchmark's own report goes to build-bench/bench/*.log.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh test
build=build-bench
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j"$(nproc)" --target seventeen frame_bench bare_window first_present process_bench >/dev/null

rows=$(mktemp)
trap 'rm -f "$rows"' EXIT
"$build/bench/frame_bench" >>"$rows" 2>"$build/bench/frame_bench.log"
xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" \
    "$build/bench/process_bench" "$PWD/$build/seventeen" "$PWD/$build/bench/bare_window" \
    "$PWD/$build/bench/libfirst_present.so" >>"$rows" 2>"$build/bench/process_bench.log"

{
    echo "figure|game|baseline|ratio|goal|"
    cat "$rows"
} | column -t -s '|'
echo "on $(nproc) cores"
