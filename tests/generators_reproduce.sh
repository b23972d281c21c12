#!/usr/bin/env bash
# Runs every generator in tools/ on a copy of tools/ and resources/ and fails when the copy's resources then
# differ from the committed ones: a committed picture, sound, template or .ts context that its generator no
# longer makes, or a generator whose output changed unnoticed. tools/README.md lists the generators.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
python=/usr/bin/python3
for need in "$python" lame sqlite3; do
    command -v "$need" >/dev/null || { echo "$need is missing: run tools/setup-debian.sh" >&2; exit 1; }
done
"$python" -c 'import PIL' 2>/dev/null || { echo "python3-pil is missing: run tools/setup-debian.sh" >&2; exit 1; }

copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp -a "$root/tools" "$root/resources" "$copy/"
for generator in make_lessons.py make_practice_texts.py shell_translations.py keyboard_captions.py \
    make_icons.py make_lesson_icons.py make_practice_icons.py make_hands.py make_game_media.py \
    make_spacegame_media.py; do
    "$python" "$copy/tools/$generator" >/dev/null || { echo "tools/$generator failed" >&2; exit 1; }
done
bash "$copy/tools/make_db_template.sh" >/dev/null

if ! diff -r "$root/resources" "$copy/resources" >"$copy/differences"; then
    echo "the generators' output differs from the committed files:" >&2
    head -c 4000 "$copy/differences" >&2
    exit 1
fi
echo "every generator reproduces the committed files"
