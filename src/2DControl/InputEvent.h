#pragma once
// The input record as the UI receives it from the input manager (16 bytes).
#include <cstdint>
#include <cstring>

namespace Ctl2D {

enum EInputEventType : int32_t {
    kInputLButtonDown = 1,
    kInputRButtonDown = 2,
    kInputMButtonDown = 3,
    kInputLButtonUp = 4,
    kInputRButtonUp = 5,
    kInputMButtonUp = 6,
    kInputMouseMove = 7,
    kInputLDoubleClick = 8,
    kInputRDoubleClick = 9,
    kInputMDoubleClick = 10,
    kInputWheel = 11,
    kInputKeyDown = 12,
    kInputKeyUp = 13,
};

struct SInputEvent {
    int32_t type = 0;
    uint32_t param = 0; // key: scan code; mouse: modifier and button flags
    int16_t x = 0;      // mouse position; for keys the first half of the modifier flags
    int16_t y = 0;
    uint32_t time = 0;  // key events: ms stamp

    // Bytes 8..11 as one value: packed position, wheel delta or key modifiers.
    int32_t Word() const {
        int32_t w;
        std::memcpy(&w, &x, 4);
        return w;
    }
    uint32_t KeyCode() const { return param & 0xFF; }
    bool IsMouse() const { return type >= kInputLButtonDown && type <= kInputWheel; }

    static SInputEvent Mouse(int32_t type, int x, int y, uint32_t flags = 0) {
        SInputEvent e;
        e.type = type;
        e.param = flags;
        e.x = static_cast<int16_t>(x);
        e.y = static_cast<int16_t>(y);
        return e;
    }
    static SInputEvent Wheel(int32_t delta) {
        SInputEvent e;
        e.type = kInputWheel;
        std::memcpy(&e.x, &delta, 4);
        return e;
    }
    static SInputEvent Key(int32_t type, uint32_t scanCode, uint32_t time = 0, int32_t modifiers = 0) {
        SInputEvent e;
        e.type = type;
        e.param = scanCode & 0xFF;
        std::memcpy(&e.x, &modifiers, 4);
        e.time = time;
        return e;
    }
};
static_assert(sizeof(SInputEvent) == 16);

} // namespace Ctl2D
