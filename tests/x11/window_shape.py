#!/usr/bin/python3
"""Prints the rectangles of an X window's bounding shape (what a window mask leaves of it), one "X Y WIDTH HEIGHT"
line each, in window coordinates.

Usage: window_shape.py WINDOW_ID. Needs only libX11 and libXext.
"""
import sys

import xscreen


def main():
    for rect in xscreen.shape(int(sys.argv[1], 0)):
        print(*rect)


if __name__ == "__main__":
    main()
