#!/usr/bin/env python3
"""Counts the white pixels (every channel above 0xF0) of a rectangle of an X window dump: the
demo walk looks for an edit box's caret this way. The dump's frame of light grey (0xE0) and
coloured text do not count."""
import sys

from xwd2png import read_xwd

if __name__ == "__main__":
    if len(sys.argv) != 6:
        sys.exit("usage: white_pixels.py IN.xwd X0 Y0 X1 Y1")
    x0, y0, x1, y1 = (int(v) for v in sys.argv[2:])
    with open(sys.argv[1], "rb") as f:
        width, height, rows = read_xwd(f.read())
    count = 0
    for y in range(max(0, y0), min(height, y1)):
        row = rows[y]
        for x in range(max(0, x0), min(width, x1)):
            if min(row[x * 3], row[x * 3 + 1], row[x * 3 + 2]) > 0xF0:
                count += 1
    print(count)
