#pragma once
// The records the tick walk hands to the key path: notes queued for judging and the long
// notes the renderers register for holding.
#include <cstdint>

// A note within the look-ahead of the position, waiting in a lane queue.
struct PendingNote {
    uint16_t measure = 0;
    uint16_t channel = 0; // the note's own chart channel
    uint16_t tick = 0;    // within the measure, 0..191
    uint32_t event = 0;
    uint16_t zero = 0;
    uint16_t count = 0;   // event count of the note's package (its grid)
    int32_t drumLong = 0;

    int32_t Tick() const { return static_cast<int32_t>(measure) * 192 + tick; }
};

// A long note as the renderers see it; the key path moves its state.
// States: 0 waiting, 2 held, 4 start missed, 1 released with class 3 or 4,
// 3 released with class 0 or 1, 5 released with class 2 or ended unreleased.
struct LongNoteEntry {
    int8_t lane = 0;
    uint32_t event = 0; // key sample event word
    int32_t measure = 0;
    int32_t startTick = 0; // within the measure
    int32_t endTick = 0;   // chart tick of the end
    int32_t hits = 0;
    int32_t maxHits = 0;
    int32_t rollSide = 0;
    int32_t state = 0;
    int32_t roll = 0;
    // Written by the drawing each frame it draws the note (screen rows in the down view).
    int32_t topY = 0;
    int32_t bottomY = 0;
    int32_t endY = 0;
    int32_t lengthPx = 0; // length in pixels when registered; held notes shrink it
};
