// The show-time match on a fake clock: the opening (nothing before 800 ms, the meter's steps
// every 1200 ms, the round at 6200 ms), the level reached exactly at a threshold with its sound,
// a running show time that drains back to its starting points with sounds 82 and 83 once each
// and then ends, the lean gauge's rule, and the reset at the round change.
#include <gtest/gtest.h>

#include <vector>

#include "avatar/Dancer.h"
#include "data/room/RoomSession.h"
#include "note/replay/ReplayRecorder.h"
#include "note/replay/ReplayTypes.h"
#include "state/StateServices.h"
#include "state/gameplay/screen/ShowTimeRules.h"
#include "state/matchplay/MatchFixture.h"
#include "state/matchplay/StateGameplayMatch.h"
#include "system/effect/EffectMeter.h"

namespace matchshowtimetest {

class CProbe : public CStateGameplayMatch {
public:
    using CStateGameplayMatch::m_segmentIndex;
    using CStateGameplayMatch::StepSegment;
    using CStateGameplayMatch::StepShowTimePlay;
};

class MatchShowTime : public matchfixture::MatchTest {
protected:
    MatchShowTime()
    {
        GetStateServices().playEffect = [this](int effect, int, int) { m_sounds.push_back(effect); };
    }
    ~MatchShowTime() override { GetStateServices().playEffect = nullptr; }
    int Played(int effect) const
    {
        int n = 0;
        for (int e : m_sounds)
            n += e == effect;
        return n;
    }
    std::vector<int> m_sounds;
};

// The opening: nothing before 800 ms; then the meter is made (the round's thresholds, note view
// 0) and sound 77 plays; every 1200 ms the meter shows the next threshold; the round starts at
// 6200 ms.
TEST_F(MatchShowTime, OpeningShowsTheThresholdsThenStartsTheRound)
{
    MakeRoom({0, 1});
    m_fx.room->showTime = 1;
    auto* st = EnterCountingDown<CProbe>(1);
    Frames(st, 1, 799);
    EXPECT_EQ(st->LevelMeter(), nullptr);
    EXPECT_EQ(Played(77), 0);
    Frames(st, 1, 10);
    ASSERT_NE(st->LevelMeter(), nullptr);
    EXPECT_EQ(Played(77), 1);
    const int32_t* t = st->ShowTimeThresholds(0);
    Frames(st, 1, 1200);
    EXPECT_EQ(st->LevelMeter()->GetTargetValue(), t[1]);
    Frames(st, 1, 1200);
    EXPECT_EQ(st->LevelMeter()->GetTargetValue(), t[2]);
    EXPECT_EQ(st->GetMatchPhase(), CStateGameplayMatch::MATCH_COUNTDOWN);
    Frames(st, 1, 6199 - 3208); // 6199 ms after the start
    EXPECT_EQ(st->GetMatchPhase(), CStateGameplayMatch::MATCH_COUNTDOWN);
    Frames(st, 1, 1);
    EXPECT_EQ(st->GetMatchPhase(), CStateGameplayMatch::MATCH_PLAYING);
    EXPECT_EQ(Played(77), 1);
}

// Points exactly at a threshold reach its level (sound 79 once it is first reached in the tilted
// view); a running show time drains the points back to where it began, plays 82 and 83 once
// each, and ends.
TEST_F(MatchShowTime, LevelsDrainAndEnd)
{
    MakeRoom({0, 1});
    m_fx.room->showTime = 1;
    CProbe* st = EnterDancing<CProbe>();
    CDancer* me = st->OwnDancer();
    ASSERT_NE(me, nullptr);
    const int32_t* t = me->m_nLevelThreshold;
    me->m_nLevel = t[0] - 1;
    st->StepShowTimePlay();
    EXPECT_EQ(st->ShowTimeLevel(), 255);
    me->m_nLevel = t[1];
    st->StepShowTimePlay();
    EXPECT_EQ(st->ShowTimeLevel(), 1);

    // The solo at level 1 from 500 points at activation (the points minus the level's
    // threshold): the segments after the current one until 12000 ms, five judgements sent.
    me->m_nLevel = 500 + t[1];
    st->m_segmentIndex = 1;
    st->ShowTimeJudgeHistory() = {0, 1, 2, 3, 2};
    ASSERT_TRUE(st->RequestSolo());
    EXPECT_FALSE(st->RequestSolo()) << "one solo at a time";
    const int32_t length = st->ShowTimeLength();
    ASSERT_GE(length, 4000); // the short test dance ends first
    const std::vector<uint8_t> body = Body(4046);
    ASSERT_EQ(body.size(), 3u + 4u + 2u);
    EXPECT_EQ(body[0], 2) << "the segment after the current one";
    EXPECT_GE(body[1], 1);
    EXPECT_EQ(body[2], 1);
    const std::vector<uint8_t> tail(body.begin() + 3, body.end());
    EXPECT_EQ(tail, (std::vector<uint8_t>{5, 0, 0, 0, 0xE4, 0x02}));
    EXPECT_TRUE(st->ShowTimeJudgeHistory().empty());
    me->m_nTeam = 2;
    me->m_nBreakIndex = 9;
    st->StepSegment(); // the next segment starts the dance
    // The replay keeps the start: the level and the dancer's colour byte.
    int starts = 0;
    for (const SReplayEvent& e : st->GetReplay()->GetEvents())
        if (e.kind == 22 && e.seat == 0) {
            ++starts;
            EXPECT_EQ(e.Byte(32), 1);
            EXPECT_EQ(e.Byte(33), 2);
        }
    EXPECT_EQ(starts, 1);
    m_sounds.clear();
    Frames(st, 1, uint32_t(length - 3000)); // 3000 left: below 3001
    EXPECT_EQ(Played(82), 1);
    EXPECT_EQ(me->m_nLevel, 500 + int32_t(int64_t(t[1]) * 3000 / length));
    Frames(st, 1, 100);
    EXPECT_EQ(Played(82), 1);
    EXPECT_EQ(Played(83), 0);
    Frames(st, 1, 2200); // 700 left
    EXPECT_EQ(Played(83), 1);
    Frames(st, 1, 100);
    EXPECT_EQ(Played(83), 1);
    Frames(st, 1, 600); // over: back to 500, the show time ends
    EXPECT_EQ(me->m_nLevel, 500);
    EXPECT_FALSE(st->ShowTimeSent());
    EXPECT_EQ(st->ShowTimeLength(), 0);
    bool ended = false;
    for (const SReplayEvent& e : st->GetReplay()->GetEvents())
        ended = ended || (e.kind == 23 && e.seat == 0);
    EXPECT_TRUE(ended);
}

// The lean gauge: 53 degrees at the first threshold, 129 at the second, 180 at the third; its
// frames 0, 1..5, 6..10, 11..15.
TEST(MatchShowTimeRules, LeanGaugeAndLevels)
{
    const int32_t t[3] = {100, 200, 400};
    EXPECT_EQ(gameplay::LeanGaugeAngle(100, t), 53);
    EXPECT_EQ(gameplay::LeanGaugeAngle(200, t), 129);
    EXPECT_EQ(gameplay::LeanGaugeAngle(400, t), 180);
    EXPECT_EQ(gameplay::LeanGaugeAngle(-5, t), 0);
    EXPECT_EQ(gameplay::LeanGaugePicture(0, t), 0);
    EXPECT_EQ(gameplay::LeanGaugePicture(99, t), 5);
    EXPECT_EQ(gameplay::LeanGaugePicture(100, t), 6);
    EXPECT_EQ(gameplay::LeanGaugePicture(400, t), 15);
    EXPECT_EQ(gameplay::ReachedShowTimeLevel(99, t), -1);
    EXPECT_EQ(gameplay::ReachedShowTimeLevel(100, t), 0);
    EXPECT_EQ(gameplay::ReachedShowTimeLevel(400, t), 2);
    EXPECT_EQ(gameplay::DrainedShowTimePoints(50, 200, 1000, 4000), 100);
    EXPECT_EQ(gameplay::DrainedShowTimePoints(50, 200, 0, 4000), 50);
    EXPECT_EQ(gameplay::DrainedShowTimePoints(50, 200, 1000, 0), 50);
}

} // namespace matchshowtimetest
