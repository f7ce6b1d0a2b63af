#pragma once
// The 16-byte input event record that the input manager makes and the UI and the note game read.
#include <cstdint>

enum EInputEventType : uint32_t {
    INPUT_LBUTTON_DOWN = 1,
    INPUT_RBUTTON_DOWN = 2,
    INPUT_MBUTTON_DOWN = 3,
    INPUT_LBUTTON_UP = 4,
    INPUT_RBUTTON_UP = 5,
    INPUT_MBUTTON_UP = 6,
    INPUT_MOUSE_MOVE = 7,
    INPUT_LBUTTON_DBLCLK = 8,
    INPUT_RBUTTON_DBLCLK = 9,
    INPUT_MBUTTON_DBLCLK = 10,
    INPUT_WHEEL = 11,
    INPUT_KEY_DOWN = 12,
    INPUT_KEY_UP = 13,
};

// Modifier flags of the events.
enum : uint32_t {
    INPUT_MOD_LBUTTON = 0x1,
    INPUT_MOD_RBUTTON = 0x2,
    INPUT_MOD_CTRL = 0x8,
    INPUT_MOD_ALT = 0x10,
    INPUT_MOD_SHIFT = 0x20,
};

struct SInputEvent {
    uint32_t nType = 0;  // EInputEventType
    uint32_t nParam = 0; // mouse: modifier flags; keys: key code (scan code, or 0x8000 | mat button)
    uint32_t nData = 0;  // mouse: x | y << 16; wheel: signed delta; keys: modifier flags
    uint32_t nTime = 0;  // keys: ms stamp; 0 for mouse events

    static uint32_t PackPos(uint32_t x, uint32_t y) { return (x & 0xFFFF) | (y & 0xFFFF) << 16; }
};
static_assert(sizeof(SInputEvent) == 16, "the record is 16 bytes");
