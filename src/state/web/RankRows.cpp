/*
 * Turns the ranking answers' bytes into RankRow records and turns raw points into the levels shown
 * beside them. A message id is first matched to a list kind, which then selects the field order
 * that ReadRankRow follows through the message. The reads depend on each other's order, because
 * every field starts where the one before it ended. The level functions keep no state and share
 * one linear search, except the experience level, which asks LevelThreshold step by step.
 */
#include "state/web/RankRows.h"

#include <cstdio>
#include <cstring>
#include <iterator>

#include "data/DataNet.h"
#include "data/player/PlayerInfo.h"
#include "net/Msg.h"

namespace {
#include "state/web/RankLevelTables.inc"

// The level ranges rest on these sizes: 25 entries give intimacy 0 to 24, 49 give charm 0 to 48,
// and 81 give fame 1 to 80.
static_assert(std::size(kIntimacyThresholds) == 25);
static_assert(std::size(kCharmThresholds) == 49);
static_assert(std::size(kRankFameThresholds) == 81);

constexpr const char* kSource = ".\\state\\StateWebRank";
constexpr int kTopLevel = 198;

// The first index i from 1 on with value < table[i]; `count` when there is none.
int FirstBelow(int32_t value, const int32_t* table, size_t count)
{
    // Entry 0 is not compared, so even a value below it yields 1. The scan is linear because the
    // fame table is not ascending throughout, which a binary search would need.
    for (size_t i = 1; i < count; ++i)
        if (value < table[i])
            return int(i);
    return int(count);
}

int32_t ReadI32(CMsg& msg)
{
    int32_t value = 0;
    msg.Read(value);
    return value;
}

// A name in a fixed field of the row: NUL-terminated within the field; one that fills the field
// is cut on a character and logged.
void ReadNameField(CMsg& msg, char* out, size_t width)
{
    // The buffer has kNameBytes bytes, so width must not exceed that; the callers pass 13 or 17.
    char field[ranklists::kNameBytes] = {};
    msg.ReadData(field, int(width));
    if (std::memchr(field, 0, width) == nullptr) {
        CopyGbkFieldLogged(out, ranklists::kNameBytes, std::string(field, width), kSource, "ReadRankRow");
        return;
    }
    // Copies width bytes only: after a 13-byte name the last 4 bytes of out keep the zeros
    // ReadRankRow put there.
    std::memcpy(out, field, width);
}

void ReadNameText(CMsg& msg, char* out)
{
    std::string text;
    msg.ReadString(text);
    CopyGbkFieldLogged(out, ranklists::kNameBytes, text, kSource, "ReadRankRow");
}

void Skip(CMsg& msg, int bytes)
{
    // Room for at most 4 bytes; the callers skip 2.
    uint8_t pad[4] = {};
    msg.ReadData(pad, bytes);
}

} // namespace

namespace ranklists {

// The order must follow EListKind, since ReadRankRow and KindOfAnswer use the position as the
// kind. rowBytes also decides whether a second value is read.
const SRankList kLists[kListCount] = {
    {"IntegrateCheck", {"IntegrateRank", nullptr}, "IntegrateRankList", "MyIntegrateRankList", 55000, 55001, 60},
    {"LevelCheck", {"LevelRank", nullptr}, "LevelRankList", "MyLevelRankList", 55002, 55003, 32},
    {"AngelCheck", {"AngelRank", nullptr}, "AngelRankList", "MyAngelRankList", 55004, 55005, 36},
    {"WinCheck", {"AngelRank", "WinRank"}, "WinRankList", "MyWinRankList", 55006, 55007, 36},
    {"CharmCheck", {"AngelRank", "CharmRank"}, "CharmRankList", "MyCharmRankList", 55008, 55009, 32},
    {"OnlineCheck", {"AngelRank", "OnlineRank"}, "OnlineRankList", "MyOnlineRankList", 55010, 55011, 32},
    {"FamousCheck", {"AngelRank", "FamousRank"}, "FamousRankList", "MyFamousRankList", 55012, 55013, 32},
    {"AdmireCheck", {"AdmireRankWin", nullptr}, "AdmireRankList", "MyAdmireRankList", 55022, 55023, 32},
    {"IntimateCheck", {"AngelRank", "IntimateRank"}, "IntimateRankList", "MyIntimateRankList", 55024, 55025, 48},
};

int KindOfAnswer(uint16_t id)
{
    for (int k = 0; k < kListCount; ++k)
        if (kLists[k].answer == id)
            return k;
    return -1;
}

} // namespace ranklists

bool ReadRankRow(CMsg& msg, int kind, RankRow& row)
{
    using namespace ranklists;
    row = RankRow{};
    switch (kind) {
    case kIntegrate:
        row.head = ReadI32(msg);
        ReadNameField(msg, row.name, kIntegrateNameBytes);
        msg.Read(row.sex);
        // Padding up to the next 4-byte boundary: 4 + 13 + 1 + 2 = 20 bytes before the presence
        // word.
        Skip(msg, 2);
        row.presence = ReadI32(msg);
        for (int32_t& v : row.values)
            v = ReadI32(msg);
        row.rank = ReadI32(msg);
        row.previousRank = ReadI32(msg);
        break;
    case kIntimate:
        row.rank = ReadI32(msg);
        ReadNameText(msg, row.name);
        ReadNameText(msg, row.partner);
        msg.Read(row.sex);
        row.presence = ReadI32(msg);
        row.value = ReadI32(msg);
        break;
    default:
        // An unknown kind is refused before anything is read, with the row already zeroed.
        if (kind < 0 || kind >= kListCount)
            return false;
        row.rank = ReadI32(msg);
        ReadNameField(msg, row.name, kNameBytes);
        msg.Read(row.sex);
        Skip(msg, 2);
        if (kind == kLevel) {
            row.experience = ReadI32(msg);
            row.presence = ReadI32(msg);
        } else {
            row.presence = ReadI32(msg);
            row.value = ReadI32(msg);
        }
        // The common part is 4 + 17 + 1 + 2 + 4 + 4 = 32 bytes; a 36-byte row has one more word.
        if (kLists[kind].rowBytes == 36)
            row.second = ReadI32(msg);
        break;
    }
    // Errors are checked once for the whole row, so after false some fields may already be filled.
    return !msg.HasError();
}

int IntimacyLevelFromPoints(int32_t points)
{
    // With 25 entries, points below entry 1 give 1 - 1 = 0, and points below none give 25 - 1 =
    // 24.
    return FirstBelow(points, kIntimacyThresholds, std::size(kIntimacyThresholds)) - 1;
}

int CharmLevelFromPoints(int32_t points)
{
    return FirstBelow(points, kCharmThresholds, std::size(kCharmThresholds)) - 1;
}

int FameLevelFromPoints(int32_t points)
{
    const int i = FirstBelow(points, kRankFameThresholds, std::size(kRankFameThresholds));
    // No 1 is subtracted here, so the lowest level is 1; the result 81 for "below none" is brought
    // back to 80.
    return i >= int(std::size(kRankFameThresholds)) ? 80 : i;
}

int LevelFromExperience(int32_t experience)
{
    // Threshold i of the experience table (t[0] = 0) ends level i.
    for (int level = 1; level < kTopLevel; ++level)
        if (experience < LevelThreshold(level))
            return level;
    return kTopLevel;
}

std::string LevelProgressText(int32_t experience)
{
    const int level = LevelFromExperience(experience);
    double percent = 100.0;
    if (level < kTopLevel) {
        const int64_t low = level > 1 ? LevelThreshold(level - 1) : 0;
        const int64_t high = LevelThreshold(level);
        // With thresholds 100 and 300, 150 experience gives 50 / 200, or 25.00%. The high > low
        // test avoids a division by zero, and 64-bit differences cannot overflow.
        percent = high > low ? double(int64_t(experience) - low) / double(high - low) * 100.0 : 100.0;
        percent = percent < 0 ? 0 : percent > 100 ? 100 : percent;
    }
    char text[32];
    std::snprintf(text, sizeof text, "%0.2f%%", percent);
    return text;
}
