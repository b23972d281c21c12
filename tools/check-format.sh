#!/usr/bin/env bash
# Checks every C++ source file (app/, storage/, keyboard/, training/, games/, tests/, bench/) against the
# .clang-format at the project's root and names each file that clang-format would change; fails when there is
# any. With --fix it formats those files in place instead.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
command -v clang-format >/dev/null || { echo "clang-format is missing: run tools/setup-debian.sh" >&2; exit 1; }
mapfile -t files < <(find app storage keyboard training games tests bench -type f \( -name '*.cpp' -o -name '*.h' \) | sort)
if [ "${1:-}" = "--fix" ]; then
    clang-format -i --style=file "${files[@]}"
    exit 0
fi
unformatted=0
for file in "${files[@]}"; do
    if ! clang-format --style=file --dry-run --Werror "$file" >/dev/null 2>&1; then
        echo "not formatted: $file"
        unformatted=$((unformatted + 1))
    fi
done
if [ "$unformatted" -gt 0 ]; then
    echo "$unformatted of ${#files[@]} files differ from .clang-format; tools/check-format.sh --fix formats them" >&2
    exit 1
fi
echo "all ${#files[@]} files are formatted"
