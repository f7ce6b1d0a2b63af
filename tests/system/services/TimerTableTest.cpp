#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/clock/TimeSource.h"
#include "system/services/TimerTable.h"

namespace {
struct NamedKey : CTimerKey {
    NamedKey(int v, int* deleted) : value(v), deletedCount(deleted) {}
    ~NamedKey() override { ++*deletedCount; }
    int value;
    int* deletedCount;
};

bool ByValue(const CTimerKey* a, const CTimerKey* b)
{
    auto va = a ? static_cast<const NamedKey*>(a)->value : -1;
    auto vb = b ? static_cast<const NamedKey*>(b)->value : -1;
    return va < vb;
}
} // namespace

TEST(TimerTable, DefaultCountdownRemainingElapsedAndRebase)
{
    plat::clock::FakeTimeSource clock(5000);
    CTimerTable t(&clock);
    EXPECT_EQ(CTimerTable::Get(), &t);
    t.CreateGroup(7);
    t.SetCountdown(7, 60);
    clock.Advance(10000);
    EXPECT_EQ(t.GetRemainingDefault(7), 50u);
    EXPECT_EQ(t.GetElapsed(7), 10u);
    t.ResetGroup(7);
    EXPECT_EQ(t.GetRemainingDefault(7), 50u);
    EXPECT_EQ(t.GetElapsed(7), 0u);
    t.CreateGroup(7); // an existing group is rebased too
    EXPECT_EQ(t.GetRemainingDefault(7), 50u);
    // An id without a group does nothing and gives 0.
    EXPECT_FALSE(t.HasGroup(8));
    t.SetCountdown(8, 5);
    EXPECT_EQ(t.GetRemainingDefault(8), 0u);
    EXPECT_EQ(t.GetElapsed(8), 0u);
    EXPECT_EQ(t.GetRemaining(7, reinterpret_cast<CTimerKey*>(16)), 0u);
}

TEST(TimerTable, CountdownsFireOnceInKeyOrderAndAreDropped)
{
    plat::clock::FakeTimeSource clock(100);
    int deleted = 0;
    std::vector<std::string> fired;
    {
        CTimerTable t(&clock);
        t.CreateGroupWithCompare(1, ByValue);
        t.CreateGroup(2);
        t.AddListener(1, [&](CTimerKey* k) { fired.push_back("1:" + std::to_string(k ? static_cast<NamedKey*>(k)->value : 0)); });
        t.AddListener(1, [&](CTimerKey*) { fired.push_back("second listener"); });
        t.AddListener(2, [&](CTimerKey* k) { fired.push_back(k ? "2:key" : "2:default"); });
        t.AddCountdown(1, new NamedKey(9, &deleted), 2);
        t.AddCountdown(1, new NamedKey(3, &deleted), 2);
        t.AddCountdown(1, new NamedKey(5, &deleted), 4);
        t.SetCountdown(2, 1);
        clock.Advance(1999);
        t.TickAll();
        EXPECT_EQ(fired, (std::vector<std::string>{"2:default"}));
        clock.Advance(1);
        t.TickAll();
        EXPECT_EQ(fired, (std::vector<std::string>{"2:default", "1:3", "second listener", "1:9", "second listener"}));
        EXPECT_EQ(deleted, 2);
        EXPECT_EQ(t.GetCountdownCount(1), 1u);
        EXPECT_EQ(t.GetCountdownCount(2), 0u);
        t.TickAll(); // nothing fires twice
        EXPECT_EQ(fired.size(), 5u);
        // Removing a group with the keep flag keeps it while a countdown is pending.
        t.RemoveGroup(1, true);
        EXPECT_TRUE(t.HasGroup(1));
        t.RemoveGroup(2, true);
        EXPECT_FALSE(t.HasGroup(2));
    } // the pending key 5 goes with the table
    EXPECT_EQ(deleted, 3);
}

TEST(TimerTable, ShortenRemoveAndListenersThatChangeTheTable)
{
    plat::clock::FakeTimeSource clock(0);
    int deleted = 0; // outlives the table, whose destructor deletes the keys that count here
    CTimerTable t(&clock);
    t.CreateGroup(3);
    NamedKey* k = new NamedKey(1, &deleted);
    t.AddCountdown(3, k, 3);
    t.ShortenCountdown(3, 5, k); // 3,000 ms shortened by 5 s: 0
    EXPECT_EQ(t.GetRemaining(3, k), 0u);
    t.AddCountdown(3, new NamedKey(2, &deleted), 10);
    t.ShortenCountdown(3, 4, nullptr); // no default countdown: nothing
    t.RemoveCountdown(3, k);
    EXPECT_EQ(deleted, 1);
    t.SetCountdown(3, 1);
    t.RemoveDefaultCountdown(3);
    EXPECT_EQ(t.GetCountdownCount(3), 1u);
    // A listener that removes its own group while countdowns are due.
    t.CreateGroup(4);
    t.AddCountdown(4, new NamedKey(7, &deleted), 0);
    t.AddCountdown(4, new NamedKey(8, &deleted), 0);
    int calls = 0;
    t.AddListener(4, [&](CTimerKey*) {
        ++calls;
        t.RemoveGroup(4, false);
    });
    t.TickAll();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(t.HasGroup(4));
    EXPECT_EQ(deleted, 3);
    t.AddCountdown(99, new NamedKey(0, &deleted), 1); // no group: the key is not kept
    EXPECT_EQ(deleted, 4);
}

TEST(TimerTable, FormatDuration)
{
    struct Case { uint32_t seconds; const char* text; };
    const Case cases[] = {
        {0, "00:00:00"}, {59, "00:00:59"}, {3725, "01:02:05"}, {359999, "99:59:59"},
        {360000, "100:00:00"}, {3600000, "1000:00:00"}, {0xFFFFFFFFu, "1193046:28:15"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatDuration(c.seconds), c.text) << c.seconds;
}
