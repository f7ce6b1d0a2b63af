// The step index over the song's step list: rows and look-ups, repeated ids, links (the same
// from the same seed, the row-of-three rule, a repeated id that must not hang), PickFree and its
// draws, used marks.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "state/vz/mode/VZStepIndex.h"
#include "state/vz/mode/VZStepTable.h"

namespace vz_step_index_test {

// Step records placed in the global list as the step table would place them.
class StepList {
public:
    ~StepList() { g_VZStepList.clear(); }
    const VZStepInfo* Add(int32_t id, int32_t keys, int32_t layout = 4)
    {
        auto info = std::make_unique<VZStepInfo>();
        std::memset(info.get(), 0, sizeof *info);
        info->stepId = id;
        info->keyCount = keys;
        info->layout = layout;
        for (int k = 0; k < keys && k < 22; ++k)
            info->keys[k] = "2468"[(id + k) % 4];
        g_VZStepList.push_back(info.get());
        records.push_back(std::move(info));
        return records.back().get();
    }
    // `count` steps of `keys` keys, ids from `firstId` on.
    void AddRow(int32_t firstId, int32_t keys, int count, int32_t layout = 4)
    {
        for (int i = 0; i < count; ++i)
            Add(firstId + i, keys, layout);
    }

private:
    std::vector<std::unique_ptr<VZStepInfo>> records;
};

std::vector<int32_t> Ids(const CVZStepIndex& index, int layout, int len)
{
    std::vector<int32_t> ids;
    for (int i = 0; i < index.CountAt(layout, len); ++i)
        ids.push_back(index.At(layout, len, i)->info.stepId);
    return ids;
}

TEST(VZStepIndex, RowsLookUpsAndRepeatedIds)
{
    StepList list;
    list.Add(10, 2);
    list.Add(11, 2, 8);
    list.Add(12, 3);
    list.Add(10, 5, 8); // a repeated id: the first record's entry, placed in rows8[5]
    list.Add(13, -1);
    list.Add(14, 12);
    list.Add(15, 0);
    CVZStepIndex index(3);
    EXPECT_EQ(index.GetStepCount(), 7);
    EXPECT_EQ(Ids(index, 4, 2), std::vector<int32_t>{10});
    EXPECT_EQ(Ids(index, 8, 2), std::vector<int32_t>{11});
    EXPECT_EQ(Ids(index, 8, 5), std::vector<int32_t>{10});
    EXPECT_EQ(index.At(8, 5, 0), index.Find(10));
    EXPECT_EQ(index.Find(10)->info.keyCount, 2); // the first record wins
    EXPECT_EQ(index.Find(10)->info.layout, 4);
    EXPECT_EQ(index.CountAt(-1, 2), 2);
    EXPECT_EQ(index.CountAt(4, 3), 1);
    // Bad key counts join no row, but the id is known.
    ASSERT_NE(index.Find(13), nullptr);
    EXPECT_NE(index.Find(14), nullptr);
    for (int len : {0, 12, -1})
        EXPECT_EQ(index.CountAt(4, len), 0);
    EXPECT_EQ(index.CountAt(5, 2), 0);
    EXPECT_EQ(index.At(4, 2, 1), nullptr);
    EXPECT_EQ(index.At(4, 2, -1), nullptr);
    EXPECT_EQ(index.At(-1, 2, 0), nullptr);
    EXPECT_EQ(index.Find(99), nullptr);
    const VZStepEntry* e = index.Find(12);
    EXPECT_EQ(e->used, 0);
    EXPECT_EQ(e->prevCount + e->nextCount, 0);
    EXPECT_EQ(e->prev[29], -1);
    EXPECT_EQ(e->next[0], -1);
    EXPECT_FALSE(index.ResetUsed(2));
    EXPECT_FALSE(index.LinkLayout(0));
}

TEST(VZStepIndex, AnEmptyListGivesAnEmptyIndex)
{
    g_VZStepList.clear();
    CVZStepIndex index(1);
    EXPECT_EQ(index.CountAt(-1, 1), 0);
    EXPECT_EQ(index.PickFree(4, 1), -1);
    EXPECT_EQ(index.Find(0), nullptr);
    EXPECT_TRUE(index.LinkLayout(-1));
}

// Links of every entry in id order.
std::vector<std::vector<int32_t>> Links(const CVZStepIndex& index, int layout)
{
    std::vector<std::vector<int32_t>> out;
    for (int len = 1; len < 12; ++len)
        for (int i = 0; i < index.CountAt(layout, len); ++i) {
            const VZStepEntry* e = index.At(layout, len, i);
            out.emplace_back(e->prev, e->prev + 30);
            out.emplace_back(e->next, e->next + 30);
        }
    return out;
}

TEST(VZStepIndex, OneSeedOneLinkingAndOnePickOrder)
{
    StepList list;
    int id = 0;
    for (int len = 1; len <= 11; ++len) {
        list.AddRow(id, len, 3 + len % 4);
        id += 10;
        list.AddRow(id, len, 2 + len % 3, 8);
        id += 10;
    }
    CVZStepIndex a(77), b(77), c(78);
    EXPECT_TRUE(a.LinkLayout(4));
    EXPECT_TRUE(a.LinkLayout(8));
    EXPECT_TRUE(b.LinkLayout(-1));
    EXPECT_TRUE(c.LinkLayout(-1));
    EXPECT_EQ(Links(a, 4), Links(b, 4));
    EXPECT_EQ(Links(a, 8), Links(b, 8));
    EXPECT_NE(Links(a, 4), Links(c, 4));
    for (int len = 1; len <= 11; ++len) {
        for (int layout : {4, 8}) {
            // Every step of length 2 and above has exactly one predecessor from pass 1; the
            // loads of the shorter row stay within one of each other after pass 1.
            for (int i = 0; i < a.CountAt(layout, len); ++i) {
                const VZStepEntry* e = a.At(layout, len, i);
                if (len >= 2)
                    EXPECT_GE(e->prevCount, 1);
                if (len <= 10)
                    EXPECT_GE(e->nextCount, 1);
                for (int k = 0; k < e->nextCount; ++k)
                    EXPECT_EQ(a.Find(e->next[k])->info.keyCount, len + 1);
            }
        }
    }
    std::vector<int32_t> picksA, picksB;
    for (int n = 0; n < 2; ++n)
        for (int len = 1; len <= 11; ++len) {
            picksA.push_back(a.PickFree(4, len));
            picksB.push_back(b.PickFree(4, len));
        }
    EXPECT_EQ(picksA, picksB);
}

TEST(VZStepIndex, ARowOfThreeAllowsOneSecondPassLinkPerShorterStep)
{
    StepList list;
    list.AddRow(100, 1, 5);
    list.AddRow(200, 2, 3);
    for (uint32_t seed : {1u, 2u, 3u, 99u}) {
        CVZStepIndex index(seed);
        index.LinkLayout(4);
        int prevs = 0;
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(index.At(4, 1, i)->nextCount, 1) << seed;
        for (int i = 0; i < 3; ++i)
            prevs += index.At(4, 2, i)->prevCount;
        EXPECT_EQ(prevs, 5);
    }
}

TEST(VZStepIndex, ARepeatedIdLinksWithoutHanging)
{
    StepList list;
    list.AddRow(1, 1, 5);
    for (int i = 0; i < 4; ++i)
        list.Add(7, 2); // one entry four times in the two-key row: half is 2, but one id only
    CVZStepIndex index(5);
    EXPECT_EQ(index.CountAt(4, 2), 4);
    EXPECT_TRUE(index.LinkLayout(4));
    // Pass 1 gave four one-key steps the id; pass 2 can add it to the fifth and nothing more.
    for (int i = 0; i < 5; ++i) {
        const VZStepEntry* e = index.At(4, 1, i);
        EXPECT_EQ(e->nextCount, 1);
        EXPECT_EQ(e->next[0], 7);
    }
    EXPECT_EQ(index.Find(7)->prevCount, 5);
}

TEST(VZStepIndex, LinkListsKeepThirty)
{
    StepList list;
    list.Add(1, 1);
    list.AddRow(100, 2, 40); // every two-key step has the one-key step as predecessor
    CVZStepIndex index(9);
    index.LinkLayout(4);
    EXPECT_EQ(index.Find(1)->nextCount, 30);
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(index.At(4, 2, i)->prev[0], 1);
}

TEST(VZStepIndex, PickFreeDrawsTheRowSizeThenGivesUp)
{
    StepList list;
    list.AddRow(0, 3, 5);
    list.AddRow(50, 4, 7);
    CVZStepIndex index(42);
    for (int i = 0; i < 5; ++i)
        index.At(4, 3, i)->used = 1;
    EXPECT_EQ(index.PickFree(4, 3), -1);
    // Exactly five draws were made: the next pick is the sixth value of the seed.
    CMTRandom ref;
    ref.Seed(42);
    for (int i = 0; i < 5; ++i)
        ref.NextInRange(0, 4);
    EXPECT_EQ(index.PickFree(4, 4), 50 + ref.NextInRange(0, 6));
    // Both layouts: the draws are made and nothing is picked.
    EXPECT_EQ(index.PickFree(-1, 4), -1);
    for (int i = 0; i < 7; ++i)
        ref.NextInRange(0, 6);
    EXPECT_EQ(index.PickFree(4, 4), 50 + ref.NextInRange(0, 6));
    EXPECT_TRUE(index.ResetUsed(8)); // another layout's marks stay
    EXPECT_EQ(index.At(4, 3, 0)->used, 1);
    EXPECT_TRUE(index.ResetUsed(-1));
    EXPECT_EQ(index.At(4, 3, 0)->used, 0);
    EXPECT_NE(index.PickFree(4, 3), -1);
    EXPECT_EQ(index.PickFree(4, 9), -1);
}

} // namespace vz_step_index_test
