#!/usr/bin/env bash
# Builds the image-loading fuzzer with clang in build-fuzz, seeds its corpus
# with the generated art (another build's where one is named, else drawn in
# build-fuzz) and runs it for the given seconds (default 60), then prints the
# executions and the findings. Exits 1 when it found anything.
#
#   tests/fuzz/run.sh 60 1 <build>   the test command's short run, always from seed 1, on that build's art
#   tests/fuzz/run.sh 900            a longer search, from a new seed each time
set -euo pipefail
seconds=${1:-60}
seed=${2:-0}  # 0: libFuzzer picks one
prebuilt=${3:-}  # a build folder whose art to take; none: this tree draws its own
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$root/build-fuzz
corpus=$build/fuzz-corpus
findings=$build/fuzz-findings

cmake -S "$root" -B "$build" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSEVENTEEN_FUZZ=ON -DSEVENTEEN_WERROR=ON \
  -DSEVENTEEN_PREBUILT_ART="$prebuilt" >/dev/null
cmake --build "$build" -j"$(nproc)" --target image_fuzzer art >/dev/null

mkdir -p "$corpus" "$findings"
cp -n "$build"/image/*.png "$corpus"/

log=$build/fuzz-last-run.txt
status=0
# The fuzzer starts in a folder of its own, so every path it is given is absolute;
# an image that holds the loader for 10 s is a finding, not a hang.
"$build"/tests/fuzz/image_fuzzer "$corpus" -max_total_time="$seconds" -seed="$seed" -print_final_stats=1 \
  -dict="$root/tests/fuzz/png.dict" -artifact_prefix="$findings/" -timeout=10 \
  >"$log" 2>&1 || status=$?

grep -E '^stat::(number_of_executed_units|average_exec_per_sec|new_units_added|peak_rss_mb)' "$log" || true
found=$(find "$findings" -type f | wc -l)
echo "findings: $found (in $findings)"
if [ "$status" -ne 0 ] || [ "$found" -ne 0 ]; then
  grep -E 'ERROR|SUMMARY|==[0-9]+==' "$log" | head -20 || true
  echo "the fuzzer failed; its output is in $log" >&2
  exit 1
fi
