// The server list from 1003 bodies written out by hand: channels at the index of their id with
// placeholders for gaps, repeated channels kept behind the first, servers above 6 dropped, a body
// cut short or a channel id above the limit dropped, names cut to their fields, safe getters.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "data/ServerList.h"
#include "net/Msg.h"
#include "platform/Settings.h"

namespace {

// u16 server, u16 channel, str name, i32 capacity, i32 players, i32 rate, i32 unused.
std::vector<uint8_t> Record(uint16_t server, uint16_t channel, const std::string& name, int32_t cap, int32_t players,
                            int32_t rate)
{
    std::vector<uint8_t> b = {uint8_t(server), uint8_t(server >> 8), uint8_t(channel), uint8_t(channel >> 8),
                              uint8_t(name.size()), uint8_t(name.size() >> 8)};
    b.insert(b.end(), name.begin(), name.end());
    for (int32_t v : {cap, players, rate, 0})
        for (int k = 0; k < 4; ++k)
            b.push_back(uint8_t(uint32_t(v) >> (8 * k)));
    return b;
}

CMsg List(int32_t count, uint8_t flag, const std::vector<std::vector<uint8_t>>& records, const std::string& region)
{
    std::vector<uint8_t> b = {uint8_t(count), uint8_t(count >> 8), uint8_t(count >> 16), uint8_t(count >> 24), flag};
    for (const auto& r : records)
        b.insert(b.end(), r.begin(), r.end());
    b.push_back(uint8_t(region.size()));
    b.push_back(uint8_t(region.size() >> 8));
    b.insert(b.end(), region.begin(), region.end());
    return CMsg(1003, b.data(), b.size());
}

TEST(ServerList, StartsWithSixEmptyServers)
{
    CServerList list;
    EXPECT_EQ(CServerList::Get(), &list);
    ASSERT_EQ(list.GetServerCount(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(list.GetServerId(i), i);
        EXPECT_EQ(list.GetChannelCount(i), 0);
    }
    list.SetServerName(6, "x");
    EXPECT_EQ(list.GetServerName(6), "");
    EXPECT_EQ(list.GetServerCount(), 6);
}

TEST(ServerList, ChannelsSitAtTheirIds)
{
    CServerList list;
    CMsg msg = List(4, 0,
                    {Record(0, 0, "a", 100, 1, 1), Record(0, 1, "b", 100, 2, 2), Record(0, 2, "c", 100, 3, 1),
                     Record(1, 3, "d", 50, 4, 1)},
                    "华东一区");
    EXPECT_EQ(list.ReadFromMsg(msg), 0);
    ASSERT_EQ(list.GetChannelCount(0), 3);
    EXPECT_EQ(list.GetChannelName(0, 1), "b");
    EXPECT_TRUE(list.IsChannelOpen(0, 2));
    ASSERT_EQ(list.GetChannelCount(1), 4);
    for (int i = 0; i < 3; ++i) {
        const CChannelInfo* gap = list.GetChannel(1, i);
        EXPECT_EQ(gap->channelId, i);
        EXPECT_EQ(gap->open, 0);
        EXPECT_STREQ(gap->name, "d");
        EXPECT_EQ(gap->capacity, 50);
        EXPECT_FALSE(list.IsChannelOpen(1, uint16_t(i)));
    }
    EXPECT_TRUE(list.IsChannelOpen(1, 3));
    EXPECT_FALSE(list.IsChannelOpen(1, 9));
    EXPECT_STREQ(list.GetRegion(), "华东一区");

    // The same again without clearing: copies behind the first ones.
    msg.Clear();
    list.ReadFromMsg(msg);
    EXPECT_EQ(list.GetChannelCount(0), 6);
    EXPECT_EQ(list.GetChannelId(0, 3), 0);
    list.ClearChannels();
    EXPECT_EQ(list.GetChannelCount(0), 0);
}

TEST(ServerList, ServersAboveSixAreDroppedSixIsMade)
{
    CServerList list;
    CMsg msg = List(2, 1, {Record(7, 0, "x", 1, 0, 1), Record(6, 1, "y", 1, 0, 1)}, "");
    EXPECT_EQ(list.ReadFromMsg(msg), 1);
    ASSERT_EQ(list.GetServerCount(), 7);
    EXPECT_EQ(list.GetServerId(6), 6);
    EXPECT_EQ(list.GetChannelCount(6), 2);
    EXPECT_EQ(list.FindServer(7), nullptr);
    list.SetServerName(6, "六");
    EXPECT_EQ(list.GetServerName(6), "六");
}

TEST(ServerList, BadInputIsBounded)
{
    plat::GetSettings().SetInt("login.maxChannelId", 999);
    CServerList list;
    // A count of a million with one record: reading stops at the body's end.
    CMsg msg = List(1000000, 0, {Record(0, 0, "a", 1, 0, 1)}, "");
    list.ReadFromMsg(msg);
    EXPECT_EQ(list.GetChannelCount(0), 1);
    // A channel id above the limit makes no placeholders.
    CMsg far = List(1, 0, {Record(0, 60000, "far", 1, 0, 1)}, "");
    list.ReadFromMsg(far);
    EXPECT_EQ(list.GetChannelCount(0), 1);
    // A record cut inside its numbers is not kept.
    std::vector<uint8_t> cut = Record(2, 0, "c", 1, 0, 1);
    cut.resize(cut.size() - 10);
    CMsg shortMsg = List(1, 0, {cut}, "");
    list.ReadFromMsg(shortMsg);
    EXPECT_EQ(list.GetChannelCount(2), 0);
    // Names longer than their fields are cut, never inside a double-byte character.
    std::string longName = "a" + std::string(20, '\xB0'); // 1 + 10 GBK characters
    CMsg names = List(1, 0, {Record(3, 0, longName, 1, 0, 1)}, std::string(300, 'r'));
    list.ReadFromMsg(names);
    EXPECT_EQ(list.GetChannelName(3, 0), "a" + std::string(18, '\xB0'));
    EXPECT_EQ(std::strlen(list.GetRegion()), 159u);
    // Getters out of range.
    EXPECT_EQ(list.GetChannelCount(-1), 0);
    EXPECT_EQ(list.GetChannelId(0, 5), 0);
    EXPECT_EQ(list.GetChannelName(9, 0), "");
    EXPECT_EQ(list.GetServerId(99), 0);
    EXPECT_EQ(list.GetChannel(0, -1), nullptr);
}

} // namespace
