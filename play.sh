#!/usr/bin/env bash
# Builds the game and starts it from its build folder, where its art lies.
set -euo pipefail
cd "$(dirname "$0")"
tools/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target seventeen
cd build
exec ./seventeen
