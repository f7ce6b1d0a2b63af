// The lobby's room store without a screen: the wire entry against bytes written by hand, the
// order of the views, copies against references, the page clamp, the quick-join criteria and
// the mode names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/Msg.h"
#include "state/lobby/LobbyRooms.h"
#include "system/options/GameOption.h"

namespace lobbyrooms_test {

using Bytes = std::vector<uint8_t>;

SLobbyRoom Room(uint8_t number, uint8_t state, uint8_t kind = 0, int32_t ranking = 0)
{
    SLobbyRoom r;
    r.number = number;
    r.state = state;
    r.kind = kind;
    r.ranking = ranking;
    r.maxPlayers = 6;
    return r;
}

std::vector<int> WaitingNumbers(const CLobbyRoomStore& store)
{
    std::vector<int> out;
    for (size_t i = 0; i < store.WaitingCount(); ++i)
        out.push_back(store.WaitingAt(i)->number);
    return out;
}

TEST(LobbyRooms, EntryIsReadInItsWireOrder)
{
    // number 7, state 1, name "ab", kind 2, ranking 0x01020304, password 1, keyboard 1,
    // special 3, game mode 4, key style 5, players 3, male 1, maximum 6, song 0x0a0b0c0d,
    // level 2.
    const Bytes body = {7, 1, 2, 0, 'a', 'b', 2, 4, 3, 2, 1, 1, 1, 3, 4, 5, 3, 1, 6, 0x0d, 0x0c, 0x0b, 0x0a, 2};
    CMsg msg(2006, body.data(), body.size());
    SLobbyRoom r;
    ASSERT_TRUE(CLobbyRoomStore::ReadEntry(msg, r));
    EXPECT_EQ(r.number, 7);
    EXPECT_EQ(r.state, 1);
    EXPECT_STREQ(r.name, "ab");
    EXPECT_EQ(r.kind, 2);
    EXPECT_EQ(r.ranking, 0x01020304);
    EXPECT_EQ(r.password, 1);
    EXPECT_EQ(r.keyboard, 1);
    EXPECT_EQ(r.specialMode, 3);
    EXPECT_EQ(r.gameMode, 4);
    EXPECT_EQ(r.keyStyle, 5);
    EXPECT_EQ(r.players, 3);
    EXPECT_EQ(r.malePlayers, 1);
    EXPECT_EQ(r.maxPlayers, 6);
    EXPECT_EQ(r.songValue, 0x0a0b0c0d);
    EXPECT_EQ(r.level, 2);
    EXPECT_EQ(msg.GetRemaining(), 0u);
}

TEST(LobbyRooms, LongNamesAreCutAtACharacter)
{
    // 23 ASCII bytes and then a double-byte character: the cut may not split it.
    std::string name(23, 'x');
    name += "\xb0\xa1\xb0\xa1";
    CMsg msg(2006);
    msg.Write(uint8_t(1)).Write(uint8_t(1)).WriteString(name);
    for (int i = 0; i < 17; ++i)
        msg.Write(uint8_t(0));
    SLobbyRoom r;
    CLobbyRoomStore::ReadEntry(msg, r);
    EXPECT_EQ(std::string(r.name), std::string(23, 'x'));
    // A cut entry reports the error.
    CMsg cut(2006);
    cut.Write(uint8_t(1)).Write(uint8_t(1));
    EXPECT_FALSE(CLobbyRoomStore::ReadEntry(cut, r));
}

TEST(LobbyRooms, StoreHoldsTwoHundredNumberedRecords)
{
    CLobbyRoomStore store;
    ASSERT_EQ(store.Records().size(), 200u);
    for (int i = 0; i < 200; ++i)
        EXPECT_EQ(store.Records()[size_t(i)].number, i);
    EXPECT_EQ(store.Find(200), nullptr);
    EXPECT_EQ(store.Find(-1), nullptr);
    EXPECT_FALSE(store.Replace(Room(200, 1)));
    EXPECT_FALSE(store.Replace(Room(255, 1)));
}

TEST(LobbyRooms, DiamondRoomsComeFirstByRanking)
{
    CLobbyRoomStore store;
    for (const SLobbyRoom& r : {Room(9, 1), Room(3, 1), Room(20, 1, 2, 5), Room(15, 2), Room(30, 1, 2, 9), Room(4, 1, 6),
                                Room(40, 1, 2, 9)})
        store.Replace(r);
    store.Rebuild();
    // Diamonds 9, 9 (stable: 30 before 40), 5; then by number.
    EXPECT_EQ(WaitingNumbers(store), (std::vector<int>{30, 40, 20, 3, 4, 9}));
    std::vector<int> all;
    for (size_t i = 0; i < store.AllCount(); ++i)
        all.push_back(store.AllAt(i)->number);
    EXPECT_EQ(all, (std::vector<int>{30, 40, 20, 3, 4, 9, 15}));
}

TEST(LobbyRooms, AllViewCopiesWaitingViewRefers)
{
    CLobbyRoomStore store;
    store.Replace(Room(5, 1));
    store.Rebuild();
    store.Find(5)->players = 4; // 2009 changes the stored record
    EXPECT_EQ(store.WaitingAt(0)->players, 4);
    EXPECT_EQ(store.AllAt(0)->players, 0);
    store.Rebuild();
    EXPECT_EQ(store.AllAt(0)->players, 4);
    store.RemoveFromViews(5);
    EXPECT_EQ(store.AllCount(), 0u);
    EXPECT_EQ(store.WaitingCount(), 0u);
}

TEST(LobbyRooms, PageStartIsClamped)
{
    const struct {
        int first, count, start;
    } cases[] = {{0, 0, 0}, {3, 0, 0}, {5, 7, 1}, {1, 7, 1}, {0, 7, 0}, {-4, 20, 0}, {14, 20, 14}, {15, 20, 14}, {2, 6, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(CLobbyRoomStore::ClampPageStart(c.first, c.count), c.start) << c.first << " of " << c.count;
}

TEST(LobbyRooms, QuickJoinCriteria)
{
    CLobbyRoomStore store;
    SLobbyRoom full = Room(1, 1);
    full.players = 6;
    SLobbyRoom locked = Room(2, 1);
    locked.password = 1;
    SLobbyRoom sky = Room(3, 1);
    sky.specialMode = 1;
    sky.gameMode = 2;
    SLobbyRoom skyFull = Room(4, 1);
    skyFull.specialMode = 1;
    skyFull.players = 6;
    SLobbyRoom normal = Room(5, 1);
    normal.gameMode = 1;
    normal.keyStyle = 2;
    for (const SLobbyRoom& r : {full, locked, sky, skyFull, normal})
        store.Replace(r);
    store.Rebuild();
    const struct {
        uint8_t style, mode, second;
        int room; // -1: none
    } cases[] = {
        {1, 253, 0, 3},  // any special-mode-1 room at once
        {1, 255, 0, 3},  // open special-mode-1 room
        {1, 2, 0, 3},    // by game mode
        {1, 7, 0, -1},   // no such game mode
        {0, 254, 0, 1},  // first special-mode-0 room, full or not
        {0, 255, 0, 3},  // the first open room of any mode
        {0, 1, 2, 5},    // game mode and key style
        {0, 1, 3, -1},   // key style differs
        {9, 0, 0, 1},    // other styles take the first room
    };
    for (const auto& c : cases) {
        const SLobbyRoom* r = store.MatchQuickJoin({c.style, c.mode, c.second, 0}, {});
        EXPECT_EQ(r ? r->number : -1, c.room) << int(c.style) << "/" << int(c.mode) << "/" << int(c.second);
    }
    // A retry skips the rooms that refused.
    const SLobbyRoom* next = store.MatchQuickJoin({0, 254, 0, 0}, {1, 2});
    EXPECT_EQ(next ? next->number : -1, 5);
    EXPECT_EQ(store.MatchQuickJoin({1, 253, 0, 0}, {3, 4}), nullptr);
}

TEST(LobbyRooms, ModeNames)
{
    CGameOption options;
    const struct {
        uint8_t s, g, k, v;
        const char* name;
    } cases[] = {{1, 0, 0, 0, "天舞模式"},      {2, 5, 0, 0, "怪物狩猎"},      {3, 0, 0, 0, "炫彩模式"},
                 {0, 0, 1, 0, "倾斜模式"},      {0, 0, 3, 1, "星舞模式(高级)"}, {0, 0, 3, 0, "星舞模式(普通)"},
                 {0, 0, 9, 0, "普通模式"},      {0, 4, 0, 0, "ShowTime"},      {0, 4, 1, 0, "倾斜ShowTime"},
                 {0, 4, 2, 0, "反键模式"},      {0, 2, 0, 0, "搭档模式"},      {0, 8, 0, 0, "宝石对战模式"},
                 {0, 1, 0, 0, "男女PK模式"},    {0, 200, 0, 0, ""}};
    for (const auto& c : cases)
        EXPECT_STREQ(GetRoomModeName(c.s, c.g, c.k, c.v), c.name);
    options.SetNoteView(1);
    EXPECT_STREQ(GetRoomModeName(0, 2, 0, 0), "倾斜情侣模式");
}

} // namespace lobbyrooms_test
