#!/usr/bin/python3
"""Prints how many pixels of one colour a screen rectangle holds, e.g. the magenta background of the practice
window's current letter, to see whether a mark is in view.

Usage: colour_pixels.py X Y WIDTH HEIGHT RRGGBB (root-window coordinates, the colour in hexadecimal). Needs only
libX11.
"""
import sys

import xscreen


def main():
    x, y, width, height = (int(v) for v in sys.argv[1:5])
    value = int(sys.argv[5], 16)
    colour = (value >> 16, (value >> 8) & 0xFF, value & 0xFF)
    rows, _ = xscreen.grab(x, y, width, height)
    print(sum(row.count(colour) for row in rows))


if __name__ == "__main__":
    main()
