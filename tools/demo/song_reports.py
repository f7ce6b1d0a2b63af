#!/usr/bin/env python3
"""Sums the reports of the last song in the test peer's log.

    song_reports.py PEER.log                  the segment reports (4014): prints the judged notes
                                              (classes 4, 3 and 2), the misses, the reports' count
                                              and the highest maximum combo they carried
    song_reports.py --second-style PEER.log   the second play style's judgement reports (4080):
                                              prints the judged bars (grades 0 to 3), the misses
                                              (grade 4) and the reports' count

A segment report's body holds the segment, the budget, then the counts of classes 4, 3, 2 and of
the misses as 16-bit values from its ninth byte; a judgement report's grade is its 17th byte."""
import re
import sys


def bodies(lines, message):
    start = max((i for i, line in enumerate(lines) if "got message 4027 " in line), default=-1)
    for line in lines[start + 1:]:
        m = re.search(r"got message %d with body \[([0-9a-f ]*)\]" % message, line)
        if m:
            yield bytes(int(v, 16) for v in m.group(1).split())


def segments(lines):
    hits = misses = reports = combo = 0
    for body in bodies(lines, 4014):
        if len(body) < 16:
            continue
        reports += 1
        counts = [body[8 + 2 * k] | body[9 + 2 * k] << 8 for k in range(4)]
        hits += sum(counts[:3])
        misses += counts[3]
        if len(body) >= 20:
            combo = max(combo, int.from_bytes(body[16:20], "little"))
    return hits, misses, reports, combo


def judgements(lines):
    judged = misses = reports = 0
    for body in bodies(lines, 4080):
        if len(body) < 17:
            continue
        reports += 1
        if body[16] <= 3:
            judged += 1
        else:
            misses += 1
    return judged, misses, reports


if __name__ == "__main__":
    args = sys.argv[1:]
    second = "--second-style" in args
    args = [a for a in args if a != "--second-style"]
    if len(args) != 1:
        sys.exit(__doc__)
    with open(args[0], encoding="utf-8", errors="replace") as f:
        lines = f.read().splitlines()
    print(*(judgements(lines) if second else segments(lines)))
