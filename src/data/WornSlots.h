#pragma once
// The worn part slot of an item of the own player's worn-item list.
#include <cstdint>

// Slot of a dress part kind (part code modulo 100): one-piece 50 and star face 51 cover slots
// 2 and 1, mask to arm (57 to 64) go to slots 7 and 11 to 17, upper arm 65 to 18, bangle 66
// to 19, every other kind k to slot k (the caller bounds it).
int WornSlotOfPartKind(int kind);
// The slot of an item id through the player dress table.
int WornSlotOfItem(int32_t itemId);
