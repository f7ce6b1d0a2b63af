#!/usr/bin/env python3
"""Tells whether a button of an X window dump (or a kept screenshot) shows its caption: in the box
X0 Y0 X1 Y1 (the button's own, from the layout) the button's face (the colour most of its pixels
show) must take most of the box, with the caption's strokes (pixels far from the face's colour,
dark on a light face or light on a dark one) in its middle and none at its left and right ends,
where a caption drawn into the middle of its face leaves the face clear. The box's outer two
pixels (a picture's frame) are not looked at. Prints "face F of N, strokes S, at the ends E" and
exits with 0 when the caption shows, 1 when not: an uncaptioned face, a caption that spills past
its face or a box that shows no face of its own fails."""
import sys
from collections import Counter

from xwd2png import read_dump

FAR = 150  # the sum of the three channels' differences from the face


def distance(a, b):
    return sum(abs(a[i] - b[i]) for i in range(3))


if __name__ == "__main__":
    if len(sys.argv) != 6:
        sys.exit("usage: caption_shown.py IN X0 Y0 X1 Y1")
    x0, y0, x1, y1 = (int(v) for v in sys.argv[2:])
    with open(sys.argv[1], "rb") as f:
        width, height, rows = read_dump(f.read())
    if not (0 <= x0 < x1 <= width and 0 <= y0 < y1 <= height) or x1 - x0 < 16 or y1 - y0 < 8:
        sys.exit("box outside the dump or too small")
    inner = [(x, y) for y in range(y0 + 2, y1 - 2) for x in range(x0 + 2, x1 - 2)]

    def at(x, y):
        return tuple(rows[y][x * 3:x * 3 + 3])

    # The face: the commonest colour, near which the face's gradient lies.
    face = Counter(tuple(c // 16 * 16 for c in at(x, y)) for x, y in inner).most_common(1)[0][0]
    end = max(3, (x1 - x0) // 8)
    faces = strokes = ends = 0
    for x, y in inner:
        d = distance(at(x, y), face)
        if d <= 100:
            faces += 1
        elif d > FAR:
            if x < x0 + end or x >= x1 - end:
                ends += 1
            else:
                strokes += 1
    print("face %d of %d, strokes %d, at the ends %d" % (faces, len(inner), strokes, ends))
    sys.exit(0 if faces * 2 > len(inner) and strokes >= 20 and ends == 0 else 1)
