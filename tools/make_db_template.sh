#!/usr/bin/env bash
# Makes the empty database template from which Setting.dB and Users.dB are copied:
# page size 1024, UTF-8, user version 0, one empty table INFOBase(Version TEXT), two pages (2048 bytes).
set -euo pipefail
cd "$(dirname "$0")/.."
out="resources/dB/empty database/std.dB"
tmp=$(mktemp)
rm -f "$tmp"
sqlite3 "$tmp" <<'SQL'
PRAGMA page_size = 1024;
PRAGMA encoding = 'UTF-8';
PRAGMA user_version = 0;
CREATE TABLE INFOBase (Version TEXT);
VACUUM;
SQL
size=$(stat -c %s "$tmp")
if [ "$size" -ne 2048 ]; then
    rm -f "$tmp"
    echo "template has $size bytes, expected 2048" >&2
    exit 1
fi
mv "$tmp" "$out"
chmod 644 "$out"
echo "wrote $out"
