// The registry of item-effect slots and the assignment rows: their counts, and which slot takes
// which item through CAvatarModel::RegisterItemEffect.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include "avatar/AvatarModel.h"
#include "avatar/ItemEffectTables.h"

namespace item_effect_tables_test {

using namespace itemeffects;

namespace {
// A model on no skeleton: registration touches only the item-effect ids.
std::unique_ptr<CAvatarModel> Bare() { return std::unique_ptr<CAvatarModel>(CAvatarModel::Create(nullptr)); }

// The probe runs from slot -2 to 39, past both ends of the slots that have lists (1 to 19), so a
// lookup that accepted a slot outside them would show up as an extra entry. Slots come back in
// ascending order, and the expected lists below must be written in that order too.
std::vector<int> SlotsOf(int32_t id)
{
    std::vector<int> slots;
    for (int slot = -2; slot < 40; ++slot)
        if (SlotAccepts(slot, id))
            slots.push_back(slot);
    return slots;
}
} // namespace

// The two totals differ by four because four ids each sit in two lists: 7121 and 7122 in slots 13
// and 14, 27386 and 27387 in slots 4 and 13. A new list or id has to change the per-slot count and
// both totals together.
TEST(ItemEffectTables, SixteenSortedSlotListsHold1211PairsOver1207Ids)
{
    const std::map<int, size_t> expected = {{1, 5},   {2, 321}, {3, 4},   {4, 178}, {5, 7},   {8, 354},
                                            {9, 21},  {11, 10}, {12, 65}, {13, 76}, {14, 16}, {15, 26},
                                            {16, 42}, {17, 4},  {18, 74}, {19, 8}};
    std::map<int, size_t> counts;
    std::set<int32_t> ids;
    size_t pairs = 0;
    for (const SSlotList* l = SlotListsBegin(); l != SlotListsEnd(); ++l) {
        // The map keeps one count per slot, so a second list for the same slot would overwrite the
        // first here, while the running total below would still add both.
        counts[l->slot] = l->count;
        pairs += l->count;
        ids.insert(l->ids, l->ids + l->count);
        // Looks for the first neighbours where the left id is greater than or equal to the right
        // one; reaching the end means there are none. Equal neighbours count as a failure, so this
        // also rules out an id repeated within one list.
        EXPECT_TRUE(std::adjacent_find(l->ids, l->ids + l->count, std::greater_equal<int32_t>()) == l->ids + l->count)
            << "slot " << l->slot << " is not strictly ascending";
    }
    EXPECT_EQ(counts, expected);
    EXPECT_EQ(pairs, 1211u);
    EXPECT_EQ(ids.size(), 1207u);
}

TEST(ItemEffectTables, AssignmentHolds589RowsOver1200IdsWithEffects41To836)
{
    EXPECT_EQ(EffectRowsEnd() - EffectRowsBegin(), 589);
    EXPECT_EQ(EffectRowIndexEnd() - EffectRowIndexBegin(), 1200);
    // Both start outside the expected range, so the first effect found replaces them. Negative
    // fields carry no effect and are skipped, or the lowest value would come out below zero.
    int low = 1000, high = -1;
    for (const SEffectRow* r = EffectRowsBegin(); r != EffectRowsEnd(); ++r)
        for (int16_t e : {r->sceneEffect, r->viewEffect, r->secondEffect})
            if (e >= 0) {
                low = std::min<int>(low, e);
                high = std::max<int>(high, e);
            }
    EXPECT_EQ(low, 41);
    EXPECT_EQ(high, 836);
    for (const SEffectRowIndex* i = EffectRowIndexBegin(); i + 1 != EffectRowIndexEnd(); ++i)
        EXPECT_LT(i->itemId, (i + 1)->itemId);
}

TEST(ItemEffectTables, SecondInstancesPairWithTheirFirst)
{
    // The pairs are ordered as first instance, then second: 2+20 is accepted, 20+2 is not.
    const std::set<std::pair<int, int>> pairs = {{2, 20}, {4, 24}, {5, 22}, {8, 21}, {9, 23}, {13, 26}, {15, 19}, {18, 20}};
    for (const SEffectRow* r = EffectRowsBegin(); r != EffectRowsEnd(); ++r)
        if (r->secondInstance != kNoInstance)
            EXPECT_TRUE(pairs.count({r->instance, r->secondInstance}))
                << int(r->instance) << "+" << int(r->secondInstance);
}

TEST(ItemEffectTables, WhichSlotsAcceptAnId)
{
    // An empty list means that no slot takes the id. 1423 and 102004 sit right beside the accepted
    // 1424 and 102005, so a lookup by range instead of by exact id would fail here.
    const struct {
        int32_t id;
        std::vector<int> slots;
    } cases[] = {
        {7121, {13, 14}},  {7122, {13, 14}},   {27386, {4, 13}}, {27387, {4, 13}}, {7163, {15}},    {7164, {15}},
        {16565, {4}},      {16568, {4}},       {31147, {8}},     {31148, {8}},     {18231, {2}},    {102046, {19}},
        {102005, {19}},    {1424, {16}},       {12828, {}},      {12829, {}},      {1000308, {}},   {1000309, {}},
        {1000310, {}},     {0, {}},            {1423, {}},       {31355, {}},      {102004, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SlotsOf(c.id), c.slots) << c.id;
}

TEST(ItemEffectTables, RegisterWritesOnlyTheSlotItIsGiven)
{
    // 7121 and 27386 appear once for each slot that accepts them, which shows that registering in
    // one slot does not also fill the other.
    const struct {
        int32_t id;
        int slot;
    } hits[] = {{7121, 13}, {7121, 14}, {27386, 4}, {27386, 13}, {7163, 15}, {20251, 1}, {102050, 19}};
    for (const auto& h : hits) {
        auto m = Bare();
        ASSERT_TRUE(m->RegisterItemEffect(h.id, h.slot)) << h.id << " in " << h.slot;
        for (int s = 0; s < CAvatarModel::kItemEffectCount; ++s)
            EXPECT_EQ(m->m_nItemEffectIds[s], s == h.slot ? h.id : 0) << h.id << " slot " << s;
    }
}

TEST(ItemEffectTables, SlotsWithoutAListAndIdZeroRefuseAndChangeNothing)
{
    auto m = Bare();
    // Each slot gets its own non-zero value, slot 3 for example 103, so a refused call that
    // cleared, overwrote or swapped an entry would be seen at the end.
    for (int s = 0; s < CAvatarModel::kItemEffectCount; ++s)
        m->m_nItemEffectIds[s] = 100 + s;
    // 18231, 7121 and 1424 are accepted in other slots, so here it is the slot that causes the
    // refusal.
    for (int slot : {0, 6, 7, 10, 20, 21, 25, 31, 32, 1000, -1, -25})
        for (int32_t id : {18231, 7121, 1424, 1000308, 0})
            EXPECT_FALSE(m->RegisterItemEffect(id, slot)) << id << " in " << slot;
    for (int slot = 1; slot <= 19; ++slot)
        EXPECT_FALSE(m->RegisterItemEffect(0, slot)) << slot;
    for (int slot = 1; slot <= 19; ++slot)
        for (int32_t id : {1000308, 1000309, 1000310})
            EXPECT_FALSE(m->RegisterItemEffect(id, slot)) << id << " in " << slot;
    for (int s = 0; s < CAvatarModel::kItemEffectCount; ++s)
        EXPECT_EQ(m->m_nItemEffectIds[s], 100 + s);
}

TEST(ItemEffectTables, APlainItemAfterAnEffectItemKeepsTheEffectItem)
{
    auto m = Bare();
    EXPECT_TRUE(m->RegisterItemEffect(1424, 16));
    // 1427 is not an effect item for slot 16; the refusal must leave the earlier id in place, not
    // reset the slot to 0.
    EXPECT_FALSE(m->RegisterItemEffect(1427, 16));
    EXPECT_EQ(m->m_nItemEffectIds[16], 1424);
}

} // namespace item_effect_tables_test
