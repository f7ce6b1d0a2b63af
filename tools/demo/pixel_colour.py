#!/usr/bin/env python3
"""Prints the colour of one pixel of an X window dump as RRGGBB: the demo walk tells which page
a screen shows by a colour of its background."""
import sys

from xwd2png import read_xwd

if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit("usage: pixel_colour.py IN.xwd X Y")
    x, y = int(sys.argv[2]), int(sys.argv[3])
    with open(sys.argv[1], "rb") as f:
        width, height, rows = read_xwd(f.read())
    if not (0 <= x < width and 0 <= y < height):
        sys.exit("pixel outside the dump")
    r, g, b = rows[y][x * 3], rows[y][x * 3 + 1], rows[y][x * 3 + 2]
    print("%02x%02x%02x" % (r, g, b))
