#pragma once
// The shared-house tasks: the three guide tasks a new pair of residents works through, and the
// catalogue of kinds 5 (planting), 6 (a win in a named waiting room) and 7 (watering other
// players' plants). The tables are fixed; readers copy a whole record (text included) into lists
// of their own and change only the copy's state.
#include <cstdint>
#include <optional>
#include <string>

class CCohabitTask {
public:
    int32_t id = 0;
    uint8_t kind = 0;  // 0 for the guide tasks, else id / 100 (5, 6 or 7)
    std::string text;
    int32_t experience = -1; // -1: none
    int32_t money = -1;      // G, -1: none
    int32_t item = -1;       // item id, -1: none
    uint8_t star = 255;      // 0 a Quorin star, 1 a cupid heart, other values none
    uint8_t state = 255;     // 255 offered, 0 accepted, 1 done (can be handed in), 2 handed in

    static constexpr uint8_t kOffered = 255, kAccepted = 0, kDone = 1, kHandedIn = 2;
};

constexpr int kCohabitGuideTaskCount = 3;
constexpr int32_t kLastCohabitGuideTask = 3;

// The task of an id: id / 100 picks the table (0 the guide tasks, 5, 6 or 7), id % 100 the row
// counted from 1. None for any other id (600, 605 and 707 included).
std::optional<CCohabitTask> FindCohabitTask(int32_t id);
