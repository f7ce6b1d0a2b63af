#!/usr/bin/env python3
"""Sums the segment reports (4014) of the last song in the test peer's log: prints the judged
notes (classes 4, 3 and 2), the misses, the reports' count and the highest maximum combo they
carried. A report's body holds the
segment, the budget, then the counts of classes 4, 3, 2 and of the misses as 16-bit values
from its ninth byte."""
import re
import sys

if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: song_reports.py PEER.log")
    with open(sys.argv[1], encoding="utf-8", errors="replace") as f:
        lines = f.read().splitlines()
    start = max((i for i, line in enumerate(lines) if "got message 4027 " in line), default=-1)
    hits = misses = reports = combo = 0
    for line in lines[start + 1:]:
        m = re.search(r"got message 4014 with body \[([0-9a-f ]*)\]", line)
        if not m:
            continue
        body = bytes(int(v, 16) for v in m.group(1).split())
        if len(body) < 16:
            continue
        reports += 1
        counts = [body[8 + 2 * k] | body[9 + 2 * k] << 8 for k in range(4)]
        hits += sum(counts[:3])
        misses += counts[3]
        if len(body) >= 20:
            combo = max(combo, int.from_bytes(body[16:20], "little"))
    print(hits, misses, reports, combo)
