#!/usr/bin/python3
"""Prints a fingerprint of the pixels of a screen rectangle, to see whether a part of a window has changed.

Usage: region_hash.py X Y WIDTH HEIGHT (root-window coordinates). Needs only libX11.
"""
import hashlib
import sys

import xscreen


def main():
    x, y, width, height = (int(v) for v in sys.argv[1:5])
    _, data = xscreen.grab(x, y, width, height)
    print(hashlib.md5(data).hexdigest())


if __name__ == "__main__":
    main()
