#pragma once
// The process-wide values of free mode, kept in one place: whether the free-mode state has been
// used yet, the free-mode panel's two display flags, and the results dialog's bonus blink with
// its two timestamps. They outlive rooms and screens; tests put them back with the reset.
#include <cstdint>

struct SFreeModeGlobals {
    uint8_t firstUseDone = 0;
    uint8_t infoBoxShown = 1; // the panel's information box
    uint8_t panelShown = 1;   // the panel window, switched with the room's interface
    uint8_t blinkOn = 0;
    uint8_t timesTaken = 0;   // the two timestamps are taken on first use
    uint32_t firstTime = 0;
    uint32_t lastBlink = 0;
};

SFreeModeGlobals& FreeModeGlobals();
void ResetFreeModeGlobals();
