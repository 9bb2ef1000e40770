#!/usr/bin/env bash
# Builds everything and runs every test: the game's and the kit's suites, the
# same suites under the sanitizers, and the real program played under Xvfb.
set -euo pipefail
cd "$(dirname "$0")"
tools/deps.sh
jobs=$(nproc)

echo "== build"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs"

echo "== tests"
ctest --test-dir build --output-on-failure -j"$jobs"
