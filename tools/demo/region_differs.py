#!/usr/bin/env python3
"""Exits 0 when a rectangle differs between two X window dumps (the same place on two screens:
the results row of two plays), 1 when it is the same."""
import sys

from xwd2png import read_xwd

if __name__ == "__main__":
    if len(sys.argv) != 7:
        sys.exit("usage: region_differs.py A.xwd B.xwd X0 Y0 X1 Y1")
    x0, y0, x1, y1 = (int(v) for v in sys.argv[3:])
    shots = []
    for name in sys.argv[1:3]:
        with open(name, "rb") as f:
            _, _, rows = read_xwd(f.read())
        shots.append([bytes(rows[y][x0 * 3:x1 * 3]) for y in range(y0, y1)])
    sys.exit(0 if shots[0] != shots[1] else 1)
