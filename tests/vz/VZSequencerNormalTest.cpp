// The normal and free kinds through the real rules script: the climb over linked steps, the
// eight-key entry, the length rule of StartNext, finishing stages, the free phase and display.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "state/vz/mode/MTRandom.h"
#include "state/vz/mode/VZSequencerFree.h"
#include "state/vz/mode/VZSequencerNormal.h"
#include "state/vz/mode/VZStepIndex.h"
#include "support/vz/VZSequencerFixture.h"
#include "system/base/RuntimeRand.h"

namespace vz_sequencer_normal_test {
using testsupport::VZDigitKeys;

class VZNormal : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int len = 1; len <= 9; ++len) {
            list.AddRow(len * 100, len, 4 + len % 3);
            list.AddRow(len * 100 + 50, len, 3, 8);
        }
    }
    std::unique_ptr<CVZSequencerNormal> Make(uint32_t seed = 21)
    {
        auto s = std::make_unique<CVZSequencerNormal>(seed);
        s->SetJudgeScript(env.judge.get());
        EXPECT_TRUE(s->Generate(seed));
        return s;
    }
    // Types the keys of a candidate and returns the matched id.
    int32_t Type(CVZSequencer& s, const VZStep& step)
    {
        s.SetMaxKeys(int32_t(step.count));
        s.ResetInput();
        EXPECT_TRUE(s.OnKeys(VZDigitKeys(step.ToDigits())));
        return s.MatchInput();
    }

    testsupport::CVZSequencerEnv env;
    testsupport::VZStepList list;
};

TEST_F(VZNormal, AClimbFromOneKeyToSixOverLinks)
{
    auto s = Make();
    CVZStepIndex& index = *s->GetStepIndex();
    ASSERT_TRUE(s->Advance(CVZSequencer::kAdvanceFirst, 1));
    ASSERT_EQ(s->GetCandidates().size(), 3u);
    for (int i = 0; i < 3; ++i) { // the first three one-key steps, unstamped, none reversed
        EXPECT_EQ(s->GetCandidates()[i].stepId, 100 + i);
        EXPECT_EQ(s->GetCandidates()[i].times[0], 0u);
    }
    int32_t id = Type(*s, s->GetCandidates()[0]);
    EXPECT_EQ(id, 100);
    for (int len = 2; len <= 6; ++len) {
        env.clock->now = 7000 + len;
        ASSERT_TRUE(s->Advance(id, len)) << len;
        ASSERT_FALSE(s->GetCandidates().empty()) << len;
        EXPECT_LE(s->GetCandidates().size(), 3u);
        // The offer is the successors of one step of the matched length.
        bool fromOne = false;
        for (int i = 0; i < index.CountAt(4, len - 1) && !fromOne; ++i) {
            const VZStepEntry* e = index.At(4, len - 1, i);
            fromOne = e->nextCount > 0 && e->next[0] == s->GetCandidates()[0].stepId;
            for (size_t c = 0; fromOne && c < s->GetCandidates().size(); ++c)
                fromOne = e->next[c] == s->GetCandidates()[c].stepId;
        }
        EXPECT_TRUE(fromOne) << len;
        for (const VZStep& c : s->GetCandidates()) {
            EXPECT_EQ(c.count, uint32_t(len));
            EXPECT_EQ(c.times[0], 7000u + len);
            EXPECT_EQ(c.reverseMask, 0u);
        }
        const VZStep last = s->GetCandidates().back();
        // Typing the last candidate's keys: it matches (the others only while they agree).
        id = Type(*s, last);
        EXPECT_EQ(id, std::find_if(s->GetCandidates().begin(), s->GetCandidates().end(),
                                   [&](const VZStep& c) { return c.ToDigits() == last.ToDigits(); })->stepId);
        EXPECT_TRUE(s->GetCandidates().back().matched);
    }
    EXPECT_EQ(s->GetKeyCount(id), 6);
    EXPECT_GT(env.HeadCalls(), 0);
    EXPECT_GT(env.AllCalls(), 0);
}

TEST_F(VZNormal, EightKeysAfterAFiveKeyMatchAndTheLengthRule)
{
    auto s = Make();
    s->SetLayoutState(1);
    RuntimeSrand(1);                 // 41, 18467, 6334 pick the three six-key steps
    ASSERT_TRUE(s->Advance(500, 6)); // the switch resolves first: layout 2, a 5-key match
    EXPECT_EQ(s->GetLayoutState(), 2);
    ASSERT_EQ(s->GetCandidates().size(), 3u);
    EXPECT_EQ(s->GetCandidates()[0].stepId, 650 + 41 % 3);
    EXPECT_EQ(s->GetCandidates()[1].stepId, 650 + 18467 % 3);
    EXPECT_EQ(s->GetCandidates()[2].stepId, 650 + 6334 % 3);
    // Reverse on: three reversed keys each, seeded by the next rand values.
    s->SetReverseState(2);
    RuntimeSrand(1);
    ASSERT_TRUE(s->Advance(500, 6));
    for (const VZStep& c : s->GetCandidates())
        EXPECT_EQ(__builtin_popcount(c.reverseMask), 3);
    s->SetReverseState(0);
    // len 8 after a six-key step: k becomes 7 and the successors have eight keys.
    ASSERT_TRUE(s->Advance(600, 8));
    for (const VZStep& c : s->GetCandidates()) {
        EXPECT_EQ(c.count, 8u);
        EXPECT_GE(c.stepId, 850); // eight-key rows in layout 2 from length 6 on
    }
    s->SetLayoutState(0);
    ASSERT_TRUE(s->Advance(600, 8));
    for (const VZStep& c : s->GetCandidates())
        EXPECT_LT(c.stepId, 850);
    // Every step of the matched length used: the marks are reset and the pick made again.
    for (int i = 0; i < s->GetStepIndex()->CountAt(4, 3); ++i)
        s->GetStepIndex()->At(4, 3, i)->used = 1;
    ASSERT_TRUE(s->Advance(300, 4));
    EXPECT_FALSE(s->GetCandidates().empty());
    EXPECT_EQ(s->GetStepIndex()->At(4, 3, 0)->used, 0);
    EXPECT_FALSE(s->Advance(9999, 13)); // unknown id, k outside 1..11: nothing offered
    EXPECT_TRUE(s->GetCandidates().empty());
}

// The moves of a finishing stage as the finishing seed gives them.
std::vector<std::string> FinishTexts(uint32_t& seed, int moves, bool eight)
{
    seed = seed * 16u + (seed >> 2);
    CMTRandom r;
    r.Seed(seed);
    std::vector<std::string> texts;
    for (int m = 0; m < moves; ++m) {
        std::string t;
        for (int k = 0; k < 9; ++k)
            t.push_back(eight ? "12346789"[r.NextBelow(8)] : "2468"[r.NextBelow(4)]);
        texts.push_back(t);
    }
    return texts;
}

TEST_F(VZNormal, FinishingStages)
{
    auto s = Make(1000);
    uint32_t seed = 1000;
    s->finishStage = 1;
    ASSERT_TRUE(s->Advance(CVZSequencer::kAdvanceFinish, 4));
    std::vector<std::string> texts = FinishTexts(seed, 2, false);
    ASSERT_EQ(s->GetCandidates().size(), 2u);
    EXPECT_EQ(s->GetCandidates()[0].stepId, -3);
    EXPECT_EQ(s->GetCandidates()[1].stepId, -4);
    for (int i = 0; i < 2; ++i) {
        const VZStep& c = s->GetCandidates()[i];
        EXPECT_EQ(c.ToDigits(), texts[i]);
        EXPECT_STREQ(c.motionName, "FinishModeDance");
        EXPECT_EQ(__builtin_popcount(c.reverseMask), 1);
        EXPECT_EQ(c.times[0], 5000u);
        EXPECT_TRUE(s->IsFinishId(c.stepId));
    }
    s->finishStage = -1;
    s->SetLayoutState(2);
    ASSERT_TRUE(s->Advance(CVZSequencer::kAdvanceFinish, 6));
    texts = FinishTexts(seed, 4, true);
    ASSERT_EQ(s->GetCandidates().size(), 4u);
    std::vector<int32_t> ids;
    for (int i = 0; i < 4; ++i) {
        ids.push_back(s->GetCandidates()[i].stepId);
        EXPECT_EQ(s->GetCandidates()[i].ToDigits(), texts[i]);
    }
    EXPECT_EQ(ids, (std::vector<int32_t>{-3, -4, -5, -3}));
    EXPECT_EQ(s->GetFinishSeed(), seed);
    // A finishing move is matched by the whole comparison.
    EXPECT_EQ(Type(*s, s->GetCandidates()[2]), -5);
    s->finishStage = 3;
    EXPECT_TRUE(s->Advance(CVZSequencer::kAdvanceFinish, 6));
    EXPECT_TRUE(s->GetCandidates().empty());
}

TEST_F(VZNormal, TheFreePhaseOffersWhatTheKeysCouldStillBecome)
{
    testsupport::VZStepList free;
    free.Add(9000, "2468246");
    free.Add(9001, "2468222");
    free.Add(9002, "246888");
    free.Add(9003, "246888"); // the same keys as 9002
    free.Add(9004, "8888888");
    auto s = Make();
    EXPECT_TRUE(s->IsFreeLength(7));
    EXPECT_FALSE(s->IsFreeLength(8));
    EXPECT_TRUE(s->Advance(CVZSequencer::kAdvanceFree, 7));
    EXPECT_EQ(s->GetFreePhase(), 1);
    VZStep in, first;
    EXPECT_TRUE(s->GetDisplay(in, first)); // the preview: the first unused step of 7 then 6
    EXPECT_EQ(first.stepId, 700);
    s->SetMaxKeys(7);
    // "2468" begins 9000 and 9001 (and others of the rows); at most three are offered.
    EXPECT_TRUE(s->OnKeys(VZDigitKeys("2468")));
    ASSERT_LE(s->GetCandidates().size(), 3u);
    for (const VZStep& c : s->GetCandidates()) {
        EXPECT_EQ(c.ToDigits().substr(0, 4), "2468");
        EXPECT_EQ(c.matched, 1);
        EXPECT_EQ(c.reverseMask, 0u);
    }
    // Two steps that share their first keys both stay offered until a key tells them apart.
    std::vector<int32_t> offered;
    for (const VZStep& c : s->GetCandidates())
        offered.push_back(c.stepId);
    EXPECT_EQ(offered, (std::vector<int32_t>{9000, 9001, 9002})); // longer row first
    EXPECT_TRUE(s->OnKeys(VZDigitKeys("2")));
    EXPECT_EQ(s->GetCandidates().size(), 2u);
    EXPECT_TRUE(s->OnKeys(VZDigitKeys("4")));
    ASSERT_EQ(s->GetCandidates().size(), 1u);
    EXPECT_EQ(s->GetCandidates()[0].stepId, 9000);
    s->ResetInput();
    s->SetMaxKeys(6);
    EXPECT_TRUE(s->OnKeys(VZDigitKeys("246888")));
    EXPECT_EQ(s->MatchInput(), 9002); // identical keys: the first in row order, marked used
    EXPECT_EQ(s->GetStepIndex()->Find(9002)->used, 1);
    EXPECT_EQ(s->MatchInput(), 9003);
    EXPECT_EQ(s->MatchInput(), -1);
    s->ResetInput();
    EXPECT_FALSE(s->OnKeys(VZDigitKeys("2222"))); // no unused step begins so: reset
    EXPECT_EQ(s->GetInput().count, 0u);
    s->ResetUsedSteps(4);
    EXPECT_EQ(s->GetStepIndex()->Find(9002)->used, 0);
    // Another start closes the free phase; without candidates the display shows nothing.
    s->Advance(CVZSequencer::kAdvanceFinish, 4);
    EXPECT_EQ(s->GetFreePhase(), 0);
    EXPECT_FALSE(s->StartFree(5));
    s->Advance(-1, 1);
    s->Advance(100, 2);
    std::vector<VZStep> out;
    EXPECT_TRUE(s->CopyOut(out, in));
    EXPECT_EQ(out.size(), s->GetCandidates().size());
    s->StartFree(7);
    s->SetEightKeys(true);
    EXPECT_TRUE(s->IsEightKeys());
    EXPECT_TRUE(s->IsFreeLength(9));
}

TEST_F(VZNormal, NoCandidateHidesTheDisplay)
{
    auto s = Make();
    VZStep in, first;
    first.count = 5;
    s->SetMaxKeys(3);
    s->OnKeys(VZDigitKeys("22"));
    EXPECT_FALSE(s->GetDisplay(in, first));
    EXPECT_EQ(in.count, 0u);
    EXPECT_EQ(first.count, 0u);
}

TEST_F(VZNormal, TheFreeKindTypesAnyStepOfOneLength)
{
    CVZSequencerFree s(3);
    s.SetJudgeScript(env.judge.get());
    EXPECT_TRUE(s.Generate(3));
    EXPECT_FALSE(s.Advance(-1, 1));
    EXPECT_FALSE(s.Advance(100, 2));
    EXPECT_TRUE(s.Advance(CVZSequencer::kAdvanceFree, 6));
    EXPECT_EQ(s.GetFreeLength(), 6);
    EXPECT_FALSE(s.StartFree(10)); // keeps the length
    EXPECT_FALSE(s.StartFree(5));
    EXPECT_EQ(s.GetFreeLength(), 6);
    const VZStepEntry* target = s.GetStepIndex()->At(4, 6, 2);
    VZStep step;
    step.SetFromInfo(target->info);
    s.SetMaxKeys(6);
    EXPECT_TRUE(s.OnKeys(VZDigitKeys(step.ToDigits())));
    int32_t matched = s.MatchInput();
    EXPECT_EQ(s.GetStepIndex()->Find(matched)->info.keyCount, 6);
    VZStep in, first;
    first.count = 9;
    s.Advance(CVZSequencer::kAdvanceFinish, 6); // finishStage 0: three moves
    EXPECT_EQ(s.GetCandidates().size(), 3u);
    EXPECT_EQ(s.GetFreePhase(), 0);
    s.Advance(CVZSequencer::kAdvanceFinish, 6);
    s.StartFree(6);
    EXPECT_TRUE(s.GetDisplay(in, first)); // free phase, no candidate: the preview
    EXPECT_EQ(first.count, 6u);
}

} // namespace vz_sequencer_normal_test
