#pragma once
// The match room's seat rules without a screen: where onlookers stand, which idle a seat plays,
// the level line's text, the status icons, the dress slot of an item category, a seat's dress
// list (3024) applied to its player record, and the drawing order of the seats' labels.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/Vector.h"

class CPlayerInfo;

namespace matchseats {

constexpr int kSeats = 16;
constexpr int kPlayingSeats = 6;
constexpr int kDressSlots = 21;

// The place of onlooker seat 6..15; (0, 0, 0) for another seat.
plat::math::Vector3 OnlookerPlace(int seat);
// The idle category of a preset outfit (0..4; 254 and 255 the own dress) on a playing seat or
// an onlooker seat.
uint32_t IdleCategory(uint8_t preset, bool onlooker);
// "???" for level 0xFFFF, "LV: " and the level up to 195, "LV: S" and the level minus 195 above.
std::string LevelText(uint16_t level);

// Status byte k (1..4) shows icon `icon` (1..4) with frame `frame` of the plant tips.
struct SStatusIcon {
    int icon;
    size_t frame;
};
SStatusIcon StatusIconOf(int status);

// The dress slot of an item's category: the category modulo 100, but 50 -> 2, 51 -> 1,
// 57 -> 7 and 58 -> 11 (also from 150, 151, 157, 158); -1 outside the slots 0..20.
int DressSlotOf(int32_t category);
// 3024's steps on the record: every slot emptied, the effect flags 1..6, 8..10, 24..27, 29
// and 30 cleared, each item's flags raised in order (flag 8 clears flag 1, now and for every
// later item; flag 10 with 16569 or 16570 in slot 4 gives slot 4 back its copy and clears flag
// 8), each item in the slot of its dress category (`categoryOf`: -1 without a dress entry,
// which sets no slot), the empty slots filled with the default parts.
void ApplyDressList(CPlayerInfo& record, const std::vector<int32_t>& items, int32_t (*categoryOf)(int32_t item));

// The labels' drawing order by insertion from last frame's order: a seat without an actor
// before one with, then the larger depth first; equal depths keep their order.
void SortDrawOrder(int (&order)[kSeats], const bool (&hasActor)[kSeats], const float (&depth)[kSeats]);

} // namespace matchseats
