#!/usr/bin/env bash
# Times a practice key press until its marks are applied, on text 9: bench/practice_marks.sh [passes]
# Needs the build in build/ (cmake -S . -B build && cmake --build build). Runs on the offscreen platform unless
# QT_QPA_PLATFORM says otherwise (xcb with a DISPLAY works too); the per-letter debug lines are switched off so that terminal output is not timed.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f build/libharfixcore.a ] || { echo "build/libharfixcore.a is missing: build the program first" >&2; exit 1; }
out=build/bench
mkdir -p "$out"
g++ -std=c++17 -O2 -fPIC -I. -Ibuild bench/practice_marks.cpp -o "$out/practice_marks" build/libharfixcore.a \
    $(pkg-config --cflags --libs Qt5Widgets Qt5Sql Qt5Multimedia)
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export QT_LOGGING_RULES="default.debug=false"
exec "$out/practice_marks" "${1:-5}"
