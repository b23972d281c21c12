#!/usr/bin/python3
"""Counts the separate parts of pure red (255, 0, 0) in a screen rectangle: the strokes and dots of the letters the
falling-keys game draws, whose antialiased edges are mixed with the disc's colours and so do not count.

Usage: red_parts.py X Y WIDTH HEIGHT (root-window coordinates). Parts of fewer than MINIMUM pixels are ignored.
Needs only libX11.
"""
import sys

import xscreen

MINIMUM = 4


def main():
    x, y, width, height = (int(v) for v in sys.argv[1:5])
    rows, _ = xscreen.grab(x, y, width, height)
    red = {(col, row) for row in range(height) for col in range(width) if rows[row][col] == (255, 0, 0)}
    parts = 0
    while red:
        # One part: every red pixel reachable through the eight neighbours.
        todo, size = [red.pop()], 0
        while todo:
            col, row = todo.pop()
            size += 1
            for neighbour in ((col + dx, row + dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1)):
                if neighbour in red:
                    red.remove(neighbour)
                    todo.append(neighbour)
        parts += size >= MINIMUM
    print(parts)


if __name__ == "__main__":
    main()
