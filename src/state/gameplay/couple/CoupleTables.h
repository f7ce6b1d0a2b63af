#pragma once
// The fixed rules of the couple game's stage and meters: the three couple spots (two partner
// places and the heart's place each) with the partners' headings, the wings the couple stage
// replaces, the place of each small heart on a meter, and the arithmetic of the love meter (a
// partner's ratio and the hearts it lights).
#include <cstddef>
#include <cstdint>

#include "platform/math/Vector.h"

namespace gameplay {

constexpr int kCouples = 3;
constexpr int kCoupleHearts = 42;     // the tip, twenty a side, the middle heart
constexpr int kHeartsASide = 20;
constexpr int kMiddleHeart = 41;
constexpr uint8_t kNoCoupleSlot = 255;
constexpr int kCoupleSlots = 6;       // stage slots of the couple board

struct SCoupleSpot {
    plat::math::Vector3 partner[2];
    plat::math::Vector3 heart;
};
// Spot `couple` (spot 0, the front, for one outside 0..2).
const SCoupleSpot& CoupleSpot(int couple);
// Partner place 0 faces -90 degrees, place 1 faces 90.
float CouplePartnerHeading(int place);

// A worn wings item that the couple stage replaces by the player's base wings.
bool IsCoupleWingsItem(int32_t item);
size_t CoupleWingsCount();

// Where small heart `index` (0..41) sits on its meter's front layer: x, y, z (row 0 outside).
const float (&HeartPlace(int index))[3];

// A partner's share of the couple's score: its class-4 judgements over the chart's notes, both
// as 32-bit floats; 0 for a chart without notes.
float PartnerRatio(uint32_t classFour, uint32_t notes);
// Hearts a side lights at ratio `r`: trunc(r x 100 x 0.21052632) of the 32-bit float ratio and
// constants, at most 20 (0 for a ratio of 0 or less).
int HeartsLit(float r);

// The chart's class for the couple game: 0 below 300 notes, 1 below 500, 2 from 500.
uint8_t NoteCountClass(uint32_t notes);

} // namespace gameplay
