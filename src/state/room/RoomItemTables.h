#pragma once
// The fixed tables of the room's items: the fifteen interference items of the item panel (price
// in G and description, by icon position) and the pictures of the usable room items.
#include <cstdint>

namespace roomitems {

constexpr int kPanelItems = 15;
constexpr int kAttackItems = 12;  // attack items 1..12 sit at icon positions 3..14
constexpr int kDefenseItems = 3;  // defence items 1..3 at positions 0..2
constexpr uint8_t kNoChoice = 255; // a free choice of game mode 11 not taken

struct SPanelItem {
    int32_t price;
    const char* description;
};
const SPanelItem& PanelItem(int position);

// Icon positions of the items; -1 for a value outside the items.
int AttackPosition(int attackItem);
int DefensePosition(int defenseItem);

constexpr int32_t kLetter = 100956;
constexpr int32_t kMirror = 101198;
// The picture pair of a room item (pair p shows `Cheerband%d` 2p when usable, 2p + 1 when not);
// -1 for the letter and for an item without pictures.
int RoomItemPair(int32_t itemId);
// The cheer bands, which play their action on the user's dancer.
bool IsCheerBand(int32_t itemId);

} // namespace roomitems
