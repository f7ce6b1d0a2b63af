#pragma once
// The virtual key code of WM_KEYDOWN for an SDL key code: letters as upper-case ASCII, digits,
// the editing and movement keys, function keys and the modifiers; 0 for keys without one.
#include <cstdint>

namespace plat {

int VirtualKeyOf(int32_t sdlKeycode);

} // namespace plat
