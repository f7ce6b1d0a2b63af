#pragma once
// Item id lists that decide how the player builders dress an item: pose flags, the items that
// become wings children, those that stay part meshes, and the special wings items.
#include <cstdint>

namespace avatar_items {

constexpr int kPoseFlags = 21;

// True when `itemId` belongs to the set of pose flag `flag` (0 to 20).
bool SetsPoseFlag(int flag, int32_t itemId);
// Items that become wings children in any slot: the new-avatar list (4 ids) and the re-dress
// list (14 ids).
bool AlwaysWingsChild(int32_t itemId, bool redress);
// Items that stay part meshes in the wings slot even with animated wings.
bool StaysPartMesh(int32_t itemId, bool redress);
// Upper-arm items the re-dress never sends down the wings path.
bool IsUpperArmItem(int32_t itemId);
// The 104 special wings items that the rich list replaces.
bool IsSpecialWingItem(int32_t itemId);
int SpecialWingItemCount();

} // namespace avatar_items
