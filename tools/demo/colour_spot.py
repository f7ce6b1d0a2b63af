#!/usr/bin/env python3
"""Prints the middle (X Y) of the pixels of one colour in a rectangle of an X window dump, or
nothing when fewer than twenty show it: the demo walk finds a thing drawn in a colour of its own
(the starter set's pet) this way before it clicks it. An optional seventh argument widens the
tolerance of each channel (24 unless given); an eighth, "left", keeps only the leftmost thing of
that colour (the pixels within 30 columns of the leftmost one)."""
import sys

from xwd2png import read_xwd

if __name__ == "__main__":
    if len(sys.argv) not in (7, 8, 9):
        sys.exit("usage: colour_spot.py IN.xwd RRGGBB X0 Y0 X1 Y1 [TOLERANCE [left]]")
    tolerance = int(sys.argv[7]) if len(sys.argv) > 7 else 24
    leftmost = len(sys.argv) > 8 and sys.argv[8] == "left"
    want = int(sys.argv[2], 16)
    wr, wg, wb = want >> 16 & 0xFF, want >> 8 & 0xFF, want & 0xFF
    x0, y0, x1, y1 = (int(v) for v in sys.argv[3:7])
    with open(sys.argv[1], "rb") as f:
        width, height, rows = read_xwd(f.read())
    xs, ys = [], []
    for y in range(max(0, y0), min(height, y1)):
        row = rows[y]
        for x in range(max(0, x0), min(width, x1)):
            r, g, b = row[x * 3], row[x * 3 + 1], row[x * 3 + 2]
            if abs(r - wr) <= tolerance and abs(g - wg) <= tolerance and abs(b - wb) <= tolerance:
                xs.append(x)
                ys.append(y)
    if leftmost and xs:
        first = min(xs)
        kept = [(x, y) for x, y in zip(xs, ys) if x < first + 30]
        xs, ys = [x for x, _ in kept], [y for _, y in kept]
    if len(xs) >= 20:
        xs.sort()
        ys.sort()
        print(xs[len(xs) // 2], ys[len(ys) // 2])
