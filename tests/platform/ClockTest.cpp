/*
 * Checks the frame clock and the server-synchronised timer against a fake time source that moves
 * only when told to, so the expected times are exact. Both hold their value between steps: the
 * clock moves with Tick or SetTime, the timer with Update or a server sample.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/clock/LocalTime.h"
#include "platform/clock/NormalTimer.h"
#include "platform/clock/TimeSource.h"

using plat::clock::FakeTimeSource;

TEST(LocalTime, TickAdvancesByRealTimeAndKeepsFrameLength)
{
    FakeTimeSource source(1000);
    std::unique_ptr<ILocalTime> clock(CreateLocalTime(&source));
    EXPECT_EQ(clock->GetTime(), 1000u);
    source.Advance(16);
    EXPECT_EQ(clock->GetTime(), 1000u) << "the time only moves with a tick";
    clock->Tick();
    EXPECT_EQ(clock->GetTime(), 1016u);
    EXPECT_EQ(clock->GetFrameTime(), 16u);
    source.Advance(33);
    clock->Tick();
    EXPECT_EQ(clock->GetTime(), 1049u);
    EXPECT_EQ(clock->GetFrameTime(), 33u);
}

TEST(LocalTime, IsElapsedTable)
{
    struct Case {
        uint32_t now, last, interval;
        bool reset, expected;
        uint32_t lastAfter;
    };
    // Elapsed means now - last >= interval in unsigned 32-bit arithmetic. Across the wrap, 5 -
    // 0xFFFFFFF0 is 21, which satisfies 20 but not 22. The stamp moves to now only when the
    // interval has passed and a reset was asked for.
    const Case cases[] = {
        {1000, 900, 100, true, true, 1000},       // exactly the interval
        {1000, 901, 100, true, false, 901},       // one short
        {1000, 0, 60000, true, false, 0},
        {61000, 1000, 60000, true, true, 61000},
        {61000, 1000, 60000, false, true, 1000},  // no reset keeps the stamp
        {5, 0xFFFFFFF0u, 20, true, true, 5},      // across the wrap
        {5, 0xFFFFFFF0u, 22, true, false, 0xFFFFFFF0u},
    };
    for (const Case& c : cases) {
        FakeTimeSource source(c.now);
        std::unique_ptr<ILocalTime> clock(CreateLocalTime(&source));
        uint32_t last = c.last;
        EXPECT_EQ(clock->IsElapsed(&last, c.interval, c.reset), c.expected) << c.now << " " << c.last;
        EXPECT_EQ(last, c.lastAfter);
    }
    FakeTimeSource source(10);
    std::unique_ptr<ILocalTime> clock(CreateLocalTime(&source));
    // A null stamp gives false, even with an interval of 0 that would otherwise have passed.
    EXPECT_FALSE(clock->IsElapsed(nullptr, 0, true));
}

TEST(LocalTime, SetTimeWhileRecordingThenTickAddsOneFrame)
{
    FakeTimeSource source(0);
    std::unique_ptr<ILocalTime> clock(CreateLocalTime(&source));
    for (int i = 0; i < 3; ++i) {
        source.Advance(200); // a slow frame while recording
        // Recording sets the time by fixed steps of 50 while 200 pass in reality. SetTime must
        // also take the source's present time as the new base, or the Tick below would add the
        // skipped time to its 10.
        clock->SetTime(clock->GetTime() + 50);
        clock->SetFrameTime(50);
    }
    EXPECT_EQ(clock->GetTime(), 150u);
    EXPECT_EQ(clock->GetFrameTime(), 50u);
    source.Advance(10);
    clock->Tick();
    EXPECT_EQ(clock->GetTime(), 160u);
    EXPECT_EQ(clock->GetFrameTime(), 10u);
}

TEST(LocalTime, SteadySourceIsMonotonic)
{
    std::unique_ptr<ILocalTime> clock(CreateLocalTime());
    uint32_t a = clock->GetTime();
    clock->Tick();
    EXPECT_GE(clock->GetTime() - a, 0u);
    // An unsigned difference below half the range means that the clock did not step back.
    EXPECT_LT(clock->GetTime() - a, 0x80000000u);
}

TEST(NormalTimer, StartsAtGivenTimeAndFollowsRealTime)
{
    FakeTimeSource source(5000);
    std::unique_ptr<INormalTimer> timer(CreateNormalTimer(&source));
    // Before Start the timer reads 0, whatever the source says.
    EXPECT_EQ(timer->GetTime(), 0u);
    timer->Start(0, 0);
    source.Advance(40);
    EXPECT_EQ(timer->GetTime(), 0u);
    timer->Update();
    EXPECT_EQ(timer->GetTime(), 40u);
}

TEST(NormalTimer, SamplesPullForwardAtOnceAndNeverBackwards)
{
    FakeTimeSource source(0);
    std::unique_ptr<INormalTimer> timer(CreateNormalTimer(&source));
    timer->Start(0, 0);
    source.Advance(100);
    timer->Update();
    // Server is ahead: 1000 + 20 delay.
    EXPECT_EQ(timer->CheckTimeSample(1000, 20), 920);
    EXPECT_EQ(timer->GetTime(), 1020u);
    // Server is behind by 300: the time holds until real time has caught up.
    EXPECT_EQ(timer->CheckTimeSample(720, -5), -300);
    EXPECT_EQ(timer->GetTime(), 1020u);
    source.Advance(200);
    timer->Update();
    EXPECT_EQ(timer->GetTime(), 1020u);
    source.Advance(150);
    timer->Update();
    EXPECT_EQ(timer->GetTime(), 1070u);
}

TEST(NormalTimer, AfterAChannelEntryTheNextSampleMayGoBack)
{
    FakeTimeSource source(0);
    std::unique_ptr<INormalTimer> timer(CreateNormalTimer(&source));
    timer->Start(0, 0);
    timer->CheckTimeSample(50000, 0);
    // Entering a channel lets one sample set the time backwards, here from 50000 to 1000.
    // ResetSync below gives the same permission again.
    timer->OnChannelEntered();
    EXPECT_EQ(timer->CheckTimeSample(1000, 0), -49000);
    EXPECT_EQ(timer->GetTime(), 1000u);
    // Only the first sample: the next one behind holds again.
    EXPECT_EQ(timer->CheckTimeSample(900, 0), -100);
    EXPECT_EQ(timer->GetTime(), 1000u);
    timer->ResetSync();
    timer->CheckTimeSample(900, 0);
    EXPECT_EQ(timer->GetTime(), 900u);
}
