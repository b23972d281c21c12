#!/usr/bin/python3
"""Writes the key captions of the on-screen keyboards into the "KeyBoardMap" context of the three translation
files: the messages "key_R1_1" (plain layer) and "Shift_R1_1" (shifted layer) of every letter key, from the
layout table in layouts.py.

Run from anywhere: /usr/bin/python3 tools/keyboard_captions.py
The context's other messages (the key picker's interface texts, before the captions) are kept by hand and stay
as they are; every other context stays byte for byte.
A push button shows "&&" as one "&", so the ampersand is stored doubled.
"""
import os
import re

import layouts
import tsfile

LANG = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "tr", "lang")
CONTEXT = "KeyBoardMap"
FIRST_CAPTION = '    <message><source>key_R1_1</source>'


def stored(caption):
    return caption.replace("&", "&&")


def captions(layout):
    out = []
    for row in sorted(layout):
        for column, (plain, shifted) in enumerate(layout[row], 1):
            name = "R%d_%d" % (row, column)
            out.append(tsfile.message("key_" + name, stored(plain), one_line=True))
            out.append(tsfile.message("Shift_" + name, stored(shifted), one_line=True))
    return "".join(out)


def main():
    for file_name, layout in layouts.FILES.items():
        path = os.path.join(LANG, file_name)
        content = tsfile.read(path)
        body = tsfile.context_body(content, CONTEXT)
        # The interface texts before the first caption are kept; no caption may stand among them.
        kept = body[:body.index(FIRST_CAPTION)] if FIRST_CAPTION in body else body
        if re.search(r"<source>(key|Shift)_R", kept):
            raise SystemExit("captions out of place in %s of %s" % (CONTEXT, file_name))
        tsfile.write(path, tsfile.replace_context(content, CONTEXT, kept + captions(layout)))


if __name__ == "__main__":
    main()
