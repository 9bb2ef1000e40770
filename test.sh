#!/usr/bin/env bash
# Builds everything and runs every test: the game's and the kit's suites, the
# same suites under the address and undefined-behaviour sanitizers, the real
# program played under Xvfb, and a short run of the image-loading fuzzer.
set -euo pipefail
cd "$(dirname "$0")"
tools/deps.sh
jobs=$(nproc)

echo "== build"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs"

results=$(mktemp)
trap 'rm -f "$results"' EXIT

echo "== tests"
ctest --test-dir build --output-on-failure -j"$jobs" | tee -a "$results"

echo "== tests under the sanitizers"
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DSEVENTEEN_SANITIZE=ON >/dev/null
cmake --build build-sanitize -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
LSAN_OPTIONS=suppressions="$PWD/tests/lsan.supp":print_suppressions=0 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-sanitize --output-on-failure -j"$jobs" | tee -a "$results"

echo "== fuzzing the image loading for a minute"
# A fixed seed: the same search each run, so a run here fails only for a change here.
tests/fuzz/run.sh 60 1

# One line for all the suites of both builds.
awk '/tests failed out of/ { failed += $4; total += $NF }
     END { printf "suites: %d passed, %d failed\n", total - failed, failed }' "$results"
