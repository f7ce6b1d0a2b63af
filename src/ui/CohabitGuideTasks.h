#pragma once
// The cohabit guide tasks: three fixed rows shown by the cohabit task dialog. Row k is the
// guide task that follows guide task k, so a dialog whose current guide task id is k (0 to 2)
// copies row k and keeps it under the key k + 1; the last task (id 3) has no follower.
#include <cstdint>

struct SCohabitGuideTask {
    int32_t id;
    uint8_t group;           // 0 in every row
    const char* description;
    int32_t exp;             // experience reward, -1 for none
    int32_t money;           // reward in G, -1 for none
    int32_t item;            // item id, -1 for none
    uint8_t starPrize;       // 0 or 1: the two kinds of star prize; 255 for none
    uint8_t buttonState;     // 255 shows the accept button, 1 the submit button
};

constexpr int kCohabitGuideTaskCount = 3;

// Row `row` (0 to 2) of the table; null outside it.
const SCohabitGuideTask* GetCohabitGuideTask(int row);
// The guide task that follows the one with id `currentId`: row currentId for ids 0 to 2,
// otherwise none.
const SCohabitGuideTask* FindNextCohabitGuideTask(int currentId);
