#!/usr/bin/env bash
# Builds the game and starts it from its build folder, where its art lies.
set -euo pipefail
cd "$(dirname "$0")"
tools/deps.sh game
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSEVENTEEN_TESTS=OFF -DSEVENTEEN_BENCH=OFF \
  -DSEVENTEEN_WERROR=OFF >/dev/null
cmake --build build -j"$(nproc)" --target seventeen
cd build
exec ./seventeen
