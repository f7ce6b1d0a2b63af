// The lesson state on the fake clock: the loading picture's minimum time, the greeting and the
// start of play, the tutor's segments paced by the hits, the pass test with its report and the
// server's answer, the frames and tracks of each lesson and outcome, leaving with `left`, and the
// faults mended (a lesson outside the four, a stray 1014, a lesson without beats).
#include <cstring>

#include "avatar/Dancer.h"
#include "note/engine/NewNote.h"
#include "note/engine/NoteTrack.h"
#include "system/motion/DanceSeq.h"
#include "TeachingStateFixture.h"

namespace stateteachingtest {

using teachingstatefixture::CTeachingStateTest;
using S = CStateTeaching;

// The second argument counts all judged notes, not the misses. The test is hits * 5 >= judged * 4:
// 8 of 10 gives 40 >= 40 and passes, 79 of 100 gives 395 against 400 and fails.
TEST(TeachingPassTest, EightyPercentInIntegers)
{
    EXPECT_TRUE(S::IsPass(8, 10));
    EXPECT_TRUE(S::IsPass(4, 5));
    EXPECT_FALSE(S::IsPass(79, 100));
    EXPECT_FALSE(S::IsPass(0, 0)) << "no judged note fails";
    // In 32 bits the products would wrap to 0xFFFFFFFB (times 5) and 0xFFFFFFFC (times 4), so a
    // perfect score would fail. The product therefore needs a wider type.
    EXPECT_TRUE(S::IsPass(0xFFFFFFFFu, 0xFFFFFFFFu)) << "no overflow in the product";
}

// Lesson n passes with frame 2 + 3n and fails with 3 + 3n. The greeting is 1 + 3n except for
// lesson 0, which greets with frame 0, so a single formula for all four would be wrong.
TEST(TeachingFramesTest, FramesOfEachLesson)
{
    const int greeting[4] = {0, 4, 7, 10}, passed[4] = {2, 5, 8, 11}, failed[4] = {3, 6, 9, 12};
    for (int n = 0; n < 4; ++n) {
        EXPECT_EQ(S::GreetingFrame(n), greeting[n]) << n;
        EXPECT_EQ(S::PassedFrame(n), passed[n]) << n;
        EXPECT_EQ(S::FailedFrame(n), failed[n]) << n;
    }
}

TEST_F(CTeachingStateTest, LoadingPictureStaysTenSecondsAfterConstructionHoweverFastTheLoading)
{
    // Taken before Enter constructs the state, because the picture's minimum time counts from
    // construction and not from the end of loading.
    const uint32_t built = Clock();
    CStateTeaching* st = Enter(0, 0);
    EXPECT_EQ(st->GetLessonName(), "wyxm0");
    ASSERT_TRUE(Frames(st, [st] { return st->GetStage() == S::STAGE_WAIT_GREETING; }, 200, 10));
    EXPECT_LT(Clock() - built, 5000u) << "the lesson loads in moments";
    ASSERT_NE(st->GetDanceSeq(), nullptr);
    EXPECT_EQ(st->GetDanceSeq()->GetSegmentCount(), testsupport::kTeachingLessonSegments);
    EXPECT_EQ(st->GetFrameCount(), size_t(testsupport::kTeachingFrames));
    EXPECT_EQ(st->GetShownFrame(), 0) << "lesson 0 greets with frame 0";
    // Built: 12 s over 5 measures of 4 beats.
    EXPECT_EQ(st->GetMsPerBeat(), 12000 / (5 * 4));
    // The step equals the margin of 50 ms, so this stops on a frame within the last 50 ms before
    // the limit, where the state must still wait. The next call takes it over the limit.
    Frames(st, [&] { return Clock() - built >= S::kLoadingShowMs - 50; }, 1000, 50);
    EXPECT_EQ(st->GetStage(), S::STAGE_WAIT_GREETING);
    // -1 means that no track has been played yet.
    EXPECT_EQ(st->GetLastTrack(), -1);
    Frames(st, [&] { return Clock() - built >= S::kLoadingShowMs; }, 10, 50);
    EXPECT_EQ(st->GetStage(), S::STAGE_GREETING);
    EXPECT_EQ(st->GetLastTrack(), 100);
}

TEST_F(CTeachingStateTest, PlayStartsTenSecondsAfterTheWorldWasBuilt)
{
    CStateTeaching* st = Enter(1, 1);
    ASSERT_TRUE(Frames(st, [st] { return st->GetStage() == S::STAGE_WAIT_GREETING; }, 200, 10));
    const uint32_t built = Clock();
    EXPECT_EQ(st->GetShownFrame(), 4);
    ASSERT_TRUE(Frames(st, [st] { return st->GetStage() == S::STAGE_WAIT_PLAY; }, 400, 50));
    EXPECT_EQ(st->GetLastTrack(), 103);
    // The clock is set, not stepped, to hit the limit exactly. The comparison is strict: at 10,000
    // ms the state still waits and one millisecond later it starts play.
    Clock() = built + S::kPlayDelayMs;
    st->MainStep(); // 10,000 ms: not yet more
    EXPECT_EQ(st->GetStage(), S::STAGE_WAIT_PLAY);
    Clock() += 1;
    st->MainStep();
    EXPECT_EQ(st->GetStage(), S::STAGE_PLAY_READY);
    EXPECT_EQ(st->GetShownFrame(), S::kPlayFrame);
    EXPECT_EQ(st->GetNoteTrack()->GetNote()->GetState(), CNewNote::PLAY_RUNNING);
}

TEST_F(CTeachingStateTest, TutorDancesEachSegmentWhileEveryJudgementHits)
{
    CStateTeaching* st = Enter(0, 0);
    ToPlaying(st);
    const CDanceSeq& seq = *st->GetDanceSeq();
    EXPECT_EQ(st->GetLastTimeValue(), seq.GetSegmentDuration(0));
    // One segment lasts its length in beats times the milliseconds per beat. Moving the clock by
    // this amount makes the next MainStep start the following segment.
    const uint32_t segment = st->GetSegmentTime();
    EXPECT_EQ(segment, seq.GetSegmentLength(0) * uint32_t(st->GetMsPerBeat()));
    for (uint32_t k = 1; k < seq.GetSegmentCount(); ++k) {
        // Classes 4 and 3 both count as hits, so the kept ratio stays at exactly 1 and each
        // segment is danced.
        Judge(st, 4, 1);
        Judge(st, 3, 1);
        Clock() += segment;
        st->MainStep();
        EXPECT_EQ(st->GetSegmentIndex(), k);
        EXPECT_EQ(st->GetLastTimeValue(), seq.GetSegmentDuration(k)) << "segment " << k;
        EXPECT_EQ(st->GetKeptRatio(), 1.0f);
    }
    // Two hits in each round, and one round for every segment but the first, which ToPlaying has
    // already started.
    EXPECT_EQ(st->GetDancer()->m_nCombo, 2 * (seq.GetSegmentCount() - 1));
}

TEST_F(CTeachingStateTest, TutorIdlesForGoodOnceAKeptRatioFellBelowOne)
{
    CStateTeaching* st = Enter(0, 0);
    ToPlaying(st);
    const CDanceSeq& seq = *st->GetDanceSeq();
    const uint32_t segment = st->GetSegmentTime();
    // This single judgement decides the test. Segments 1 and 2 are danced whatever the ratio, so
    // its effect is first seen at the segment after them.
    Judge(st, 2, 1); // one class-2 judgement before segment 1
    Clock() += segment;
    st->MainStep();
    EXPECT_EQ(st->GetLastTimeValue(), seq.GetSegmentDuration(1)) << "segment 1 is always danced";
    Judge(st, 4, 20);
    Clock() += segment;
    st->MainStep();
    EXPECT_EQ(st->GetLastTimeValue(), seq.GetSegmentDuration(2)) << "segment 2 is always danced";
    EXPECT_LT(st->GetKeptRatio(), 1.0f);
    // Even 220 hits against one class-2 judgement leave the ratio below 1, since the counters run
    // for the whole song.
    Judge(st, 4, 200);
    Clock() += segment;
    st->MainStep();
    EXPECT_EQ(st->GetLastTimeValue(), 0.0f) << "the counters never reset: the tutor stays idle";
    // 20 + 200: the class-2 judgement adds nothing to the combo.
    EXPECT_EQ(st->GetDancer()->m_nCombo, 220u);
    EXPECT_EQ(st->GetCounter(S::COUNT_GOOD), 1u);
}

struct SOutcomeCase {
    int lesson;
    uint8_t unlocked;
    int hits, misses;
    // True only when the lesson is passed and its number equals the unlocked count, which makes it
    // the newest one.
    bool report;     // 1013 goes out and the state waits for 1014
    int frame;       // shown once the reaction starts
    // In these tests the tracks go in threes from 100: 100 + 3n greets, 101 + 3n praises a pass
    // and 102 + 3n follows a failure. Lesson 3 passed gives 110, lesson 2 failed gives 108.
    int track;       // the reaction's spoken track
};

class TeachingOutcome : public CTeachingStateTest, public ::testing::WithParamInterface<SOutcomeCase> {};

TEST_P(TeachingOutcome, FramesTracksAndReportPerLessonAndOutcome)
{
    const SOutcomeCase& c = GetParam();
    CStateTeaching* st = Enter(c.lesson, c.unlocked);
    ToPlaying(st);
    // Drops whatever was sent on the way into play, so that only the messages of CheckPass are
    // counted below. The flags are kept in a list of their own and must be cleared with them.
    m_net->m_sent.clear();
    m_net->m_flags.clear();
    Judge(st, 4, c.hits);
    Judge(st, 1, c.misses);
    st->CheckPass();
    // Without hits > 0 the row with nothing judged would count as passed, since 0 >= 0 holds.
    EXPECT_EQ(st->IsPassed(), c.hits * 5 >= (c.hits + c.misses) * 4 && c.hits > 0);
    if (c.report) {
        const uint8_t body[] = {uint8_t(c.lesson + 1)};
        ASSERT_EQ(Sent(S::kMsgLessonPassed).size(), 1u);
        EXPECT_EQ(Sent(S::kMsgLessonPassed)[0], std::vector<uint8_t>(body, body + 1));
        EXPECT_EQ(SentFlags(S::kMsgLessonPassed), std::vector<int>{0});
        EXPECT_EQ(st->GetStage(), S::STAGE_PLAYING) << "waits for the server";
        st->MainStep();
        EXPECT_EQ(st->GetStage(), S::STAGE_PLAYING);
        // The answer carries no body, so the new count comes from the state's own lesson: lesson 3
        // raises it to 4.
        CMsg ack(S::kMsgLessonPassedAck);
        st->OnNetMsg(&ack);
        EXPECT_EQ(Options().GetLessonsDone(), uint8_t(c.lesson + 1));
    } else {
        EXPECT_TRUE(Sent(S::kMsgLessonPassed).empty());
        EXPECT_EQ(Options().GetLessonsDone(), c.unlocked);
    }
    // Both ways meet here. Without a report CheckPass starts the reaction itself; with one, only
    // the answer does. The spoken track follows in the next MainStep.
    EXPECT_EQ(st->GetStage(), S::STAGE_REACTION);
    EXPECT_EQ(st->GetShownFrame(), c.frame);
    st->MainStep();
    EXPECT_EQ(st->GetStage(), S::STAGE_REACTING);
    EXPECT_EQ(st->GetLastTrack(), c.track);
    // The reaction clip has ended (there is no clip here): the tutor idles, the state leaves.
    ASSERT_TRUE(Frames(st, [st] { return st->IsReturnRequested(); }, 100, 50));
    EXPECT_EQ(st->GetStage(), S::STAGE_LEAVING);
    EXPECT_EQ(m_fx->states->GetRequestedStateId(), 2);
}

// The first two rows differ only in the unlocked count, which alone decides whether a report goes
// out. The last row checks that a count of 255 is not pulled down to 4 by passing lesson 3.
INSTANTIATE_TEST_SUITE_P(Lessons, TeachingOutcome,
                         ::testing::Values(SOutcomeCase{0, 0, 8, 2, true, 2, 101},   // the newest lesson passed
                                           SOutcomeCase{0, 2, 8, 2, false, 2, 101},  // passed before: nothing sent
                                           SOutcomeCase{1, 1, 79, 21, false, 6, 105}, // 79 % fails
                                           SOutcomeCase{2, 2, 0, 0, false, 9, 108},  // nothing judged fails
                                           SOutcomeCase{3, 3, 10, 0, true, 11, 110},
                                           SOutcomeCase{3, 255, 10, 0, false, 11, 110}));

TEST_F(CTeachingStateTest, StrayAnswerMidSongOnlyRaisesTheCount)
{
    CStateTeaching* st = Enter(1, 0);
    ToPlaying(st);
    // Earlier steps may have logged warnings too, so only the increase counts.
    const unsigned before = Warnings();
    CMsg ack(S::kMsgLessonPassedAck);
    st->OnNetMsg(&ack);
    EXPECT_EQ(st->GetStage(), S::STAGE_PLAYING);
    EXPECT_EQ(Options().GetLessonsDone(), 2);
    EXPECT_GT(Warnings(), before);
    // A second answer for lesson 1 would give 2 again; the higher count has to win.
    Options().SetLessonsDone(3);
    st->OnNetMsg(&ack);
    EXPECT_EQ(Options().GetLessonsDone(), 3) << "never lowered";
    CMsg other(1012);
    st->OnNetMsg(&other);
    EXPECT_EQ(st->GetStage(), S::STAGE_PLAYING);
}

TEST_F(CTeachingStateTest, LeftInPlayReturnsToServerSelectionAfterTheFadeWithoutAResult)
{
    CStateTeaching* st = Enter(0, 0);
    ToPlaying(st);
    // Ten hits would be a pass, so the missing 1013 at the end shows that leaving skips the pass
    // test.
    Judge(st, 4, 10);
    m_net->m_sent.clear();
    const uint32_t clicked = Clock();
    m_fx->Click("left");
    // The target state is known at once, but the return itself is requested only when the fade is
    // over.
    EXPECT_EQ(st->GetNextState(), 2);
    ASSERT_TRUE(Frames(st, [st] { return st->IsReturnRequested(); }, 100, 50));
    EXPECT_GE(Clock() - clicked, S::kFadeMs);
    // The margin is two frames of 50 ms, as the fade can end between frames.
    EXPECT_LE(Clock() - clicked, S::kFadeMs + 100);
    EXPECT_EQ(m_fx->states->GetRequestedStateId(), 2);
    EXPECT_TRUE(Sent(S::kMsgLessonPassed).empty());
}

TEST_F(CTeachingStateTest, ALessonOutsideTheFourGoesBackToServerSelection)
{
    // Lessons run from 0 to 3, so 4 is the first number outside.
    CStateTeaching* st = Enter(4, 0);
    EXPECT_GT(Warnings(), 0u);
    st->MainStep();
    EXPECT_TRUE(st->IsReturnRequested());
    EXPECT_EQ(m_fx->states->GetRequestedStateId(), 2);
    EXPECT_EQ(st->GetDanceSeq(), nullptr);
    // Taken at face value, this answer would raise the count to 5. It has to stay at 0, because no
    // valid lesson is running.
    CMsg ack(S::kMsgLessonPassedAck);
    st->OnNetMsg(&ack);
    EXPECT_EQ(Options().GetLessonsDone(), 0);
}

TEST_F(CTeachingStateTest, ALessonWithoutItsDanceIdlesTheTutorWithoutDividing)
{
    // Must come before Enter, as the state reads the dance while it loads.
    std::filesystem::remove(Root() + "/Datas/Dance/wyxm2.dps");
    CStateTeaching* st = Enter(2, 0);
    ToPlaying(st);
    EXPECT_EQ(st->GetMsPerBeat(), 0);
    EXPECT_GT(Warnings(), 0u);
    // With 0 ms per beat a segment would have no length, so working out the segment from a minute
    // of play would divide by zero. The index has to stay at 0.
    Clock() += 60000;
    st->MainStep();
    EXPECT_EQ(st->GetSegmentIndex(), 0u);
}

TEST_F(CTeachingStateTest, SongPlayedToItsEndWithoutKeysFails)
{
    CStateTeaching* st = Enter(0, 0);
    ToPlaying(st);
    // 2000 frames of 50 ms allow 100 seconds for a song of 12, so running out of frames means the
    // song never ended.
    ASSERT_TRUE(Frames(st, [st] { return st->IsSongOver(); }, 2000, 50));
    EXPECT_FALSE(st->IsPassed());
    // Notes that scroll past without a key are judged as misses, so the counter reaches the
    // lesson's full number of notes.
    EXPECT_EQ(st->GetCounter(S::COUNT_MISS), testsupport::kTeachingLessonNotes);
    EXPECT_EQ(st->GetStage(), S::STAGE_REACTING) << "the reaction starts in the same frame";
    EXPECT_EQ(st->GetShownFrame(), S::FailedFrame(0));
    EXPECT_EQ(st->GetLastTrack(), 102);
}

} // namespace stateteachingtest
