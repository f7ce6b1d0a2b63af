// The list kinds through the real rules script: generated lists (one seed, one list; the walk
// order; both layouts in the eight-key form), one offer per request with wrapping cursors,
// finishing and special moves, companion keys, and the self-playing crazy kind.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "state/vz/mode/MTRandom.h"
#include "state/vz/mode/PrimeWalk.h"
#include "state/vz/mode/VZSequencerKinds.h"
#include "state/vz/mode/VZStepIndex.h"
#include "state/vz/mode/VZStepTable.h"
#include "support/TempFolder.h"
#include "support/vz/VZSequencerFixture.h"
#include "system/base/LogMgr.h"
#include "system/base/LogTarget.h"

namespace vz_sequencer_list_test {
using testsupport::VZDigitKeys;

// Drives the list sequencers over a known step table and checks their offers, many against values
// recomputed with the same generator and walk. SetUp fills the step list before a test body calls
// Make, since the sequencers are handed no list and read it from shared state. Make gives a new
// sequencer the judge script and generates its lists once. The tests then call Advance or
// AdvancePet, read the candidate, and in some cases type keys and ask for the match.
class VZList : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each length gets 3 + len % 5 four-key steps, with ids counting up from len * 100. Length
        // 2 gets five, 200 to 204, and length 9 gets seven.
        for (int len = 1; len <= 11; ++len)
            list.AddRow(len * 100, len, 3 + len % 5);
        // Only lengths 6, 9 and 11 get eight-key steps, so the others show what the eight-key form
        // does without them.
        list.AddRow(650, 6, 4, 8);
        list.AddRow(950, 9, 2, 8);
        list.AddRow(1150, 11, 3, 8);
    }
    std::unique_ptr<CVZSequencerList> Make(int32_t kind, uint32_t seed)
    {
        // The cast checks nothing at run time, so kind must be one that Create builds as a
        // CVZSequencerList.
        std::unique_ptr<CVZSequencerList> s(static_cast<CVZSequencerList*>(CVZSequencer::Create(seed, kind)));
        s->SetJudgeScript(env.judge.get());
        EXPECT_TRUE(s->Generate(seed));
        return s;
    }

    testsupport::CVZSequencerEnv env;
    testsupport::VZStepList list;
};

TEST_F(VZList, OneSeedTwoSequencersTheSameOffers)
{
    for (int32_t kind : {0, 1, 2, 3, 7, 8}) {
        auto a = Make(kind, 4242);
        auto b = Make(kind, 4242);
        EXPECT_EQ(a->GetIds(), b->GetIds()) << kind;
        ASSERT_EQ(a->GetFinishList().size(), 20u);
        for (int i = 0; i < 20; ++i)
            EXPECT_EQ(a->GetFinishList()[i].ToDigits(), b->GetFinishList()[i].ToDigits());
        // In the eight-key form the longest list is length 9 with 7 + 2 = 9 steps, so nine rounds
        // reach its end and make the shorter lists wrap.
        for (int round = 0; round < 9; ++round)
            for (int len = 1; len <= 11; ++len) {
                // After the first round the id passed is 1, which is no step in the table: a list
                // kind picks by length and cursor, not by the last match.
                ASSERT_TRUE(a->Advance(round ? 1 : -1, len));
                ASSERT_TRUE(b->Advance(round ? 1 : -1, len));
                ASSERT_EQ(a->GetCandidates().size(), 1u);
                EXPECT_EQ(a->GetCandidates()[0].stepId, b->GetCandidates()[0].stepId);
            }
        EXPECT_FALSE(a->Generate(4242)); // once per play
        auto other = Make(kind, 4243);
        EXPECT_NE(other->GetIds(), a->GetIds());
    }
}

TEST_F(VZList, ListsFollowTheSeededWalk)
{
    const uint32_t seed = 99;
    CMTRandom r;
    r.Seed(seed);
    // The order of the three draws counts. Separate declarators are evaluated left to right, which
    // the arguments of one call wouldn't guarantee.
    const int a = r.NextInRange(0, 4), b = r.NextInRange(5, 32), c = r.NextInRange(33, 128);
    auto four = Make(CVZSequencer::KIND_SYNC4, seed);
    auto eight = Make(CVZSequencer::KIND_SYNC8, seed);
    const CVZStepIndex& index = *four->GetStepIndex();
    for (int len = 1; len <= 11; ++len) {
        const int m4 = index.CountAt(4, len), m8 = index.CountAt(8, len);
        std::vector<uint16_t> want4, want8;
        CPrimeWalk w4(m4, a, b, c), w8(m4 + m8, a, b, c);
        for (int i; (i = w4.Next(false)) != -1;)
            want4.push_back(uint16_t(index.At(4, len, i)->info.stepId));
        // Positions below m4 are four-key steps, the rest eight-key ones. At length 6, m4 is 4, so
        // i = 5 becomes eight-key position 1, id 651.
        for (int i; (i = w8.Next(false)) != -1;)
            want8.push_back(uint16_t(i < m4 ? index.At(4, len, i)->info.stepId : index.At(8, len, i - m4)->info.stepId));
        EXPECT_EQ(four->GetIds()[len], want4) << len;
        EXPECT_EQ(eight->GetIds()[len], want8) << len;
        // Every step of the length once; the eight-key form takes four-key-only lengths whole.
        EXPECT_EQ(std::set<uint16_t>(want8.begin(), want8.end()).size(), size_t(m4 + m8));
    }
    EXPECT_EQ(eight->GetIds()[3].size(), size_t(3 + 3)); // length 3 has four-key steps only
    EXPECT_TRUE(four->GetIds()[0].empty());
    // The finishing moves come after the three draws, from the same generator.
    for (int m = 0; m < 20; ++m) {
        // Each move takes ten draws, nine for the keys and then one for the id. Leaving one out
        // would put every later move out of step.
        std::string t;
        for (int k = 0; k < 9; ++k)
            t.push_back("2468"[r.NextBelow(4)]);
        // A draw of 0 to 2 gives the ids -3 to -5, so several of the twenty moves share an id.
        const int k = r.NextInRange(0, 2);
        EXPECT_EQ(four->GetFinishList()[m].ToDigits(), t);
        EXPECT_EQ(four->GetFinishList()[m].stepId, -3 - k);
        EXPECT_STREQ(four->GetFinishList()[m].secondName, "windmill");
    }
}

TEST_F(VZList, CursorsWrapAndAnEmptyLengthKeepsTheOffer)
{
    testsupport::VZStepList none; // nothing more
    auto s = Make(CVZSequencer::KIND_SYNC4, 5);
    std::vector<int32_t> seen;
    for (int i = 0; i < 2 * 4; ++i) { // length 3 has 3 + 3 = 6... four-key only: 6 steps
        ASSERT_TRUE(s->Advance(-1, 2));
        seen.push_back(s->GetCandidates()[0].stepId);
    }
    // Length 2 holds five steps, so the eight requests run past the end and offers 5 to 7 must
    // repeat offers 0 to 2.
    const size_t n = s->GetIds()[2].size();
    for (size_t i = n; i < seen.size(); ++i)
        EXPECT_EQ(seen[i], seen[i - n]);
    EXPECT_EQ(s->GetCandidates()[0].times[0], 5000u);
    // 0 and 12 lie on either side of the lengths 1 to 11. After a refusal only the false result
    // tells a caller that the offer is an old one.
    EXPECT_FALSE(s->Advance(-1, 12));
    EXPECT_FALSE(s->Advance(-1, 0));
    EXPECT_EQ(s->GetCandidates().size(), 1u); // the previous offer stays
    VZStep in, first;
    EXPECT_TRUE(s->GetDisplay(in, first));
    EXPECT_EQ(first.stepId, s->GetCandidates()[0].stepId);
}

TEST_F(VZList, AFinishingMoveOfferedAgainLooksTheSame)
{
    auto s = Make(CVZSequencer::KIND_SYNC8, 8);
    std::vector<VZStep> offered;
    // The list has twenty moves, so the twenty-first request comes back to the first.
    for (int i = 0; i < 21; ++i) {
        ASSERT_TRUE(s->Advance(CVZSequencer::kAdvanceFinish, 4));
        offered.push_back(s->GetCandidates()[0]);
        EXPECT_EQ(__builtin_popcount(offered.back().reverseMask), 1);
    }
    EXPECT_EQ(offered[20].ToDigits(), offered[0].ToDigits());
    // The reversed position has to follow from the move itself; a fresh random draw for each offer
    // would give the same move two looks.
    EXPECT_EQ(offered[20].reverseMask, offered[0].reverseMask);
    EXPECT_EQ(s->GetFinishList()[0].reverseMask, 0u); // the list's own move is never reversed
    // The whole comparison matches it.
    s->SetMaxKeys(9);
    s->ResetInput();
    EXPECT_TRUE(s->OnKeys(VZDigitKeys(offered[20].ToDigits())));
    EXPECT_EQ(s->MatchInput(), offered[20].stepId);
    EXPECT_FALSE(s->Advance(CVZSequencer::kAdvanceFinish, 0));
}

TEST_F(VZList, CrazyKindsOfferSpecialMovesAtElevenKeys)
{
    const uint32_t seed = 31;
    auto s = Make(CVZSequencer::KIND_CRAZY4, seed);
    ASSERT_EQ(s->GetSpecialList().size(), 20u);
    CMTRandom r;
    // The special moves start from a seed of their own: for 31 it is (31 >> 5) + 4 * 31 = 124.
    r.Seed((seed >> 5) + 4 * seed);
    std::string t;
    for (int k = 0; k < 11; ++k)
        t.push_back("2468"[r.NextBelow(4)]);
    EXPECT_EQ(s->GetSpecialList()[0].ToDigits(), t);
    EXPECT_EQ(s->GetSpecialList()[0].stepId, -3 - r.NextInRange(0, 2));
    ASSERT_TRUE(s->Advance(CVZSequencer::kAdvanceFinish, 11));
    EXPECT_EQ(s->GetCandidates()[0].ToDigits(), t);
    EXPECT_EQ(__builtin_popcount(s->GetCandidates()[0].reverseMask), 1);
    ASSERT_TRUE(s->Advance(CVZSequencer::kAdvanceFinish, 10));
    // A finish request at length 10 still offers a nine-key move. It is the first one, so the
    // special offer before it left the finishing cursor alone.
    EXPECT_EQ(s->GetCandidates()[0].count, 9u);
    EXPECT_EQ(s->GetCandidates()[0].ToDigits(), s->GetFinishList()[0].ToDigits());
    // The eight-key crazy kind's moves use all eight keys.
    auto eight = Make(CVZSequencer::KIND_CRAZY8, seed);
    std::set<int32_t> keys;
    for (const VZStep& m : eight->GetSpecialList())
        keys.insert(m.keys, m.keys + m.count);
    EXPECT_EQ(keys, (std::set<int32_t>{1, 2, 3, 4, 6, 7, 8, 9}));
    // Reverse on: long sequences get three reversed keys, short ones none.
    eight->SetReverseState(2);
    eight->Advance(-1, 6);
    EXPECT_EQ(__builtin_popcount(eight->GetCandidates()[0].reverseMask), 3);
    eight->Advance(-1, 5);
    EXPECT_EQ(eight->GetCandidates()[0].reverseMask, 0u);
}

TEST_F(VZList, TheSelfPlayingKind)
{
    auto s = Make(CVZSequencer::KIND_CRAZY_AUTO, 12);
    EXPECT_EQ(s->MatchInput(), -1);
    ASSERT_TRUE(s->Advance(CVZSequencer::kAdvanceFinish, 3)); // any length: a special move
    EXPECT_EQ(s->GetCandidates()[0].count, 11u);
    EXPECT_EQ(s->GetCandidates()[0].reverseMask, 0u);
    // The count is taken before the match, because the offered id must come back with no key typed
    // and no script call.
    const int calls = env.AllCalls();
    EXPECT_EQ(s->MatchInput(), s->GetCandidates()[0].stepId);
    EXPECT_EQ(env.AllCalls(), calls); // no comparison
    s->SetMaxKeys(11);
    EXPECT_FALSE(s->OnKeys(VZDigitKeys("2468")));
    EXPECT_EQ(s->GetInput().count, 0u);
    std::vector<VZStep> out;
    VZStep in, first;
    EXPECT_FALSE(s->CopyOut(out, in));
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(s->GetDisplay(in, first));
    ASSERT_TRUE(s->Advance(-1, 9));
    EXPECT_EQ(s->GetCandidates()[0].count, 9u);
}

TEST_F(VZList, CompanionKeysAreNeverTheReversedKey)
{
    // A clash between drawn companion keys and the reversed key would show only for some draws; 39
    // seeds with 20 offers each give 780 chances to meet one.
    for (uint32_t seed = 1; seed < 40; ++seed) {
        auto s = Make(CVZSequencer::KIND_PET, seed);
        for (int i = 0; i < 20; ++i) {
            ASSERT_TRUE(s->AdvancePet(CVZSequencer::kAdvanceFinish, 9, false));
            const VZStep& c = s->GetCandidates()[0];
            EXPECT_EQ(__builtin_popcount(c.petMask), 4); // length 9: four companion keys
            EXPECT_EQ(c.petMask & c.reverseMask, 0u);
            EXPECT_EQ(c.hardPetMask, 0u);
        }
    }
    auto s = Make(CVZSequencer::KIND_PET, 3);
    s->SetReverseState(2);
    ASSERT_TRUE(s->AdvancePet(-1, 6, false)); // companion sequences are never reversed
    EXPECT_EQ(s->GetCandidates()[0].reverseMask, 0u);
    ASSERT_TRUE(s->AdvancePet(-1, 6, true)); // all keys
    EXPECT_EQ(s->GetCandidates()[0].petMask, 0x3Fu);
}

TEST_F(VZList, CompanionCountsPerLength)
{
    auto s = Make(CVZSequencer::KIND_PET, 3);
    // Indexed by length, with entry 0 unused: lengths 3 and 4 want one companion key, 5 two, 9
    // four.
    const int want[12] = {0, 0, 0, 1, 1, 2, 0, 0, 0, 4, 0, 0};
    for (int len = 1; len <= 11; ++len) {
        VZStep step;
        step.Clear();
        step.SetFromDigits("24682468246", 0);
        s->MarkPetKeys(step, 77, len, false, false);
        EXPECT_EQ(__builtin_popcount(step.petMask), want[len]) << len;
        EXPECT_EQ(step.ToDigits(), "24682468246");
    }
    // Fewer open positions than wanted: those are marked and it ends.
    VZStep step;
    step.Clear();
    step.SetFromDigits("2468", 0);
    // Bits 0 to 2 are reversed, so only position 3 is open. With the first flag true, the 3 passed
    // below is the number of keys wanted, not a length; marking must end after one key instead of
    // looking for positions that don't exist.
    step.reverseMask = 0b0111;
    s->MarkPetKeys(step, 5, 3, true, true);
    EXPECT_EQ(step.petMask, 0b1000u);
    VZStep shorter;
    shorter.Clear();
    shorter.SetFromDigits("24", 0);
    s->MarkPetKeys(shorter, 5, 3, true, false); // more than the keys: nothing
    EXPECT_EQ(shorter.petMask, 0u);
}

TEST_F(VZList, HardCompanionKeysAreTypedWithSADW)
{
    auto s = Make(CVZSequencer::KIND_PET_HARD, 17);
    ASSERT_TRUE(s->AdvancePet(-1, 3, false));
    const VZStep offer = s->GetCandidates()[0];
    ASSERT_EQ(__builtin_popcount(offer.hardPetMask), 1);
    std::string typed, plain;
    for (uint32_t i = 0; i < offer.count; ++i) {
        const bool companion = offer.hardPetMask & (1u << i);
        EXPECT_EQ(offer.keys[i] >= 10, companion);
        // A companion key is stored as 10 plus its digit. Key 14 becomes "c4" in typed, the
        // companion press, and "4" in plain, the ordinary one.
        typed += companion ? "c" + std::to_string(offer.keys[i] - 10) : std::to_string(offer.keys[i]);
        plain += std::to_string(offer.keys[i] % 10);
    }
    s->SetMaxKeys(3);
    EXPECT_FALSE(s->OnKeys(VZDigitKeys(plain))); // the plain key is not the companion key
    EXPECT_EQ(s->GetInput().count, 0u);
    EXPECT_TRUE(s->OnKeys(VZDigitKeys(typed)));
    EXPECT_EQ(s->MatchInput(), offer.stepId);
    // The finishing form marks with the move's own value and avoids the reversed key.
    ASSERT_TRUE(s->AdvancePet(CVZSequencer::kAdvanceFinish, 5, false));
    EXPECT_EQ(__builtin_popcount(s->GetCandidates()[0].hardPetMask), 2);
    EXPECT_EQ(s->GetCandidates()[0].hardPetMask & s->GetCandidates()[0].reverseMask, 0u);
    // Other kinds have no companion operations.
    auto sync = Make(CVZSequencer::KIND_SYNC4, 17);
    EXPECT_FALSE(sync->AdvancePet(-1, 3, false));
}

TEST(VZListIds, IdsOutsideSixteenBitsAreLeftOut)
{
    TempFolder dir("vz-list");
    CLogMgr log((dir.String() + "/log.xml").c_str());
    testsupport::VZStepList list;
    // The lists hold 16-bit ids. Cut down to that size, 70000 would become 4464 and -7 would
    // become 65529, neither of them a step here, so both have to be dropped; 65535 is the largest
    // that fits.
    list.Add(5, "24");
    list.Add(70000, "42");
    list.Add(-7, "22");
    list.Add(65535, "88");
    std::unique_ptr<CVZSequencer> s(CVZSequencer::Create(1, CVZSequencer::KIND_SYNC4));
    const unsigned before = log.GetDefaultTarget()->GetEventCount();
    ASSERT_TRUE(s->Generate(1));
    EXPECT_EQ(log.GetDefaultTarget()->GetEventCount(), before + 1);
    const auto& ids = static_cast<CVZSequencerList*>(s.get())->GetIds()[2];
    EXPECT_EQ(std::set<uint16_t>(ids.begin(), ids.end()), (std::set<uint16_t>{5, 65535}));
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(s->Advance(-1, 2));
        EXPECT_TRUE(s->GetCandidates()[0].stepId == 5 || s->GetCandidates()[0].stepId == 65535);
    }
}

TEST(VZListIds, WithoutAStepIndexOrStepsNothingIsOffered)
{
    // The step list is global, so it is emptied before Create; steps left in it could otherwise be
    // offered.
    g_VZStepList.clear();
    std::unique_ptr<CVZSequencer> s(CVZSequencer::Create(1, CVZSequencer::KIND_CRAZY4));
    EXPECT_TRUE(s->Generate(1)); // no steps: only the moves
    for (int len = 1; len <= 11; ++len)
        EXPECT_FALSE(s->Advance(-1, len));
    // The moves are drawn from the seed and not from the steps, so they exist even with an empty
    // table.
    EXPECT_TRUE(s->Advance(CVZSequencer::kAdvanceFinish, 4));
    EXPECT_EQ(s->GetKeyCount(3), 0);
}

} // namespace vz_sequencer_list_test
