#!/usr/bin/env python3
"""Plays the song screen of the starter set as a person does: it watches the note panel and
presses a lane's key (A S W D) when that lane's note reaches its key at the top of the panel.

    lane_keys.py SECONDS [--no-keys] [--stop-file FILE]

For SECONDS at most (or until FILE exists) it reads two bands of the panel from the X screen
($DISPLAY) every few milliseconds. A note rises through the lower band, then the upper one: the
rise between them gives the notes' speed, and each note entering the upper band is pressed when
it reaches its key. A long note (a note with its body under it) is pressed when its head
reaches the key and held until its end reaches it. With --no-keys nothing is pressed (a song
let pass). It prints what it saw and did, and "words" when a judgement word
(the starter set's word colours) showed in the panel. The keys go in through the XTest
extension, as the window system's own input; libX11 and libXtst come with xdotool.

The places and colours are the starter set's (tests/support/starter/NoteImageStarter.cpp and
the normal song layout): the panel's four lanes 69 px apart from x = 1, the judge line (the
panel's white line under the keys) at y = 120, notes a bar of the lane's colour 24 px high, a
long note's body of the lane's colour half see-through between white edges 8 px in from the
note's sides."""
import ctypes
import os
import sys
import time

LANE_X = (34, 118, 172, 240)            # a column inside each lane clear of the layout's boxes
LANE_COLOURS = (0xE04890, 0x3C8CFF, 0x40D060, 0xF0B020)
LANE_KEYS = (b"a", b"s", b"w", b"d")
# Two bands of each column between the layout's stand-in boxes; a note rises through the lower,
# then the upper. A band is taller than the note, so that a slow frame cannot skip it.
BAND_LOW = (240, 281)
BAND_HIGH = (190, 231)
# Where each lane's upper band begins: the column is clear of the layout's boxes up to under the
# keys (the lane's key frame ends at y = 118, the panel's white line is at 120) but for the first
# lane's, under a box at y 152 to 183. The taller the band, the slower the frames that cannot skip
# it: a note rising 560 px a second is seen at 5 frames a second instead of 9.
BAND_HIGH_TOP = (184, 124, 124, 124)
# A note is on time when its middle is on the judge line, the panel's white line under the keys
# (not the keys' own middle at y = 89): read off the client's frames, a note's first coloured row
# stands at y 109 to 110 at the moment the client judges a press on time. Reckoned from the keys'
# middle, every press came 31 px late: 55 ms in a song (560 px a second), 107 ms in the first
# lesson (288 px a second), whose notes then were judged cool or bad, seldom perfect.
JUDGE_MIDDLE = 120
NOTE_HALF = 10                          # from the first coloured row under the 2 px white rim
NOTE_SPAN = 28                          # a note's 24 px and its rims
NOTE_HEIGHT = 24
RIM_DX = 20                             # a column of a note's white rim clear of a body's edges
MAX_HOLD = 2.5                          # a long note whose end is not seen is let go after this
LANE_LEFT = (0, 69, 138, 207)           # each lane's first column
# A long note's white body edges (8 px in from each side of the 66 px note), from the lane's first
# column, and the rows of the body under a head whose top is at the edge.
BODY_EDGES = (range(5, 13), range(53, 61))
BODY_BELOW = (28, 34, 40)
BODY_ALPHA = 0xB0 / 255                 # the body's lane colour over the lane's dark stripe
STRIPE = 0x181830
WORD_COLOURS = (0xFFE040, 0x40E8FF, 0xFF8030)   # PERFECT, COOL, BAD
PANEL = (0, 0, 316, 600)
KEY_HOLD = 0.06
# What is read is the last frame drawn: the client reads its clock at a frame's start and the
# frame reaches the screen 10 to 16 ms later (the sanitised client on llvmpipe, measured), and it
# is read a few ms after that. A press this much ahead of the reckoned time lands on the note.
LEAD = 0.02


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int),
                ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int),
                ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]


class Screen:
    """The X screen's pixels and the keys named by `keys` (X key names), pressed through XTest."""

    def __init__(self, keys):
        self.x11 = ctypes.CDLL("libX11.so.6")
        self.xtst = ctypes.CDLL("libXtst.so.6")
        x = self.x11
        x.XOpenDisplay.restype = ctypes.c_void_p
        x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x.XDefaultRootWindow.restype = ctypes.c_ulong
        x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x.XGetImage.restype = ctypes.POINTER(XImage)
        x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        x.XFree.argtypes = [ctypes.c_void_p]
        x.XStringToKeysym.restype = ctypes.c_ulong
        x.XStringToKeysym.argtypes = [ctypes.c_char_p]
        x.XKeysymToKeycode.restype = ctypes.c_ubyte
        x.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        x.XFlush.argtypes = [ctypes.c_void_p]
        self.xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.dpy = x.XOpenDisplay(None)
        if not self.dpy:
            sys.exit("%s: no X display" % os.path.basename(sys.argv[0]))
        self.root = x.XDefaultRootWindow(self.dpy)
        self.codes = [x.XKeysymToKeycode(self.dpy, x.XStringToKeysym(k)) for k in keys]

    def grab(self, x0, y0, w, h):
        """The rectangle's pixels as rows of 4-byte B G R X values."""
        img = self.x11.XGetImage(self.dpy, self.root, x0, y0, w, h, 0xFFFFFFFF, 2)  # ZPixmap
        if not img:
            return None, 0
        im = img.contents
        if im.bits_per_pixel != 32:
            sys.exit("%s: the screen is not 32 bits a pixel" % os.path.basename(sys.argv[0]))
        data = ctypes.string_at(im.data, im.bytes_per_line * im.height)
        stride = im.bytes_per_line
        self.x11.XFree(im.data)
        self.x11.XFree(img)
        return data, stride

    def key(self, index, down):
        self.xtst.XTestFakeKeyEvent(self.dpy, self.codes[index], 1 if down else 0, 0)
        self.x11.XFlush(self.dpy)


def near(data, at, colour, tolerance=24):
    b, g, r = data[at], data[at + 1], data[at + 2]
    return (abs(r - (colour >> 16 & 0xFF)) <= tolerance and abs(g - (colour >> 8 & 0xFF)) <= tolerance
            and abs(b - (colour & 0xFF)) <= tolerance)


def white(data, at):
    return data[at] >= 0xE0 and data[at + 1] >= 0xE0 and data[at + 2] >= 0xE0


def body_below(data, stride, lane, row, left):
    """Whether a long note's body (its white edge) is under the note whose top is at `row` of the
    grabbed rectangle."""
    colour = LANE_COLOURS[lane]
    body = 0
    for shift in (16, 8, 0):
        c, s = colour >> shift & 0xFF, STRIPE >> shift & 0xFF
        body |= int(BODY_ALPHA * c + (1 - BODY_ALPHA) * s) << shift
    for below in BODY_BELOW:
        y = row + below
        if (y + 1) * stride > len(data):
            continue
        base = y * stride + (LANE_LEFT[lane] - left) * 4
        # Both white edges and the lane's colour between them (half see-through, or whole where
        # the drawing leaves it so): a word or a digit drawn over the panel is not a body.
        if (all(any(white(data, base + dx * 4) for dx in edge) for edge in BODY_EDGES)
                and (near(data, base + 33 * 4, body, 40) or near(data, base + 33 * 4, colour))):
            return True
    return False


def rise_speed(seen):
    """Pixels a second upwards of the least-squares line through (time, top edge) places."""
    n = len(seen)
    mt = sum(t for t, _ in seen) / n
    my = sum(y for _, y in seen) / n
    var = sum((t - mt) ** 2 for t, _ in seen)
    return -sum((t - mt) * (y - my) for t, y in seen) / var if var > 0 else 0.0


def has_colour(data, colour):
    want = bytes((colour & 0xFF, colour >> 8 & 0xFF, colour >> 16 & 0xFF))
    at = data.find(want)
    while at >= 0:
        if at % 4 == 0:
            return True
        at = data.find(want, at + 1)
    return False


def player_args(doc, flags=()):
    """The command line SECONDS [FLAG...] [--stop-file FILE]: (seconds, the stop file or None, the
    flags given)."""
    args = sys.argv[1:]
    given = {f for f in flags if f in args}
    args = [a for a in args if a not in flags]
    stop_file = None
    if "--stop-file" in args:
        at = args.index("--stop-file")
        if at + 1 >= len(args):
            sys.exit(doc)
        stop_file = args[at + 1]
        del args[at:at + 2]
    if len(args) != 1:
        sys.exit(doc)
    return float(args[0]), stop_file, given


class Run:
    """A player's run: SECONDS at most, or until the stop file shows; the key presses it has made
    due (time, key index, down) go to the screen as their time comes."""

    def __init__(self, screen, seconds, stop_file):
        self.screen = screen
        self.stop_file = stop_file
        self.end = time.monotonic() + seconds
        self.next_stop_look = 0.0
        self.due = []

    def step(self):
        """The time now, once the keys due by then are pressed; None when the run is over."""
        now = time.monotonic()
        if now >= self.end or (self.stop_file and now >= self.next_stop_look and os.path.exists(self.stop_file)):
            return None
        if now >= self.next_stop_look:
            self.next_stop_look = now + 0.2
        for item in sorted(self.due):
            if item[0] > now:
                break
            self.due.remove(item)
            self.screen.key(item[1], item[2])
            log("%.3f lane %d %s (due %.3f)" % (time.monotonic(), item[1], "down" if item[2] else "up", item[0]))
        return now


LOG = open(os.environ["LANE_KEYS_LOG"], "w") if os.environ.get("LANE_KEYS_LOG") else None


def log(text):
    """What was seen and when, one line each, to the file named by $LANE_KEYS_LOG."""
    if LOG:
        LOG.write(text + "\n")


def main():
    seconds, stop_file, flags = player_args(__doc__, ("--no-keys",))
    press = "--no-keys" not in flags
    screen = Screen(LANE_KEYS)
    run = Run(screen, seconds, stop_file)
    left = min(LANE_LEFT)
    width = max(max(LANE_X), max(LANE_LEFT) + max(BODY_EDGES[1])) - left + 1
    top = min(BAND_HIGH_TOP)
    height = BAND_LOW[1] - top + max(BODY_BELOW)
    was = {}                     # (lane, band) -> a note was in the band at the last look
    last_edge = {}               # (lane, band) -> the upper edge where a note was last seen there
    rose_low = [None] * len(LANE_X)   # (time, top edge) of the note that entered the lower band
    # (time, top edge) at each new place of the rising note seen inside a band: a loaded machine
    # shows frames late and unevenly, so a line through all of them gives its speed and place
    # better than two looks.
    rise = [[] for _ in LANE_X]
    tracking = [False] * len(LANE_X)  # from a note's rise into the lower band to its press
    speeds = []                  # pixels a second, upwards, one a note
    speed = None                 # their median
    due = run.due                # (time, lane, down)
    holding = [False] * len(LANE_X)   # a long note's head was pressed, its end is awaited
    held_since = [0.0] * len(LANE_X)
    notes = presses = holds = 0
    words = False
    next_word_look = 0.0
    last_data = None
    while True:
        now = run.step()
        if now is None:
            break
        data, stride = screen.grab(left, top, width, height)
        if data is None:
            time.sleep(0.01)
            continue
        # The screen is read far more often than the client draws (every few ms, a frame every
        # 33): a read that shows the last frame again holds nothing new, and looking it over
        # again pixel by pixel kept a core busy. A held long note's end is watched by the time
        # as well, so while one is held every read is looked at.
        if data == last_data and not any(holding):
            time.sleep(0.002)
            continue
        last_data = data
        for lane, x in enumerate(LANE_X):
            for band in (BAND_LOW, BAND_HIGH):
                # The note's upper edge: the first row of the band in the lane's colour.
                edge = None
                for y in range(BAND_HIGH_TOP[lane] if band == BAND_HIGH else band[0], band[1]):
                    if near(data, (y - top) * stride + (x - left) * 4, LANE_COLOURS[lane]):
                        edge = y
                        break
                rising = edge is not None and not was.get((lane, band), False)
                if edge is not None and not rising and edge > last_edge.get((lane, band), edge) + NOTE_SPAN:
                    # Seen lower than the note of the last look by more than a note's height (a
                    # word drawn over a note's top moves its edge down less): that one left the
                    # band between two frames and the next note of the lane is already in it.
                    rising = True
                was[(lane, band)] = edge is not None
                if band == BAND_HIGH and holding[lane] and speed and \
                        now - held_since[lane] > (NOTE_HEIGHT + BAND_HIGH[1] - BAND_HIGH[0] + 10) / speed:
                    # While the key is held the body fills the lane up to the key; the end is the
                    # note whose white rim shows in the band, away from the body's edges.
                    # It rises into the band from below: a rim at the band's very top is not it.
                    rim = next((y for y in range(band[0] + 6, band[1])
                                if white(data, (y - top) * stride + (LANE_LEFT[lane] + RIM_DX - left) * 4)), None)
                    if rim is not None or now - held_since[lane] > MAX_HOLD:
                        y = rim if rim is not None else JUDGE_MIDDLE
                        due.append((now + (y + NOTE_HEIGHT // 2 - JUDGE_MIDDLE) / speed - LEAD, lane, False))
                        holding[lane] = False
                        notes += 1
                        log("%.3f lane %d end at %s" % (now, lane, rim))
                        if edge is not None:
                            last_edge[(lane, band)] = edge
                        continue
                if edge is not None:
                    # A note rises, so a new one enters a band below where the last one was last
                    # seen there; a note seen again higher up is the same one, missed for a frame
                    # or two (a loaded machine's screen read can catch a frame without it).
                    if rising and edge <= last_edge.get((lane, band), -1) + 2:
                        rising = False
                    last_edge[(lane, band)] = edge
                    if rising and band == BAND_LOW:
                        rise[lane] = []
                        tracking[lane] = True
                    # Its top inside the band (at the band's top it may be above it), at a new
                    # place: a frame drawn since the last look.
                    if tracking[lane] and edge > band[0] and (not rise[lane] or edge < rise[lane][-1][1]):
                        rise[lane].append((now, edge))
                if not rising:
                    continue
                if band == BAND_LOW:
                    rose_low[lane] = (now, edge)
                    continue
                notes += 1
                if LOG:
                    # The pixels under the note (its left edge's column and the middle), to tell
                    # how a long note's body reads.
                    under = []
                    for below in BODY_BELOW:
                        y = edge - top + below
                        for dx in (9, 33, 56):
                            at = y * stride + (LANE_LEFT[lane] + dx - left) * 4
                            if at + 3 < len(data):
                                under.append("%02x%02x%02x" % (data[at + 2], data[at + 1], data[at]))
                    log("%.3f lane %d note at %d under %s" % (now, lane, edge, " ".join(under)))
                seen = rise[lane] if len(rise[lane]) >= 3 and rise[lane][-1][0] - rise[lane][0][0] > 0.05 else None
                if seen:
                    # The rise through both bands, a line through its places.
                    speeds.append(rise_speed(seen))
                elif rose_low[lane] and now - rose_low[lane][0] > 0.02:
                    # Each note's rise between the bands, so that one late frame does not set
                    # the speed of the song.
                    speeds.append((rose_low[lane][1] - edge) / (now - rose_low[lane][0]))
                if speeds:
                    speed = sorted(speeds)[len(speeds) // 2]
                rose_low[lane] = None
                tracking[lane] = False
                rise[lane] = []
                if press and speed and speed > 0:
                    # The note's middle reaches the key's after rising the rest of the way, from
                    # the mean of the places it was seen at (one late frame moves it less).
                    t0, y0 = (sum(t for t, _ in seen) / len(seen), sum(y for _, y in seen) / len(seen)) if seen \
                        else (now, edge)
                    at_key = t0 + (y0 + NOTE_HALF - JUDGE_MIDDLE) / speed - LEAD
                    log("%.3f lane %d at the key at %.3f (speed %.0f, %d places)" % (now, lane, at_key + LEAD, speed,
                                                                                  len(seen) if seen else 1))
                    if holding[lane]:
                        # The long note's end: the key held since its head goes up.
                        due.append((at_key, lane, False))
                        holding[lane] = False
                    elif body_below(data, stride, lane, edge - top, left):
                        due.append((at_key, lane, True))
                        holding[lane] = True
                        held_since[lane] = now
                        log("%.3f lane %d long note" % (now, lane))
                        presses += 1
                        holds += 1
                    else:
                        due.append((at_key, lane, True))
                        due.append((at_key + KEY_HOLD, lane, False))
                        presses += 1
        if press and not words and now >= next_word_look:
            next_word_look = now + 0.1
            panel, _ = screen.grab(*PANEL)
            words = panel is not None and any(has_colour(panel, c) for c in WORD_COLOURS)
        time.sleep(0.002)
    for lane, held in enumerate(holding):
        if held or any(not down and at_lane == lane for _, at_lane, down in due):
            screen.key(lane, False)
    print("notes %d presses %d holds %d speed %s%s" % (notes, presses, holds, "%.0f" % speed if speed else "-",
                                                        " words" if words else ""))


if __name__ == "__main__":
    main()
