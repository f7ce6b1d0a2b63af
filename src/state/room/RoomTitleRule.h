#pragma once
// The title rule of the room's plates: a player's title number gives the title text and its two
// colours (text and outline). The room's seats, the entering players and the title messages
// fill their title labels with it.
#include <cstdint>
#include <string>

namespace Ctl2D {
class CCtlLabel;
}

struct SRoomTitle {
    std::string text;
    bool coloured = false; // false: the label keeps its colours
    uint32_t textColour = 0;
    uint32_t outlineColour = 0;
};

// 0..19, 20..39, 40..59, 60..80: the level, pet, angel and love tables; 100..119 dancer ranks,
// 120..139 fame, 140..159 new-year, 160..179 MVP titles (where two ranges meet the later one
// wins); 180 and above the title icon entry. 0, 255, 81..99, a number past its table (logged)
// and one without icon entry give no text.
SRoomTitle RoomTitleOf(uint8_t title);
// Writes the title's text and, when it has them, its colours into a label.
void ApplyRoomTitle(Ctl2D::CCtlLabel* label, const SRoomTitle& title);
