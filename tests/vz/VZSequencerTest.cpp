// What every key sequencer shares: the factory, the key codes and what each kind counts, the
// key frame's stop rules, the switch requests and their listeners, reversed keys, finishing ids.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "state/vz/mode/MTRandom.h"
#include "state/vz/mode/VZSequencer.h"
#include "state/vz/mode/VZSequencerKinds.h"
#include "support/vz/VZSequencerFixture.h"

namespace vz_sequencer_test {
using testsupport::VZDigitKeys;
using testsupport::VZKeys;

// Checks the behaviour that key sequencers share, through the interface the factory returns.
// Typing tests set a key limit, feed frames of key events and read back the input; where the judge
// script has to decide, Generate and Advance come first so that there is an offer to compare.
// Switch requests and reversed keys are checked without typing. Right after Create, as tested
// here, the step index exists but the key limit is still 0.
TEST(VZSequencer, TheFactoryBuildsEachKind)
{
    testsupport::VZStepList list;
    for (int32_t kind = 0; kind <= 8; ++kind) {
        std::unique_ptr<CVZSequencer> s(CVZSequencer::Create(77, kind));
        ASSERT_NE(s, nullptr) << kind;
        EXPECT_EQ(s->GetKind(), kind);
        EXPECT_EQ(s->GetSeed(), 77u);
        EXPECT_NE(s->GetStepIndex(), nullptr);
        EXPECT_EQ(s->GetMaxKeys(), 0u);
        // Finishing ids are -3..-5 in every kind.
        for (int32_t id : {-3, -4, -5})
            EXPECT_TRUE(s->IsFinishId(id)) << kind << " " << id;
        for (int32_t id : {-2, -6, 0, 1, 70000})
            EXPECT_FALSE(s->IsFinishId(id)) << kind << " " << id;
    }
    EXPECT_EQ(CVZSequencer::Create(1, 9), nullptr);
    EXPECT_EQ(CVZSequencer::Create(1, -1), nullptr);
    EXPECT_NE(dynamic_cast<CVZSequencerCrazyAuto*>(std::unique_ptr<CVZSequencer>(CVZSequencer::Create(1, 5)).get()), nullptr);
}

TEST(VZSequencer, KeyCodesGiveOneValueFromEitherBlock)
{
    struct Case { uint32_t code; int32_t value, companion; };
    // Each digit has two codes 0x80 apart: 0x50 and 0xD0 both give 2. Companion keys give 10 plus
    // a digit, so S (0x1F) is 12, or 0 when companions aren't asked for. The last two codes have
    // 0x50 as their low byte and must still give 0, so the whole code counts.
    const Case cases[] = {
        {0x4F, 1, 1}, {0xCF, 1, 1}, {0x50, 2, 2}, {0xD0, 2, 2}, {0x51, 3, 3}, {0xD1, 3, 3},
        {0x4B, 4, 4}, {0xCB, 4, 4}, {0x4D, 6, 6}, {0xCD, 6, 6}, {0x47, 7, 7}, {0xC7, 7, 7},
        {0x48, 8, 8}, {0xC8, 8, 8}, {0x49, 9, 9}, {0xC9, 9, 9},
        {0x1F, 0, 12}, {0x1E, 0, 14}, {0x20, 0, 16}, {0x11, 0, 18},
        {0x4C, 0, 0}, {0x39, 0, 0}, {0x8000 | 0x50, 0, 0}, {0x150, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CVZSequencer::KeyValueOf(c.code, false), c.value) << std::hex << c.code;
        EXPECT_EQ(CVZSequencer::KeyValueOf(c.code, true), c.companion) << std::hex << c.code;
    }
}

// The keys each kind counts of one frame with every navigation key, the companion keys, Space
// and a mat button.
TEST(VZSequencer, EachKindCountsItsKeys)
{
    testsupport::VZStepList list;
    const std::vector<SInputEvent> frame = VZKeys({{0xCF, 1}, {0xD0, 2}, {0xD1, 3}, {0xCB, 4}, {0x39, 5}, {0xCD, 6},
                                                   {0xC7, 7}, {0xC8, 8}, {0xC9, 9}, {0x1F, 10}, {0x1E, 11},
                                                   {0x8001, 12}, {0x20, 13}, {0x11, 14}});
    struct Case { int32_t kind; uint8_t layout; std::vector<int32_t> keys; };
    // Kinds 4 and 6 follow the layout: states 0 and 1 count four keys, 2 and 3 eight, because 1
    // and 3 are requests that wait for the next advance. Kinds 0 and 2 stay at four keys even in
    // layout 2, while 1 and 3 have eight already in layout 0.
    const Case cases[] = {
        {6, 0, {2, 4, 6, 8}},
        {6, 1, {2, 4, 6, 8}},
        {6, 2, {1, 2, 3, 4, 6, 7, 8, 9}},
        {6, 3, {1, 2, 3, 4, 6, 7, 8, 9}},
        {4, 0, {2, 4, 6, 8}},
        {4, 2, {1, 2, 3, 4, 6, 7, 8, 9}},
        {0, 2, {2, 4, 6, 8}},
        {2, 2, {2, 4, 6, 8}},
        {1, 0, {1, 2, 3, 4, 6, 7, 8, 9}},
        {3, 0, {1, 2, 3, 4, 6, 7, 8, 9}},
        {7, 0, {1, 2, 3, 4, 6, 7, 8, 9, 12, 14, 16, 18}},
        {8, 0, {1, 2, 3, 4, 6, 7, 8, 9, 12, 14, 16, 18}},
        {5, 0, {}},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CVZSequencer> s(CVZSequencer::Create(1, c.kind));
        s->SetLayoutState(c.layout);
        s->SetMaxKeys(11);
        EXPECT_FALSE(s->OnKeys(frame)) << c.kind; // nothing offered: false, the input kept
        std::vector<int32_t> keys(s->GetInput().keys, s->GetInput().keys + s->GetInput().count);
        EXPECT_EQ(keys, c.keys) << c.kind << " " << int(c.layout);
        for (uint32_t i = 0; i < s->GetInput().count; ++i) // each counted key keeps its press's stamp
            for (const SInputEvent& ev : frame)
                if (CVZSequencer::KeyValueOf(ev.nParam, true) == s->GetInput().keys[i])
                    EXPECT_EQ(s->GetInput().times[i], ev.nTime);
    }
}

TEST(VZSequencer, AnOddKeyInFourKeysIsOverwrittenByTheNext)
{
    testsupport::VZStepList list;
    std::unique_ptr<CVZSequencer> s(CVZSequencer::Create(1, CVZSequencer::KIND_NORMAL));
    s->SetMaxKeys(4);
    // A key outside the four is written without raising the count, so UP lands in the same place
    // and replaces both key and stamp.
    s->OnKeys(VZKeys({{0x47, 100}, {0xC8, 120}})); // NUMPAD7, then UP
    EXPECT_EQ(s->GetInput().count, 1u);
    EXPECT_EQ(s->GetInput().keys[0], 8);
    EXPECT_EQ(s->GetInput().times[0], 120u);
    // Normal stops at maxKeys; a full sequence reads nothing and answers true.
    s->OnKeys(VZDigitKeys("24682"));
    EXPECT_EQ(s->GetInput().count, 4u);
    EXPECT_TRUE(s->OnKeys(VZDigitKeys("2")));
    EXPECT_EQ(s->GetInput().count, 4u);
    s->ResetInput();
    EXPECT_EQ(s->GetInput().count, 0u);
    EXPECT_FALSE(s->OnKeys({})); // no events
    s->SetMaxKeys(0); // ignored, as are 12 and -1
    s->SetMaxKeys(12);
    s->SetMaxKeys(-1);
    EXPECT_EQ(s->GetMaxKeys(), 4u);
    std::unique_ptr<CVZSequencer> fresh(CVZSequencer::Create(1, CVZSequencer::KIND_SYNC4));
    EXPECT_TRUE(fresh->OnKeys(VZDigitKeys("2"))); // maxKeys still 0: full, nothing read
    EXPECT_EQ(fresh->GetInput().count, 0u);
}

TEST(VZSequencer, AListKindTakesAWholeFramePastMaxKeys)
{
    testsupport::CVZSequencerEnv env;
    testsupport::VZStepList list;
    list.Add(10, "246824");   // six keys
    list.Add(11, "24682468"); // eight keys
    for (int32_t len : {6, 8}) {
        std::unique_ptr<CVZSequencer> s(CVZSequencer::Create(3, CVZSequencer::KIND_SYNC4));
        s->SetJudgeScript(env.judge.get());
        ASSERT_TRUE(s->Generate(3));
        ASSERT_TRUE(s->Advance(CVZSequencer::kAdvanceFirst, len));
        // The limit stays 6 for both lengths. Five keys leave room for one and the next frame
        // brings three; a list kind that has begun a frame keeps all of them, which makes eight.
        s->SetMaxKeys(6);
        EXPECT_TRUE(s->OnKeys(VZDigitKeys("24682")));
        // Three more in one frame: all three are kept, and the check decides.
        const bool agrees = s->OnKeys(VZDigitKeys("468"));
        EXPECT_EQ(env.slots.GetGlobalInteger(env.judge->GetSlot(), "headTyped"), 8);
        EXPECT_EQ(env.slots.GetGlobalInteger(env.judge->GetSlot(), "headExpected"), len);
        // Eight typed keys can't be the beginning of a six-key step, so that check fails and
        // clears the input; against the eight-key step the same keys agree.
        EXPECT_EQ(agrees, len == 8);
        EXPECT_EQ(s->GetInput().count, len == 8 ? 8u : 0u);
        EXPECT_EQ(s->GetCandidates()[0].matched, len == 8 ? 1 : 0);
    }
    // Twelve keys at most: the walk stops once the count passes 11.
    std::unique_ptr<CVZSequencer> s(CVZSequencer::Create(3, CVZSequencer::KIND_SYNC8));
    // Of the twenty keys below twelve are kept, one more than the highest limit, so the input must
    // have room for twelve.
    s->SetMaxKeys(11);
    s->OnKeys(VZDigitKeys("24682468246824682468"));
    EXPECT_EQ(s->GetInput().count, 12u);
}

TEST(VZSequencer, UnknownCodesLeaveTheInput)
{
    testsupport::CVZSequencerEnv env;
    testsupport::VZStepList list;
    list.Add(10, "2468");
    std::unique_ptr<CVZSequencer> s(CVZSequencer::Create(3, CVZSequencer::KIND_SYNC4));
    s->SetJudgeScript(env.judge.get());
    s->Generate(3);
    s->Advance(-1, 4);
    s->SetMaxKeys(4);
    EXPECT_TRUE(s->OnKeys(VZDigitKeys("24")));
    // Ignored keys don't skip the check: the script runs once more on the kept "24", which still
    // begins "2468", hence true.
    const int calls = env.HeadCalls();
    EXPECT_TRUE(s->OnKeys(VZKeys({{0x39, 5}, {0x1F, 6}}))); // Space and S on a four-key kind
    EXPECT_EQ(env.HeadCalls(), calls + 1);                  // the check runs on the kept keys
    EXPECT_EQ(s->GetInput().count, 2u);
    EXPECT_TRUE(s->GetCandidates()[0].matched);
    EXPECT_FALSE(s->OnKeys(VZDigitKeys("8"))); // a wrong key resets
    EXPECT_EQ(s->GetInput().count, 0u);
}

// Writes its calls and its own deletion into vectors of the test, which must outlive it. A call is
// stored as id * 10 + state, so 12 is listener 1 told of state 2.
class Recorder : public IVZStateListener {
public:
    Recorder(std::vector<int>& seen, std::vector<int>& deleted, int id) : m_seen(seen), m_deleted(deleted), m_id(id) {}
    ~Recorder() override { m_deleted.push_back(m_id); }
    void OnStateChanged(const uint8_t* state) override { m_seen.push_back(m_id * 10 + *state); }

private:
    std::vector<int>& m_seen;
    std::vector<int>& m_deleted;
    int m_id;
};

TEST(VZSequencer, SwitchRequestsTakeEffectAtTheNextAdvance)
{
    testsupport::VZStepList list;
    list.Add(1, "2");
    // These stand outside the block because the sequencer deletes its listeners at the end of it,
    // and their destructors still write to deleted.
    std::vector<int> layout, reverse, deleted;
    {
        std::unique_ptr<CVZSequencer> s(CVZSequencer::Create(1, CVZSequencer::KIND_SYNC8));
        s->AddLayoutListener(new Recorder(layout, deleted, 1));
        s->AddLayoutListener(new Recorder(layout, deleted, 2));
        s->AddReverseListener(new Recorder(reverse, deleted, 3));
        s->Generate(1);
        // Listeners are told as soon as a request is set, in the order they were added: 11 and 21
        // here, 10 and 20 for the cancellation.
        s->SetLayoutState(1);
        s->SetLayoutState(0); // cancelled before the advance: the advance tells no one
        EXPECT_EQ(layout, (std::vector<int>{11, 21, 10, 20}));
        s->Advance(-1, 1);
        EXPECT_EQ(layout.size(), 4u);
        EXPECT_EQ(s->GetLayoutState(), 0);
        // State 1 asks for on and the advance turns it into 2. Listeners hear both, so each gains
        // two entries.
        s->SetLayoutState(1);
        s->SetReverseState(1);
        s->Advance(-1, 1);
        EXPECT_EQ(s->GetLayoutState(), 2);
        EXPECT_EQ(s->GetReverseState(), 2);
        EXPECT_EQ(layout, (std::vector<int>{11, 21, 10, 20, 11, 21, 12, 22}));
        EXPECT_EQ(reverse, (std::vector<int>{31, 32}));
        // State 3 asks for off and the advance turns it into 0. That adds 13, 23, 10 and 20,
        // taking the eight entries to twelve. This kind has no companion operations, yet
        // AdvancePet still resolves the request.
        s->SetLayoutState(3);
        s->AdvancePet(-1, 1, false); // the companion form resolves the same way
        EXPECT_EQ(s->GetLayoutState(), 0);
        EXPECT_EQ(layout.back(), 20);
        s->Advance(-1, 1); // states 0 and 2 stay, untold
        EXPECT_EQ(layout.size(), 12u);
    }
    EXPECT_EQ(deleted, (std::vector<int>{3, 2, 1})); // reverse listeners, then layout, last first
}

TEST(VZSequencer, ReverseKeysMarksDistinctDrawnPositions)
{
    testsupport::VZStepList list;
    std::unique_ptr<CVZSequencer> s(CVZSequencer::Create(1, CVZSequencer::KIND_SYNC4));
    VZStep step;
    step.Clear();
    step.SetFromDigits("246824682", 0);
    EXPECT_TRUE(s->ReverseKeys(step, 99, 3));
    uint32_t want = 0;
    CMTRandom r;
    r.Seed(99);
    // Only new positions count, so a repeated draw is thrown away and made again. Three plain
    // draws could leave fewer than three bits set.
    for (int marked = 0; marked < 3;) {
        const uint32_t bit = 1u << r.NextBelow(9);
        if (!(want & bit))
            want |= bit, ++marked;
    }
    EXPECT_EQ(step.reverseMask, want);
    EXPECT_EQ(step.ToDigits(), "246824682"); // the keys stay as stored
    VZStep all = step;
    all.reverseMask = 0;
    // Marking all nine works because drawing goes on until the last free position comes up. Ten
    // distinct positions could never be found, so that request has to be refused before anything
    // is marked.
    EXPECT_TRUE(s->ReverseKeys(all, 5, 9)); // n = count marks every key
    EXPECT_EQ(all.reverseMask, 0x1FFu);
    VZStep few = all;
    few.reverseMask = 0;
    EXPECT_FALSE(s->ReverseKeys(few, 5, 10));
    EXPECT_EQ(few.reverseMask, 0u);
    EXPECT_EQ(CVZSequencer::DecimalValue("246824682"), 246824682u);
    // Eleven digits don't fit into 32 bits, so the value wraps: 98989898989 - 23 * 4294967296 =
    // 205651181.
    EXPECT_EQ(CVZSequencer::DecimalValue("98989898989"), uint32_t(98989898989ull % (1ull << 32)));
}

} // namespace vz_sequencer_test
