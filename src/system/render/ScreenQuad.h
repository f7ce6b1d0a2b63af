#pragma once
// One textured, pre-transformed quad drawn straight to the screen and presented at once: the
// start-up logo and the loading pictures of the states are shown this way, outside the frame.
#include <cstdint>

// `corners` holds x, y, u, v of each corner in strip order (top-left, top-right, bottom-left,
// bottom-right). Does nothing without a render system or a device.
void DrawPresentedQuad(uint32_t texture, const float corners[4][4]);
