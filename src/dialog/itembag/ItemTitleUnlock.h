#pragma once
// How many rows of a title card's list the player has unlocked: each built-in card's titles
// open one by one as one statistic of the own record grows (row j from its threshold on; rows 0
// and 1 of most cards always), the puzzle card's through the title lookup. The title chooser
// stores the count of the card it shows in the card's title group, and the confirm reads it back.
#include <cstdint>

class CPlayerInfo;
struct STitleHolder;

namespace itembag {

constexpr int kTitleGroupCount = 6;

// The title lookup's view of a record: its shown title and its exchanged puzzles (a negative
// count reaches no threshold).
STitleHolder TitleHolderOf(const CPlayerInfo* own);

// The rows of a built-in card that `own` has unlocked (at least 1, "不显示"); -1 for another id.
int BuiltInTitleUnlockCount(int32_t cardId, const CPlayerInfo& own);

// The title group (1 to 6) of a built-in card; 0 for another id. Cards 100935, 100958 and 100959
// share group 1.
int TitleGroupOf(int32_t cardId);

// The stored count of a group (1 to 6); 0 at start and for another group.
int32_t TitleGroupCount(int group);
void SetTitleGroupCount(int group, int32_t count);
// Back to the start (tests).
void ResetTitleGroupCounts();

} // namespace itembag
