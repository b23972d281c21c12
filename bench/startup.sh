#!/usr/bin/env bash
# Builds the bare Qt window next to build/harfix and times both starts: bench/startup.sh [runs]
set -euo pipefail
cd "$(dirname "$0")/.."
[ -x build/harfix ] || { echo "build/harfix is missing: build the program first" >&2; exit 1; }
out=build/bench
mkdir -p "$out"
g++ -std=c++17 -O2 -fPIC bench/bare_window.cpp -o "$out/bare_window" $(pkg-config --cflags --libs Qt5Widgets)
exec /usr/bin/python3 bench/startup.py build/harfix "$out/bare_window" "${1:-15}"
