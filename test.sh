#!/usr/bin/env bash
# Builds everything and runs every test: the game's and the kit's suites, the
# same suites under the address and undefined-behaviour sanitizers, the real
# program played under Xvfb, and a short run of the image-loading fuzzer.
# Every suite must be able to run, and every warning is an error. It builds in
# build-test/ and build-sanitize/, apart from the build/ that ./play.sh plays in,
# so neither undoes the other's options and no test meets a player's pictures.
set -euo pipefail
cd "$(dirname "$0")"
tools/deps.sh test
jobs=$(nproc)
strict=(-DSEVENTEEN_TESTS=ON -DSEVENTEEN_BENCH=ON -DSEVENTEEN_REQUIRE_ALL=ON -DSEVENTEEN_WERROR=ON)

passed=0
failed=0
# Runs one build's tests and adds them to the counts; a run that gives no
# count of its own counts as one failed test.
run_ctest() {
  local out status=0 line run=0 failures=0
  out=$(mktemp)
  ctest --test-dir "$1" --output-on-failure --no-tests=error -j"$jobs" 2>&1 | tee "$out" || status=$?
  # ctest closes with "N% tests passed, F tests failed out of R".
  line=$(grep -E '[0-9]+ tests failed out of [0-9]+$' "$out" | tail -1 || true)
  rm -f "$out"
  if [ -n "$line" ]; then
    run=$(awk '{ print $NF }' <<<"$line")
    failures=$(awk '{ print $4 }' <<<"$line")
  fi
  passed=$((passed + run - failures))
  failed=$((failed + failures))
  if [ "$status" -ne 0 ] && [ "$failures" -eq 0 ]; then
    failed=$((failed + 1))
  fi
}

build=build-test
echo "== build"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${strict[@]}" >/dev/null
cmake --build "$build" -j"$jobs"

echo "== tests"
run_ctest "$build"

echo "== tests under the sanitizers"
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DSEVENTEEN_SANITIZE=ON "${strict[@]}" \
  -DSEVENTEEN_PREBUILT_ART="$PWD/$build" >/dev/null
cmake --build build-sanitize -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
LSAN_OPTIONS=suppressions="$PWD/tests/lsan.supp":print_suppressions=0 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  run_ctest build-sanitize

echo "== fuzzing the image loading for a minute"
# A fixed seed: the same search each run, so a run here fails only for a change here.
if tests/fuzz/run.sh 60 1 "$PWD/$build"; then
  passed=$((passed + 1))
else
  failed=$((failed + 1))
fi

# Every ctest test of both builds, and the fuzz run as one.
echo "tests: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
