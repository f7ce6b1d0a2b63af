// The star store: one owner's three indexes, the state walks, the rank lists, the study table
// and the level rule.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "data/superstar/SuperStarData.h"

namespace starstoretest {

// Builds a star on the heap and hands it over as a unique_ptr, so each AddStar call below passes
// ownership to the store. Fields not set here keep what make_unique's value initialisation gives
// them.
std::unique_ptr<SuperStarInfo> Star(int32_t id, const char* name, int32_t state = 0)
{
    auto star = std::make_unique<SuperStarInfo>();
    star->id = id;
    // The bound is the size of the star's own name array: a longer name would be cut and still end
    // in a null.
    std::snprintf(star->name, sizeof star->name, "%s", name);
    star->state = state;
    return star;
}

// Flattens the state index in its iteration order, so one comparison checks both the grouping by
// state and the order within a state. Bob in state 0 and Ann in state 2 give "0Bob", "2Ann".
std::vector<std::string> StateOrder(const StarSet& set)
{
    std::vector<std::string> names;
    for (const auto& [state, name] : set.ByState())
        names.push_back(std::to_string(state) + name);
    return names;
}

TEST(StarStore, ASecondStarOfOneNameReplacesTheFirstInAllIndexes)
{
    CSuperStarData data;
    data.AddStar("Me", Star(7, "Ann", 1));
    data.AddStar("Me", Star(8, "Bob", 0));
    data.AddStar("Me", Star(9, "Ann", 2)); // the first Ann is deleted (ASan sees a use after it)
    const StarSet& set = data.GetStarSet("Me");
    EXPECT_EQ(set.Count(), 2u);
    EXPECT_EQ(set.ById().size(), 2u);
    EXPECT_EQ(set.ById().count(7), 0u);
    EXPECT_EQ(set.ById().at(9), "Ann");
    EXPECT_EQ(StateOrder(set), (std::vector<std::string>{"0Bob", "2Ann"}));
    EXPECT_EQ(data.FindStar("Me", "Ann")->id, 9);
    // Compares pointers, not contents: both look-ups have to lead to the same object.
    EXPECT_EQ(data.FindStarById(9), data.FindStar("Me", "Ann"));
    EXPECT_EQ(data.FindStarOfOwnerById("Me", 7), nullptr);
    // The index is the star's place in name order. After the replacement the set holds Ann (9) at
    // 0 and Bob (8) at 1; an id that is not held gives -1.
    EXPECT_EQ(data.GetStarIndexById(8), 1);
    EXPECT_EQ(data.GetStarIndexById(7), -1);
    EXPECT_EQ(data.FindStarById(7), nullptr); // the replaced star's id finds nothing
    // If id 7 still led to the name "Ann", this call would put the new Ann into state 3; her state
    // 2 below shows that it does not.
    data.SetStarStateById(7, 3);
    EXPECT_EQ(data.FindStar("Me", "Ann")->state, 2);
}

TEST(StarStore, LookUpsOfOwnersAndStarsNotHeldAddNothing)
{
    CSuperStarData data;
    EXPECT_EQ(data.GetStarCount("Nobody"), 0);
    EXPECT_EQ(data.GetStarAt("Nobody", 0), nullptr);
    EXPECT_EQ(data.CountStarsInState("Nobody", 0), 0);
    SuperStarInfo* out = nullptr;
    EXPECT_FALSE(data.NextStarOfState("Nobody", 0, out));
    // Still no owner after five look-ups: none of them may create an empty set for the name it was
    // asked about.
    EXPECT_EQ(data.GetStarOwnerCount(), 0u);
    data.AddStar("Me", Star(1, "B"));
    data.AddStar("Me", Star(2, "A"));
    EXPECT_EQ(data.GetStarAt("Me", 0)->id, 2); // name order
    EXPECT_EQ(data.GetStarAt("Me", 2), nullptr);
    EXPECT_EQ(data.GetStarAt("Me", -1), nullptr);
    data.RemoveStarById("Me", 2);
    EXPECT_EQ(data.FindStarById(2), nullptr);
    data.RemoveStar("Me", "B");
    EXPECT_EQ(data.GetStarCount("Me"), 0);
    EXPECT_TRUE(data.GetStarSet("Me").ByState().empty());
}

TEST(StarStore, BrowsingStopsAtTheEndsOfItsState)
{
    CSuperStarData data;
    data.AddStar("Me", Star(1, "Zed", 1));
    data.AddStar("Me", Star(2, "Amy", 1)); // after Zed: arrival order within a state
    data.AddStar("Me", Star(3, "Cat", 2));
    data.AddStar("Me", Star(4, "Dan", 0));
    EXPECT_EQ(data.CountStarsInState("Me", 1), 2);
    // Besides returning the star, this places the owner's cursor on it, and the steps below start
    // from there. State 1 holds Zed, then Amy, so position 1 is Amy, id 2.
    EXPECT_EQ(data.GetStarInStateAt("Me", 1, 1)->id, 2);
    EXPECT_EQ(data.GetStateCursorStar("Me")->id, 2);
    // A step that would leave the state returns null and does not move the cursor, as the next
    // line checks.
    EXPECT_EQ(data.NextStarInState("Me"), nullptr); // Cat of state 2 follows
    EXPECT_EQ(data.GetStateCursorStar("Me")->id, 2);
    EXPECT_EQ(data.PrevStarInState("Me")->id, 1);
    EXPECT_EQ(data.PrevStarInState("Me"), nullptr); // Dan of state 0 is before
    EXPECT_EQ(data.NextStarInState("Me")->id, 2);
    // Past the state's stars: null, the cursor on the state's first star.
    EXPECT_EQ(data.GetStarInStateAt("Me", 1, 2), nullptr);
    EXPECT_EQ(data.GetStateCursorStar("Me")->id, 1);
    // No star is in state 3, so there is no first star to fall back on and the cursor becomes
    // empty.
    EXPECT_EQ(data.GetStarInStateAt("Me", 3, 0), nullptr);
    EXPECT_EQ(data.GetStateCursorStar("Me"), nullptr);
}

TEST(StarStore, WalkingAStateStartsAgainAfterItsEnd)
{
    CSuperStarData data;
    data.AddStar("Me", Star(1, "A", 1));
    data.AddStar("Me", Star(2, "B", 1));
    data.AddStar("Me", Star(3, "C", 2));
    SuperStarInfo* out = nullptr;
    EXPECT_FALSE(data.NextStarOfState("Me", 0, out));
    EXPECT_EQ(out, nullptr);
    std::vector<int32_t> ids;
    for (int round = 0; round < 2; ++round) {
        // The walk keeps its place between calls. The false that ends this loop also rewinds it,
        // so the second round starts at id 1 again; the 0 pushed afterwards marks the end of a
        // round.
        while (data.NextStarOfState("Me", 1, out))
            ids.push_back(out->id);
        ids.push_back(0);
    }
    EXPECT_EQ(ids, (std::vector<int32_t>{1, 2, 0, 1, 2, 0}));
    // A star that leaves the state during the walk: the walk goes on with the next one.
    ASSERT_TRUE(data.NextStarOfState("Me", 1, out));
    // A has just been handed out and B would be next. With B moved to state 2, nothing in state 1
    // follows A, so the walk ends.
    data.SetStarState("Me", "B", 2);
    EXPECT_FALSE(data.NextStarOfState("Me", 1, out));
}

TEST(StarStore, ChangingStateMovesAStarAfterTheStarsOfItsNewState)
{
    CSuperStarData data;
    data.AddStar("Me", Star(1, "A", 0));
    data.AddStar("Me", Star(2, "B", 1));
    data.AddStar("Me", Star(3, "C", 0));
    // C goes behind B, then A behind C, giving B, C, A. An index sorted by name within the state
    // would give A, B, C.
    data.SetStarState("Me", "C", 1);
    data.SetStarStateById(1, 1);
    const StarSet& set = data.GetStarSet("Me");
    EXPECT_EQ(StateOrder(set), (std::vector<std::string>{"1B", "1C", "1A"}));
    EXPECT_EQ(data.FindStar("Me", "A")->state, 1);
    // A name or id the set lacks changes nothing (it would leave a state entry without a star).
    data.SetStarState("Me", "Nobody", 2);
    data.SetStarStateById(99, 2);
    data.SetStarState("Other", "A", 2);
    EXPECT_EQ(StateOrder(set), (std::vector<std::string>{"1B", "1C", "1A"}));
    EXPECT_EQ(data.GetStarOwnerCount(), 1u);
}

TEST(StarStore, ClearingEmptiesEverySetAndTheIdIndex)
{
    CSuperStarData data;
    data.AddStar("Me", Star(1, "A", 1));
    data.AddStar("Friend", Star(2, "B", 1));
    // Puts the cursor on a star before the clearing; without this, the last check would pass even
    // if ClearStars left the cursor alone.
    ASSERT_NE(data.GetStarInStateAt("Me", 1, 0), nullptr);
    data.ClearStars();
    EXPECT_EQ(data.GetStarCount("Me"), 0);
    EXPECT_EQ(data.GetStarCount("Friend"), 0);
    EXPECT_EQ(data.FindStarById(2), nullptr);
    EXPECT_EQ(data.GetStateCursorStar("Me"), nullptr);
}

TEST(StarStore, RankPagesAndEntries)
{
    CSuperStarData data;
    // Pairs of total and expected pages: ten entries fill a page and a started page counts, so 10
    // gives 1 and 11 gives 2.
    const int32_t totals[][2] = {{0, 0}, {10, 1}, {11, 2}};
    for (const auto& t : totals) {
        data.SetRankTotal1(t[0]);
        data.SetRankTotal2(t[0]);
        EXPECT_EQ(data.GetRankPages1(), t[1]) << t[0];
        EXPECT_EQ(data.GetRankPages2(), t[1]) << t[0];
    }
    // List 1 refuses an entry whose name or figure is empty and stores nothing, so position 0 is
    // still unreadable below. List 2 takes an empty name.
    EXPECT_FALSE(data.SetRankEntry1(0, 5, "", "100"));
    EXPECT_FALSE(data.SetRankEntry1(0, 5, "Ann", ""));
    StarRankEntry entry;
    EXPECT_FALSE(data.GetRankEntry(1, 0, entry));
    data.SetRankEntry2(0, 5, "", "100");
    ASSERT_TRUE(data.GetRankEntry(2, 0, entry));
    EXPECT_EQ(entry.rank, "1");
    EXPECT_EQ(entry.name, "");
    EXPECT_TRUE(data.SetRankEntry1(0, 6, "Ann", "300"));
    ASSERT_TRUE(data.GetRankEntry(1, 0, entry));
    EXPECT_EQ(entry.value, 6);
    EXPECT_EQ(entry.figure, "300");
    EXPECT_FALSE(data.GetRankEntry(3, 0, entry));
    // The own entry lies outside the list when the list's total is below its rank.
    data.SetRankTotal1(11);
    data.SetOwnRank1(1, "12", "Me", "9");
    EXPECT_TRUE(data.IsOwnRankOutsideList(1));
    // A rank equal to the total, 11 of 11, still counts as inside the list.
    data.SetOwnRank1(1, "11", "Me", "9");
    EXPECT_FALSE(data.IsOwnRankOutsideList(1));
    EXPECT_FALSE(data.IsOwnRankOutsideList(3));
    data.GetOwnRank(1, entry);
    EXPECT_EQ(entry.rank, "11");
}

TEST(StarStore, StudyRowsOfALevelTheTableLacksReadNothing)
{
    CSuperStarData data;
    // The first number is the level that rows are looked up by; the other four come back as c2 to
    // c5.
    data.AddDianPuRow(DianPuExpRow{{1, 100, 10, 5, 2}});
    data.AddDianPuRow(DianPuExpRow{{2, 200, 20, 6, 3}});
    int32_t c2 = -1, c3 = -1, c4 = -1, c5 = -1;
    EXPECT_FALSE(data.GetDianPuRow(0, c2, c3, c4, c5));
    EXPECT_FALSE(data.GetDianPuRow(3, c2, c3, c4, c5));
    // A failed look-up leaves the caller's variables as they were, whereas the single-column
    // getters below return 0 for a missing level.
    EXPECT_EQ(c2, -1);
    ASSERT_TRUE(data.GetDianPuRow(2, c2, c3, c4, c5));
    EXPECT_EQ((std::vector<int32_t>{c2, c3, c4, c5}), (std::vector<int32_t>{200, 20, 6, 3}));
    EXPECT_EQ(data.GetDianPuColumn2(1), 100);
    EXPECT_EQ(data.GetDianPuColumn3(0), 0);
    EXPECT_EQ(data.GetDianPuColumn3(3), 0);
}

TEST(StarStore, CustomerNamesByNumberBelowTheirCount)
{
    CSuperStarData data;
    data.AddCustomerName(0, "甲");
    // Two names are stored, so the count is 2 although this one has number 5. Numbers 0 and 1 are
    // therefore accepted, and 5 is refused.
    data.AddCustomerName(5, "乙");
    std::string name = "x";
    ASSERT_TRUE(data.GetCustomerName(0, name));
    EXPECT_EQ(name, "甲");
    ASSERT_TRUE(data.GetCustomerName(1, name)); // below the count, not stored
    EXPECT_EQ(name, "");
    EXPECT_FALSE(data.GetCustomerName(5, name));
    EXPECT_FALSE(data.GetCustomerName(-1, name));
}

} // namespace starstoretest
