#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/input/EventTimeMap.h"

namespace event_time_map_test {

using plat::input::EventTimeMap;

namespace {
// A source clock `offset` ms behind the input clock: its event at `serverTime` happened at
// input time serverTime + offset and is read `latency` ms later.
struct SSource {
    EventTimeMap map;
    uint32_t offset;
    std::vector<std::string> reports;

    explicit SSource(uint32_t o) : offset(o)
    {
        map.SetReport([this](const char* text) { reports.emplace_back(text); });
    }
    uint32_t Happened(uint32_t serverTime) const { return serverTime + offset; }
    // A sample read `latency` ms after the event, then the stamp of an event read as late.
    uint32_t Event(uint32_t serverTime, uint32_t latency)
    {
        map.Observe(serverTime, Happened(serverTime) + latency);
        return map.Map(serverTime, Happened(serverTime) + latency);
    }
};
} // namespace

TEST(EventTimeMap, WithoutSamplesTheArrivalIsTheStamp)
{
    EventTimeMap map;
    uint32_t offset = 0;
    EXPECT_FALSE(map.Offset(offset));
    EXPECT_EQ(map.Map(123456, 777), 777u);
}

TEST(EventTimeMap, ArrivalJitterLeavesTheSmallestLatency)
{
    // Reads late by 0..40 ms (a frame loop, a busy thread): the stamps keep the press moments
    // to within the best latency seen, however late each event itself was read.
    SSource src(5000000);
    std::mt19937 rng(7);
    std::uniform_int_distribution<uint32_t> latency(2, 40);
    uint32_t server = 1000;
    for (int i = 0; i < 6; ++i, server += 97)
        src.Event(server, latency(rng));
    src.Event(server, 0); // one prompt read
    for (int i = 0; i < 8; ++i) {
        server += 61;
        const uint32_t late = latency(rng);
        EXPECT_EQ(src.Event(server, late), src.Happened(server)) << "read " << late << " ms late";
    }
    uint32_t offset = 0;
    ASSERT_TRUE(src.map.Offset(offset));
    EXPECT_EQ(offset, src.offset);
    // Never after the read: an estimate still too high is cut at the arrival.
    SSource fresh(100);
    fresh.Event(50, 30);
    EXPECT_EQ(fresh.map.Map(60, 165), 165u);
    EXPECT_TRUE(src.reports.empty());
}

TEST(EventTimeMap, OldSamplesAreForgottenSoTheOffsetFollowsTheClocks)
{
    // A prompt read, then only reads 12 ms late for longer than the window: the estimate rises
    // to what the recent samples say instead of keeping a minimum the clocks no longer agree on.
    SSource src(300);
    src.Event(0, 0);
    uint32_t server = 0;
    for (int i = 0; i < 8; ++i) {
        server += EventTimeMap::kWindowMs / 4;
        src.Event(server, 12);
    }
    uint32_t offset = 0;
    src.map.Offset(offset);
    EXPECT_EQ(offset, src.offset + 12);
    // And only the latest samples count, however quickly they come.
    SSource quick(300);
    quick.Event(0, 0);
    for (int i = 1; i <= EventTimeMap::kSamples; ++i)
        quick.Event(static_cast<uint32_t>(i), 3);
    quick.map.Offset(offset);
    EXPECT_EQ(offset, quick.offset + 3);
}

TEST(EventTimeMap, AClockStepIsTakenAtArrivalAndLoggedOnceThenFollowed)
{
    struct Case {
        const char* name;
        int32_t step; // the source's clock jumps by this much
    } cases[] = {{"back 10 s", -10000}, {"ahead 10 s", 10000}, {"ahead a day", 86400000}};
    for (const Case& c : cases) {
        SSource src(1000);
        uint32_t server = 20000;
        for (int i = 0; i < 4; ++i, server += 100)
            src.Event(server, 1);
        // The clock steps: events now carry times `step` away from before.
        src.offset -= static_cast<uint32_t>(c.step);
        server += static_cast<uint32_t>(c.step);
        const uint32_t arrival = src.Happened(server) + 1;
        EXPECT_EQ(src.Event(server, 1), arrival) << c.name << ": the first one at its arrival";
        server += 100;
        EXPECT_EQ(src.Event(server, 1), src.Happened(server) + 1) << c.name << ": confirmed, followed";
        server += 100;
        EXPECT_EQ(src.Event(server, 0), src.Happened(server)) << c.name;
        EXPECT_EQ(src.reports.size(), 1u) << c.name;
    }
    // A single wild time is not believed: it is taken at its arrival, the estimate stays.
    SSource src(1000);
    src.Event(500, 0);
    const uint32_t arrival = src.Happened(550) + 2;
    src.map.Observe(0x12345678u, arrival);
    EXPECT_EQ(src.map.Map(0x12345678u, arrival), arrival);
    EXPECT_EQ(src.Event(600, 5), src.Happened(600));
    EXPECT_EQ(src.reports.size(), 1u);
}

TEST(EventTimeMap, ASourceTimeWrappingPast32BitsMapsOnWithoutASeam)
{
    // The X server's time wraps after 49.7 days; so does ours, at another moment. Both are taken
    // modulo 2^32, so the wrap is no jump at all.
    for (uint32_t offset : {3000u, 0u - 3000u}) {
        SSource src(offset);
        uint32_t server = 0xFFFFFF00u;
        std::vector<uint32_t> stamps;
        for (int i = 0; i < 8; ++i, server += 64)
            stamps.push_back(src.Event(server, i == 0 ? 0 : 4));
        for (size_t i = 1; i < stamps.size(); ++i)
            EXPECT_EQ(stamps[i] - stamps[i - 1], 64u) << "offset " << offset << " event " << i;
        EXPECT_EQ(stamps.back(), src.Happened(server - 64));
        EXPECT_TRUE(src.reports.empty());
    }
}

} // namespace event_time_map_test
