#pragma once
// The names the song screen of the second play style looks up in its layouts, by mode: every
// control and UI effect a mode's screen layout must hold, and the base names of the player
// window (each followed by the seat number in the window's layout). The screen checks them
// before it uses any; our starter layouts are made from the same lists.
#include <cstdint>
#include <string>
#include <vector>

namespace vzplay {

struct SScreenNames {
    std::vector<std::string> controls;
    std::vector<std::string> effects;
};

// What the screen layout of `modeByte` must hold (bytes above 9 as 0).
SScreenNames RequiredScreenNames(uint8_t modeByte);
// The controls a layout may leave out (the friend and family chat lists).
const std::vector<std::string>& OptionalScreenControls();
// The player window's base names (the layout's carry the seat number after them).
SScreenNames PlayerWindowNames();
// The effects whose end goes to the state (every named effect but the song card's, the logo's
// way in and out, the judgement stars' turns and the event fly-ins).
bool BindsEffectEnd(const std::string& effect);

} // namespace vzplay
