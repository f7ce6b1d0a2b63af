#pragma once
// Putting one worn item on a seat dancer's part slot, shared by the 30 s re-dress and the
// transformations (StateRoomRedress.cpp).
#include <cstdint>

class CAvatarModel;

namespace roomredress {

// The mesh of the item's dress entry on the slot; an item without entry or mesh empties it.
void PutItem(CAvatarModel* model, int slot, int32_t itemId);

} // namespace roomredress
