#!/usr/bin/env bash
# Builds Harfix into build/ and starts it.
set -euo pipefail
cd "$(dirname "$0")"
bash tools/setup-debian.sh
cmake -S . -B build -DBUILD_TESTING=OFF >/dev/null
cmake --build build --target harfix -j"$(nproc)"
exec build/harfix "$@"
