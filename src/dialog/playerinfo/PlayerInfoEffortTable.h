#pragma once
// The achievement table of the card: `Effort.txt` of the data package, one achievement a line as
// five decimals (position, id, picture item, value, show-locked), kept by id; the names, owned
// flags and equip slots come from the server's answers.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

struct SEffortEntry {
    int32_t position = -1; // cell in the page's list, from 0
    std::string name;
    uint8_t slot = 0; // equip slot 1..6, 0 none
    uint8_t owned = 0;
    int32_t pictureItem = -1;
    int32_t value = -1;
    int32_t showLocked = 1; // an entry not owned shows the locked picture
};

using CEffortTable = std::map<int32_t, SEffortEntry>;

constexpr int kEffortCells = 12;
constexpr int kEffortSlots = 6;
// The picture item of an achievement not owned yet.
constexpr int32_t kEffortLockedItem = 301104;

// Fills `table` (emptied first) from the file's bytes; a later line of an id replaces the
// earlier one. Lines without five numbers are skipped (logged). Returns the lines taken.
int ParseEffortTable(const char* data, size_t size, CEffortTable& table);
// The tip of an achievement: name, category name (id / 20; none outside the 17 categories),
// a blank line and the condition line of the table's row when it has one. The row is the
// achievement's position (`Effort.txt` lists them in the table's order); the table has 68 rows.
std::string BuildEffortTip(int32_t category, int32_t row, const std::string& name);
// The condition of a row of the achievement table; empty past the table or where it tells none.
const char* EffortCondition(int32_t row);
constexpr int kEffortTableRows = 68;
// The category names, 0 to 16.
const char* EffortCategoryName(int32_t category);
