#!/usr/bin/env python3
"""Tells whether a dancer of an X window dump (or a kept screenshot) stands as a person, its head over its torso: in the
box X0 Y0 X1 Y1 the largest connected patch of the torso's colour (the coat, TORSO as RRGGBB) is
the dancer's torso; pixels of the head's colours (HEAD, RRGGBB or several joined by commas: the
hair, the face) must lie over it, within its columns and above its top, making a head narrower
than the torso and over its middle. Prints the torso's and the head's boxes and exits with 0 when
the dancer has a head over a torso, 1 when not: a box of one colour, a stack of boxes that does
not narrow to a head, or no dancer at all fails. An optional last argument widens the tolerance
of each channel (24 unless given)."""
import sys

from xwd2png import read_dump


def near(pixel, colour, tolerance):
    return all(abs(pixel[i] - colour[i]) <= tolerance for i in range(3))


def rgb(text):
    v = int(text, 16)
    return (v >> 16 & 0xFF, v >> 8 & 0xFF, v & 0xFF)


def box(points):
    """The left, top, right and bottom of a set of (x, y)."""
    return (min(x for x, _ in points), min(y for _, y in points), max(x for x, _ in points),
            max(y for _, y in points))


def largest_patch(mask, w, h):
    """The pixels of the largest 4-connected patch of the mask (a set of (x, y))."""
    seen = set()
    best = []
    for start in mask:
        if start in seen:
            continue
        patch = []
        stack = [start]
        seen.add(start)
        while stack:
            x, y = stack.pop()
            patch.append((x, y))
            for n in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
                if n in mask and n not in seen:
                    seen.add(n)
                    stack.append(n)
        if len(patch) > len(best):
            best = patch
    return best


if __name__ == "__main__":
    if len(sys.argv) not in (8, 9):
        sys.exit("usage: figure_shape.py IN.xwd X0 Y0 X1 Y1 HEAD[,HEAD...] TORSO [TOLERANCE]")
    x0, y0, x1, y1 = (int(v) for v in sys.argv[2:6])
    heads = [rgb(c) for c in sys.argv[6].split(",")]
    torso = rgb(sys.argv[7])
    tolerance = int(sys.argv[8]) if len(sys.argv) > 8 else 24
    with open(sys.argv[1], "rb") as f:
        width, height, rows = read_dump(f.read())
    x0, y0, x1, y1 = max(0, x0), max(0, y0), min(width, x1), min(height, y1)

    def at(x, y):
        row = rows[y]
        return (row[x * 3], row[x * 3 + 1], row[x * 3 + 2])

    coat = {(x, y) for y in range(y0, y1) for x in range(x0, x1) if near(at(x, y), torso, tolerance)}
    patch = largest_patch(coat, width, height)
    if len(patch) < 50:
        print("no torso (%d pixels of its colour)" % len(patch))
        sys.exit(1)
    tx0, ty0, tx1, ty1 = box(patch)
    # The head: pixels of its colours in the torso's columns, above its top by at most the
    # torso's height.
    head = [(x, y) for y in range(max(y0, ty0 - (ty1 - ty0)), ty0) for x in range(tx0, tx1 + 1)
            if any(near(at(x, y), c, tolerance) for c in heads)]
    print("torso %d,%d-%d,%d (%d pixels)" % (tx0, ty0, tx1, ty1, len(patch)), end="; ")
    if len(head) < 20:
        print("no head over it (%d pixels of its colours)" % len(head))
        sys.exit(1)
    hx0, hy0, hx1, hy1 = box(head)
    print("head %d,%d-%d,%d (%d pixels)" % (hx0, hy0, hx1, hy1, len(head)))
    narrower = hx1 - hx0 < tx1 - tx0
    middle = abs((hx0 + hx1) / 2 - (tx0 + tx1) / 2) <= (tx1 - tx0) / 4
    sys.exit(0 if narrower and middle else 1)
