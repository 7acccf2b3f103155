#!/usr/bin/env bash
# Installs what is missing, builds Tarnelo with its tests and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build
export QT_QPA_PLATFORM=offscreen
# Every tool setup.sh installs is there: a test that needs one fails rather than skips without it.
export TARNELO_REQUIRE_TOOLS=1
cd build
ctest --output-on-failure -j "$(nproc)"
