#pragma once
// The item flags of one item at once (for the readers of long dress lists).
#include <cstdint>

// The item flags whose sets hold the item, bit n for flag n (0 for an item of none).
uint32_t ItemFlagMask(int32_t itemId);
