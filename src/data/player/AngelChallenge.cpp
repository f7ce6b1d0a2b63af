// The angel-rank challenges (see AngelChallenge.h).
#include "data/player/AngelChallenge.h"

#include <cstdio>

#include "data/DataNet.h"
#include "system/effect/ScreenEffect.h"

namespace angel {

// The index is the challenge id, and the columns run level, combo, score, COOL, BAD, MISS, hit
// rate. Row 9 thus asks, on a level 10 song, for a combo of 300, a score of 27000, 2 COOL and 2
// BAD. The MISS value 0 in row 8 is a real demand, no miss at all, unlike -1.
const SChallengeRow kChallengeRows[kChallenges] = {
    {0, 0, 0, -1, -1, -1, -1},          {6, 100, 0, -1, -1, -1, -1},        {6, 150, 0, -1, -1, -1, -1},
    {7, 200, 18500, -1, -1, -1, -1},    {8, 300, 25000, -1, -1, -1, -1},    {8, 400, 25000, -1, -1, -1, -1},
    {9, 300, 25000, -1, -1, -1, -1},    {9, 999, 25000, 10, -1, -1, -1},    {10, 200, 27000, -1, -1, 0, -1},
    {10, 300, 27000, 2, 2, -1, -1},     {10, 999, 27000, -1, -1, -1, -1},
};

const char* const kTitles[kChallenges] = {"见习天使", "见习天使", "天使",   "大天使", "律天使", "节天使",
                                          "德天使",   "御天使",   "皇天使", "灵天使", "光天使"};

const SChallengeRow* ChallengeRow(uint8_t id)
{
    // The id is unsigned, so the upper bound is the whole check. The pointer leads into the
    // constant table and must not be freed.
    return id < kChallenges ? &kChallengeRows[id] : nullptr;
}

} // namespace angel

namespace {

// The condition kinds each challenge id asks for, in order.
std::vector<uint8_t> ConditionKindsOf(uint8_t id)
{
    using namespace angel;
    // The order given here becomes the order of the challenge's condition list. A kind named for
    // an id takes its value from that id's row: id 8 names kMiss because its MISS column is
    // filled.
    switch (id) {
    case 1:
    case 2: return {kCombo};
    case 3:
    case 4:
    case 5:
    case 6:
    case 10:
    case 16: return {kCombo, kScore};
    case 7:
    case 9:
    case 14:
    case 15: return {kCombo, kScore, kCool};
    case 8: return {kCombo, kScore, kMiss};
    case 12:
    case 13: return {kCombo, kScore, kHitRate};
    default: return {};
    }
}

} // namespace

void CAngelCondition::PlayEffect(int placement)
{
    constexpr int kBadgeEffect = 124;
    const float y = placement == 0 ? 108.0f : placement == 1 ? 50.0f : 20.0f;
    // The effect is tied to m_effect, which the destructor stops, so freeing a condition also ends
    // its effect.
    screenfx::Play(m_effect, kBadgeEffect, false, {430.0f, y, 0.0f}, {0, 0, 0}, {100, 100, 100});
}

void CAngelChallenge::SetId(uint8_t id)
{
    // The id must be stored before the conditions are built, because CreateCondition looks up its
    // row through m_id. Clearing the list frees the former challenge's conditions.
    m_id = id;
    m_conditions.clear();
    const angel::SChallengeRow* row = angel::ChallengeRow(id);
    // The title table has as many entries as the row table, so a found row also proves the index
    // good for kTitles.
    m_name = row ? angel::kTitles[id] : "";
    m_level = row ? row->level : 0;
    const std::vector<uint8_t> kinds = ConditionKindsOf(id);
    if (!row) {
        // Ids past the table list conditions without values: none is made.
        DataLogWarning("AngelChallenge.cpp", "CAngelChallenge::SetId",
                       "challenge " + std::to_string(id) + " has no table row: no conditions");
        return;
    }
    for (uint8_t kind : kinds)
        if (std::unique_ptr<CAngelCondition> c = CreateCondition(kind))
            m_conditions.push_back(std::move(c));
}

std::unique_ptr<CAngelCondition> CAngelChallenge::CreateCondition(uint8_t kind) const
{
    using namespace angel;
    const SChallengeRow* row = ChallengeRow(m_id);
    if (kind == 0 || !row)
        return nullptr;
    auto c = std::make_unique<CAngelCondition>();
    c->SetKind(kind);
    // snprintf writes at most 63 bytes and the terminator here, so a longer wording would lose its
    // end.
    char text[CAngelCondition::kTextBytes] = {};
    switch (kind) {
    case kScore:
        c->SetTarget(row->score);
        std::snprintf(text, sizeof text, "游戏得分不少于%d", row->score);
        break;
    case kCool:
        c->SetTarget(row->cool);
        c->SetSecond(row->bad);
        if (m_id == 7 || m_id == 9)
            std::snprintf(text, sizeof text, "游戏中至少%d COOL和%d BAD", row->cool, row->bad);
        else
            std::snprintf(text, sizeof text, "游戏中至少%d COOL", row->cool);
        break;
    case kBad:
        c->SetTarget(row->bad);
        c->SetMarked(1);
        std::snprintf(text, sizeof text, "游戏中至少%d BAD", row->bad);
        break;
    case kMiss:
        c->SetTarget(row->miss);
        c->SetMarked(1);
        std::snprintf(text, sizeof text, "游戏中需%d MISS", row->miss);
        break;
    case kHitRate:
        c->SetTarget(row->hitRate);
        c->SetMarked(1);
        // The number and then a plain per-cent sign (no format of its own).
        std::snprintf(text, sizeof text, "命中率不可低于%d%%", row->hitRate);
        break;
    case kCombo:
        c->SetTarget(row->combo);
        // Id 7 carries 999 and gets the ALL COMBO text, while id 5 carries 400 and reads
        // "RANDOM8级歌曲，游戏中需400 COMBO". The target stays 999 in the first case, the same value
        // CheckCondition compares with.
        if (row->combo == kAllCombo) {
            c->SetMarked(1);
            std::snprintf(text, sizeof text, "RANDOM%d级歌曲，游戏中需ALL COMBO", int(row->level));
        } else {
            std::snprintf(text, sizeof text, "RANDOM%d级歌曲，游戏中需%d COMBO", int(row->level), row->combo);
        }
        break;
    default: return nullptr;
    }
    c->SetText(text);
    return c;
}
