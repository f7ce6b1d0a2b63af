#pragma once
// The speech bubbles over a seat's or a resident's head, as every room screen and the shared house
// set them up: skin "Bubble2\", four lines at once, the pair's colour, the area over the head.
#include <cstdint>

namespace Ctl2D {
class CCtlBase;
class CCtlChatBubble;
} // namespace Ctl2D

namespace roomseats {

constexpr uint32_t kFirstBubbleColour = 0xff3958a7u;  // the first of a pair (a man's lines)
constexpr uint32_t kSecondBubbleColour = 0xff7c0037u; // the second (a woman's)
constexpr int32_t kBubbleLines = 4;

// A bubble of the pair's `which` (0 first, 1 second) under `parent`, its inline input off; null
// (nothing left behind) when the parent is missing or a picture of the skin cannot be made.
Ctl2D::CCtlChatBubble* MakeSpeechBubble(Ctl2D::CCtlBase* parent, int which);

} // namespace roomseats
