#!/usr/bin/env python3
"""Plays the second play style's song of the starter set as a person does: it reads the first
row of keys the head-up display offers, types its arrows and hits Space on the bar's downbeat.

    vz_keys.py SECONDS [--stop-file FILE]

For SECONDS at most (or until FILE exists) it reads the display from the X screen ($DISPLAY)
every few milliseconds. The judge bar's ball tells where the bar stands (its left edge moves
136 px a bar from x = 391, at 3/4 of the way on the downbeat); the first row's arrows (32 x 32
pictures 34 px apart, centred on x = 403 under y = 373) are read by their white marks, which
reach further towards the arrow's direction. A row not typed yet (the arrows in their untouched
colour) is typed with the arrow keys (the keypad digits' directions: 8 up, 2 down, 4 left, 6
right, 7, 9, 1, 3 Home, Page Up, End, Page Down) when the downbeat is far enough ahead, and
Space goes down on the downbeat. A reversed arrow (its own colour) asks for the opposite key.
It prints what it did; with $VZ_KEYS_LOG each row read and each press go to that file.

The places and colours are the starter set's (tests/support/vz/VZHudPictures.cpp and
src/state/vz/mode/VZHud.cpp); the keys go in through the XTest extension."""
import os
import sys
import time

from lane_keys import Run, Screen, near, player_args, white

# What is read is the last frame drawn: Space goes down this much ahead of the reckoned downbeat.
LEAD = 0.06

# X key names of the keypad digits' directions, by digit, and Space last.
DIGIT_KEYS = {1: b"End", 2: b"Down", 3: b"Next", 4: b"Left", 6: b"Right", 7: b"Home", 8: b"Up", 9: b"Prior"}
KEYS = [DIGIT_KEYS[d] for d in sorted(DIGIT_KEYS)] + [b"space"]
SPACE = len(KEYS) - 1
# The grabbed part of the screen: the judge bar and the first board's row.
LEFT, TOP, WIDTH, HEIGHT = 247, 350, 512, 60
BALL_Y = 364                      # a row through the ball, under the judge light's strip
BALL_LEFT, BALL_RUN = 391, 136    # the ball's left edge at the bar's start and its run a bar
ROW_TOP = 373                     # the first row's pictures
KEY_SIDE, KEY_STEP = 32, 34
ODD_CENTRE = 403 - 17             # a centre of every row of an odd count (and 17 px aside for even)
BAR_SECONDS = 2.0                 # 120 beats a minute, four to the bar, until the ball tells better
KEY_GAP = 0.08                    # between two typed arrows
OPPOSITE = {1: 9, 2: 8, 3: 7, 4: 6, 6: 4, 7: 3, 8: 2, 9: 1}


def set_colour(picture_set):
    """The colour of one of the display's picture sets in the starter set."""
    r = 60 + (picture_set * 67) % 190
    g = 60 + (picture_set * 131) % 190
    b = 60 + (picture_set * 29) % 190
    return r << 16 | g << 8 | b


UNTOUCHED = set_colour(9)         # an arrow not typed yet (the plain arrows' set)
REVERSED = set_colour(10)         # a reversed one

LOG = open(os.environ["VZ_KEYS_LOG"], "w") if os.environ.get("VZ_KEYS_LOG") else None


def log(text):
    if LOG:
        LOG.write(text + "\n")
        LOG.flush()


def pixel(data, stride, x, y):
    return (y - TOP) * stride + (x - LEFT) * 4


def is_ball(data, at):
    b, g, r = data[at], data[at + 1], data[at + 2]
    return r >= 0x60 and 0.3 * r <= g <= 0.7 * r and b <= 0.25 * r


def ball_left(data, stride):
    for x in range(BALL_LEFT - 2, BALL_LEFT + BALL_RUN + 4):
        if is_ball(data, pixel(data, stride, x, BALL_Y)):
            return x
    return None


def read_arrow(data, stride, x0):
    """The keypad digit of the arrow whose picture's left edge is at x0, from its white marks'
    middle, or 0 when none reads."""
    sx = sy = n = 0
    for y in range(ROW_TOP, ROW_TOP + KEY_SIDE):
        for x in range(x0, x0 + KEY_SIDE):
            if white(data, pixel(data, stride, x, y)):
                sx += x
                sy += y
                n += 1
    if n < 20:
        return 0
    dx = sx / n - (x0 + KEY_SIDE / 2 - 0.5)
    dy = sy / n - (ROW_TOP + KEY_SIDE / 2 - 0.5)
    ux = 0 if abs(dx) < 0.8 else (1 if dx > 0 else -1)
    uy = 0 if abs(dy) < 0.8 else (1 if dy > 0 else -1)
    return {(-1, 1): 1, (0, 1): 2, (1, 1): 3, (-1, 0): 4, (1, 0): 6, (-1, -1): 7, (0, -1): 8, (1, -1): 9}.get((ux, uy), 0)


def read_row(data, stride):
    """The first row's keys to press and whether any of it is typed already: ([digits], typed),
    or (None, False) when no row shows."""
    best = []
    for centre in (ODD_CENTRE, ODD_CENTRE + KEY_STEP // 2):
        # The centres of a row lie on one side's grid, symmetric about x = 403.
        lit = [c for c in range(centre - 6 * KEY_STEP, centre + 6 * KEY_STEP + 1, KEY_STEP)
               if LEFT <= c - KEY_SIDE // 2 and c + KEY_SIDE // 2 < LEFT + WIDTH
               and white(data, pixel(data, stride, c, ROW_TOP + KEY_SIDE // 2))]
        if len(lit) > len(best):
            best = lit
    if not best:
        return None, False
    keys, typed = [], False
    for c in best:
        x0 = c - KEY_SIDE // 2
        square = pixel(data, stride, x0 + 3, ROW_TOP + 3)
        digit = read_arrow(data, stride, x0)
        if not digit:
            return None, False
        if near(data, square, REVERSED, 12):
            digit = OPPOSITE[digit]
        elif not near(data, square, UNTOUCHED, 12):
            typed = True
        keys.append(digit)
    return keys, typed


def main():
    seconds, stop_file, _ = player_args(__doc__)
    screen = Screen(KEYS)
    run = Run(screen, seconds, stop_file)
    due = run.due                 # (time, key index, down)
    bar = BAR_SECONDS
    slopes = []                   # bars a second between two looks within a bar
    last = None                   # (time, phase) of the last look
    waiting = False               # a row is typed: Space waits for the downbeat
    hit_at = 0.0                  # when the last Space went down
    rows = spaces = 0
    while True:
        now = run.step()
        if now is None:
            break
        data, stride = screen.grab(LEFT, TOP, WIDTH, HEIGHT)
        x = ball_left(data, stride) if data is not None else None
        if x is None:
            time.sleep(0.01)
            continue
        phase = ((x - BALL_LEFT) / BALL_RUN - 0.75) % 1.0
        if last and 0.1 < now - last[0] < 0.6 and phase > last[1]:
            slopes.append((phase - last[1]) / (now - last[0]))
            if len(slopes) > 40:
                slopes.pop(0)
            rate = sorted(slopes)[len(slopes) // 2]
            if rate > 0.2:
                bar = 1.0 / rate
        if not last or now - last[0] >= 0.1:
            last = (now, phase)
        # The music's clock may run apart from this one and be set back to it now and then: the
        # downbeat is reckoned from the ball anew at each look, and Space is given its time only
        # once the downbeat is near.
        downbeat = now + (1.0 - phase) * bar
        if waiting:
            if downbeat - now < 0.25 and phase > 0.5:
                due.append((downbeat - LEAD, SPACE, True))
                due.append((downbeat - LEAD + 0.05, SPACE, False))
                spaces += 1
                waiting = False
                hit_at = downbeat
                log("%.3f phase %.3f bar %.3f Space at %.3f" % (now, phase, bar, downbeat))
            time.sleep(0.002)
            continue
        if now < hit_at + 0.3:
            time.sleep(0.005)
            continue
        keys, typed = read_row(data, stride)
        if not keys:
            time.sleep(0.005)
            continue
        if not typed and downbeat - now < len(keys) * KEY_GAP + 0.25:
            time.sleep(0.005)  # too close to the downbeat to type: the next bar's
            continue
        log("%.3f phase %.3f bar %.3f row %s%s" % (now, phase, bar, "".join(map(str, keys)), " (typed)" if typed else ""))
        if not typed:
            for k, digit in enumerate(keys):
                index = sorted(DIGIT_KEYS).index(digit)
                due.append((now + k * KEY_GAP, index, True))
                due.append((now + k * KEY_GAP + 0.03, index, False))
            rows += 1
        waiting = True
        time.sleep(0.005)
    for _, index, down in due:
        if not down:
            screen.key(index, False)
    print("rows %d spaces %d bar %.3f" % (rows, spaces, bar))


if __name__ == "__main__":
    main()
