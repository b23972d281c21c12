#!/usr/bin/env bash
# Builds Harfix and its tests into build/ and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
bash tools/setup-debian.sh
jobs=$(nproc)
cmake -S . -B build -DBUILD_TESTING=ON >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build -j"$jobs" --output-on-failure
