/*
 * Counts the open rows of a title card by finding its id in one fixed table, reading one number
 * from the player's record and comparing it with that card's thresholds. The same table gives the
 * card's group. The counts per group sit apart in a global array, and nothing here links them to
 * the thresholds, so a caller has to store a count before reading it back.
 */
#include "dialog/itembag/ItemTitleUnlock.h"

#include <climits>
#include <cstddef>
#include <iterator>

#include "data/player/PlayerInfo.h"
#include "ui/IconTableLookup.h"

namespace itembag {
namespace title_unlock {

// Row j of a card opens once its statistic reaches entry j; rows whose entry is INT32_MIN are
// always open.
constexpr int32_t kAlways = INT32_MIN;
// Thresholds must not decrease along a row list, since counting stops at the first one not
// reached.
constexpr int32_t kLevelRows[] = {kAlways, kAlways, 10, 20, 40, 60, 80, 100, 120, 140, 160, 180};
constexpr int32_t kPartnerRows[] = {kAlways, kAlways, 10, 20, 30, 40, 50};
constexpr int32_t kTwoByTwoRows[] = {kAlways, kAlways, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24};
constexpr int32_t kRankRows[] = {kAlways, kAlways, 5, 10, 20, 30, 40, 50, 60, 70, 80, 90};
constexpr int32_t kFameRows[] = {kAlways, kAlways, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 60, 70, 80};
constexpr int32_t kFlowerRows[] = {kAlways, 99, 520, 1314};
constexpr int32_t kRedPacketRows[] = {kAlways, 200, 1000, 3000};

// The thresholds are a bare pointer, so the array length travels beside it in rows.
struct SCardRule {
    int32_t cardId;
    int group;
    const int32_t* thresholds;
    size_t rows;
    int32_t (*statistic)(const CPlayerInfo&);
};

const SCardRule kRules[] = {
    {100935, 1, kLevelRows, std::size(kLevelRows), [](const CPlayerInfo& p) -> int32_t { return p.m_level; }},
    // The partner is the player's pet: its highest level.
    {100936, 2, kPartnerRows, std::size(kPartnerRows), [](const CPlayerInfo& p) -> int32_t { return p.m_maxPetLevel; }},
    {100937, 3, kTwoByTwoRows, std::size(kTwoByTwoRows), [](const CPlayerInfo& p) -> int32_t { return p.m_mvpLevel; }},
    {100938, 4, kTwoByTwoRows, std::size(kTwoByTwoRows), [](const CPlayerInfo& p) -> int32_t { return p.m_charmLevel; }},
    {100942, 5, kRankRows, std::size(kRankRows), [](const CPlayerInfo& p) -> int32_t { return p.m_thirdLevel; }},
    {100943, 6, kFameRows, std::size(kFameRows), [](const CPlayerInfo& p) -> int32_t { return p.m_fameLevel; }},
    {100958, 1, kFlowerRows, std::size(kFlowerRows), [](const CPlayerInfo& p) { return p.m_flowersReceived; }},
    {100959, 1, kRedPacketRows, std::size(kRedPacketRows), [](const CPlayerInfo& p) { return p.m_redPacketsGiven; }},
};

const SCardRule* RuleOf(int32_t cardId)
{
    for (const SCardRule& rule : kRules)
        if (rule.cardId == cardId)
            return &rule;
    return nullptr;
}

int32_t g_groupCounts[kTitleGroupCount] = {};

} // namespace title_unlock
using namespace title_unlock;

STitleHolder TitleHolderOf(const CPlayerInfo* own)
{
    STitleHolder holder;
    // Without a record the holder stays as its own constructor leaves it.
    if (own) {
        holder.titleByte = own->m_shownTitle;
        // A negative count cast straight to unsigned would turn huge, -1 into 4294967295, so it
        // becomes 0.
        holder.puzzleCount = own->m_puzzlesExchanged > 0 ? static_cast<uint32_t>(own->m_puzzlesExchanged) : 0;
    }
    return holder;
}

int BuiltInTitleUnlockCount(int32_t cardId, const CPlayerInfo& own)
{
    const SCardRule* rule = RuleOf(cardId);
    if (!rule)
        return -1;
    const int32_t value = rule->statistic(own);
    int count = 0;
    // A level of 25 passes both always-open rows, 10 and 20, and stops at 40, giving 4. The length
    // is tested first, so a full count does not read past the array.
    while (static_cast<size_t>(count) < rule->rows && value >= rule->thresholds[count])
        ++count;
    return count;
}

int TitleGroupOf(int32_t cardId)
{
    const SCardRule* rule = RuleOf(cardId);
    return rule ? rule->group : 0;
}

int32_t TitleGroupCount(int group)
{
    // Groups count from 1, the array from 0. Group 0, which TitleGroupOf gives for an unknown id,
    // reads as 0.
    return group >= 1 && group <= kTitleGroupCount ? g_groupCounts[group - 1] : 0;
}

void SetTitleGroupCount(int group, int32_t count)
{
    if (group >= 1 && group <= kTitleGroupCount)
        g_groupCounts[group - 1] = count;
}

void ResetTitleGroupCounts()
{
    for (int32_t& count : g_groupCounts)
        count = 0;
}

} // namespace itembag
