#!/usr/bin/env python3
"""Prints the middle (X Y) of the pixels of one colour in a rectangle of an X window dump, or
nothing when fewer than twenty show it: the demo walk finds a thing drawn in a colour of its own
(the starter set's pet) this way before it clicks it."""
import sys

from xwd2png import read_xwd

if __name__ == "__main__":
    if len(sys.argv) != 7:
        sys.exit("usage: colour_spot.py IN.xwd RRGGBB X0 Y0 X1 Y1")
    want = int(sys.argv[2], 16)
    wr, wg, wb = want >> 16 & 0xFF, want >> 8 & 0xFF, want & 0xFF
    x0, y0, x1, y1 = (int(v) for v in sys.argv[3:])
    with open(sys.argv[1], "rb") as f:
        width, height, rows = read_xwd(f.read())
    xs, ys = [], []
    for y in range(max(0, y0), min(height, y1)):
        row = rows[y]
        for x in range(max(0, x0), min(width, x1)):
            r, g, b = row[x * 3], row[x * 3 + 1], row[x * 3 + 2]
            if abs(r - wr) <= 24 and abs(g - wg) <= 24 and abs(b - wb) <= 24:
                xs.append(x)
                ys.append(y)
    if len(xs) >= 20:
        xs.sort()
        ys.sort()
        print(xs[len(xs) // 2], ys[len(ys) // 2])
