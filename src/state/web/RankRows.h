#pragma once
// The ranking screen's nine lists: the table of their controls and messages, the row record the
// server sends for each (three fixed forms and the intimate row read field by field), and the
// level tables the lists show their values with.
#include <cstddef>
#include <cstdint>
#include <string>

class CMsg;

namespace ranklists {

enum EListKind : int {
    kIntegrate = 0,
    kLevel = 1,
    kAngel = 2,
    kWin = 3,
    kCharm = 4,
    kOnline = 5,
    kFamous = 6,
    kAdmire = 7,
    kIntimate = 8,
    kListCount = 9,
};

struct SRankList {
    const char* tab;        // the check box that selects the list
    const char* windows[2]; // the windows shown with it (the second may be null)
    const char* list;       // the report list of its pages
    const char* ownList;    // the report list of the player's own row
    uint16_t query;         // i32 page
    uint16_t answer;        // the page's rows
    size_t rowBytes;        // the fixed row size (the intimate row is read field by field)
};

extern const SRankList kLists[kListCount];

constexpr int kRowsPerPage = 10;
constexpr int kListRows = 500; // every list but the integrate one is read as 50 pages
constexpr int kLastFixedPage = kListRows / kRowsPerPage - 1;
constexpr size_t kNameBytes = 17;
constexpr size_t kIntegrateNameBytes = 13;

// The list kind whose page answer has this id; -1 for another id.
int KindOfAnswer(uint16_t id);

} // namespace ranklists

// One row of a ranking list, whatever its form; the fields a form lacks stay 0.
struct RankRow {
    int32_t rank = 0;
    char name[ranklists::kNameBytes] = {};    // the intimate list's first partner
    char partner[ranklists::kNameBytes] = {}; // the intimate list's second partner
    uint8_t sex = 0;
    int32_t presence = 0; // 0: a blank row that only marks its page as received
    int32_t experience = 0;
    int32_t value = 0;
    int32_t second = 0;
    int32_t values[7] = {}; // the integrate list's columns 4 to 10
    int32_t previousRank = 0;
    int32_t head = 0; // the integrate row's first word, not shown
};

// Reads one row of list `kind` from the message; false (the row zeroed past what was there) when
// the body ends early. Names are cut at their field width; a cut is logged.
bool ReadRankRow(CMsg& msg, int kind, RankRow& row);

// The level tables: a value is placed with the first index i from 1 on whose entry it is below.
int IntimacyLevelFromPoints(int32_t points); // 0..24
int CharmLevelFromPoints(int32_t points);    // 0..48
int FameLevelFromPoints(int32_t points);     // 1..80 (entry 43 lies below entry 42, as the server has it)
int LevelFromExperience(int32_t experience); // 1..198
// The progress within the level, "%0.2f%%"; the top level, which has no next threshold, is full.
std::string LevelProgressText(int32_t experience);
