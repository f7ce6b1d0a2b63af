// The room's entry set-up on the room's own layout: the requests in their order with their
// bodies (checked against bytes written out here), the seat check that leaves at once, the
// arrival lines by fame, the material notice by room option, the onlooker's buttons and the
// rules of the room's kinds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "2DControl/CtlLabel.h"
#include "dialog/chat/ChatSysMgr.h"
#include "note/chart/SongListMgr.h"
#include "note/chart/SongRecord.h"
#include "state/room/RoomEntryTexts.h"
#include "state/room/RoomFixture.h"
#include "system/files/Package.h"

namespace roomtest {

class RoomEntry : public RoomFixture {
protected:
    void SetUp() override
    {
        RoomFixture::SetUp();
        own = MakeOwn("me");
        fx->room->localSeat = 0;
        fx->room->hostSeat = 0;
        fx->room->seatPlayers[0] = own;
        fx->room->seatStates[0] = 1;
        own->m_seat = fx->room->roomNumber; // the session stamps its players with the room
    }
    // Enters the room as the state machine does: the entry set-up builds the screen.
    void EnterWithScreen()
    {
        entered = net->m_sent.size();
        Enter();
    }
    bool Visible(const char* name) const
    {
        Ctl2D::CCtlBase* c = fx->ui->FindCtl(name);
        return c && c->IsVisible();
    }
    bool Enabled(const char* name) const
    {
        Ctl2D::CCtlBase* c = fx->ui->FindCtl(name);
        return c && !c->IsDisabled();
    }
    std::string Text(const char* name) const
    {
        auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(fx->ui->FindCtl(name));
        return label ? label->GetText() : "<none>";
    }
    std::vector<uint8_t> Body(uint16_t id) const
    {
        for (size_t i = entered; i < net->m_sent.size(); ++i)
            if (net->m_sent[i].GetID() == id)
                return {net->m_sent[i].GetBody(), net->m_sent[i].GetBody() + net->m_sent[i].GetBodySize()};
        return {};
    }
    CPlayerInfo* own = nullptr;
    size_t entered = 0;
};

TEST_F(RoomEntry, HostAloneSendsTheRequestsInOrder)
{
    EnterWithScreen();
    EXPECT_EQ(SentIds(entered), (std::vector<uint16_t>{3063, 17012, 4039, 6000, 2048, 56004, 58003}));
    EXPECT_EQ(Body(6000), (std::vector<uint8_t>{0x00}));
    for (uint16_t id : {3063, 17012, 4039, 2048, 56004, 58003})
        EXPECT_TRUE(Body(id).empty()) << id;
}

TEST_F(RoomEntry, HostDrawsASceneWithTheSceneByte)
{
    CSongListMgr songs;
    songs.SetSceneIds({0x01020304});
    fx->room->sceneByte = 1;
    EnterWithScreen();
    ASSERT_FALSE(SentIds(entered).empty());
    EXPECT_EQ(SentIds(entered).front(), 4002);
    // i32 scene (little-endian), u8 scene byte.
    EXPECT_EQ(Body(4002), (std::vector<uint8_t>{0x04, 0x03, 0x02, 0x01, 0x01}));
}

TEST_F(RoomEntry, Server7RoomSends4120AndCannotLeave)
{
    fx->room->lineKind = 7;
    EnterWithScreen();
    const std::vector<uint16_t> ids = SentIds(entered);
    EXPECT_EQ(ids, (std::vector<uint16_t>{3063, 17012, 4039, 6000, 2048, 4120, 56004, 58003}));
    EXPECT_FALSE(Enabled("leaveroom"));
    EXPECT_TRUE(Visible("wintime"));
    EXPECT_FALSE(Visible("start"));
}

struct SLeaveCase {
    int32_t state;
    bool player;
    uint8_t ownerClosed;
    bool leaves, marked;
};
class RoomEntryLeave : public RoomEntry, public ::testing::WithParamInterface<SLeaveCase> {};

TEST_P(RoomEntryLeave, LeavesAtOnceOrBuildsTheScreen)
{
    const SLeaveCase& c = GetParam();
    fx->room->seatStates[0] = c.state;
    fx->room->seatPlayers[0] = c.player ? own : nullptr;
    fx->room->ownerLeftClosed = c.ownerClosed;
    EnterWithScreen();
    EXPECT_EQ(room->GetNextState() >= 0, c.leaves);
    EXPECT_EQ(room->GetRefusedMark() != 0, c.marked);
    // An early leave builds no screen and sends nothing.
    EXPECT_EQ(SentIds(entered).empty(), c.leaves);
    EXPECT_EQ(fx->ui->FindCtl("leaveroom") == nullptr, c.leaves);
}

INSTANTIATE_TEST_SUITE_P(Seats, RoomEntryLeave,
                         ::testing::Values(SLeaveCase{3, true, 0, true, true}, SLeaveCase{0, false, 0, true, true},
                                           SLeaveCase{1, true, 1, true, false}, SLeaveCase{1, true, 0, false, false}));

// A song that could not be played left its notice in the room session: the room it goes back to
// shows it in the game's notice box once its screen stands, and only once.
TEST_F(RoomEntry, ASongsNoticeShowsOnceTheRoomStands)
{
    fx->room->songNotice = "曲谱文件 Music\\demo01.ogn 无法读取，本曲无法进行，返回房间。";
    EnterWithScreen();
    EXPECT_EQ(fx->NoticeText(), "曲谱文件 Music\\demo01.ogn 无法读取，本曲无法进行，返回房间。");
    EXPECT_EQ(fx->room->songNotice, "");
}

TEST_F(RoomEntry, ArrivalLinesByFame)
{
    struct SCase {
        int32_t fame;
        const char* text;
        uint32_t colour;
        bool flag;
    };
    const SCase cases[] = {
        {311, "", 0, false},
        {312, "玩家me(知名度312)闪亮登场", 0xffffa500u, false},
        {31707, "声名赫赫的me(知名度31707)华丽登场", 0xff5dff4cu, true},
        {121968, "地球人都知道的me(知名度121968)霸气登场", 0xff5dff4cu, true},
        {460944, "紫气环绕，大红大紫的me(知名度460944)高调登场", 0xffffffffu, true},
    };
    for (const SCase& c : cases) {
        const roomentry::SArrivalLine line = roomentry::ArrivalLine("me", c.fame);
        EXPECT_EQ(line.text, c.text) << c.fame;
        if (*c.text) {
            EXPECT_EQ(line.colour, c.colour) << c.fame;
            EXPECT_EQ(line.flag, c.flag) << c.fame;
        }
    }
}

struct SOptionCase {
    uint8_t option;
    bool shown;
    const char* text;
};
class RoomEntryOption : public RoomEntry, public ::testing::WithParamInterface<SOptionCase> {};

TEST_P(RoomEntryOption, MaterialNotice)
{
    const SOptionCase& c = GetParam();
    fx->room->roomOption = c.option;
    EnterWithScreen();
    EXPECT_EQ(Visible("NoticeDlg"), c.shown);
    if (c.text)
        EXPECT_EQ(Text("State-Label"), c.text);
}

// Option 30 is past the 25 material names: no notice (logged), nothing read past the names.
INSTANTIATE_TEST_SUITE_P(Options, RoomEntryOption,
                         ::testing::Values(SOptionCase{3, true, "恭喜您获得牛奶 请去炼金手册查看吧"},
                                           SOptionCase{255, false, nullptr}, SOptionCase{30, false, nullptr}));

class RoomEntrySeat : public RoomEntry, public ::testing::WithParamInterface<uint8_t> {};

TEST_P(RoomEntrySeat, OnlookerPlaysAndSeatedPlayerLooks)
{
    const uint8_t seat = GetParam();
    fx->room->localSeat = seat;
    fx->room->seatPlayers[seat] = own;
    fx->room->seatStates[seat] = 1;
    EnterWithScreen();
    EXPECT_EQ(Visible("look"), seat < 6);
    EXPECT_EQ(Visible("play"), seat >= 6);
}

INSTANTIATE_TEST_SUITE_P(Seats, RoomEntrySeat, ::testing::Values(uint8_t(2), uint8_t(9)));

// A guest of another host sees the seat buttons of a guest from the entry on: his ready button,
// no start, the song and the room's name not his to change.
TEST_F(RoomEntry, GuestSeesNoHostButtons)
{
    fx->room->hostSeat = 1;
    CPlayerInfo host;
    std::snprintf(host.m_name, sizeof host.m_name, "%s", "ann");
    host.m_seat = fx->room->roomNumber;
    fx->room->seatPlayers[1] = &host;
    fx->room->seatStates[1] = 1;
    EnterWithScreen();
    EXPECT_FALSE(Visible("start"));
    EXPECT_TRUE(Visible("ready"));
    EXPECT_TRUE(Enabled("ready"));
    EXPECT_FALSE(Enabled("songselect"));
    EXPECT_FALSE(Enabled("changeroomname"));
    // The room goes before the host's record.
    delete fx->current;
    fx->current = nullptr;
    room = nullptr;
    fx->room->seatPlayers[1] = nullptr;
}

// The chat's first states: the input line on, the public list shown, the
// friends' and the family's lists hidden and off until the chat modes switch them.
TEST_F(RoomEntry, ChatListsStartAsTheChatWants)
{
    EnterWithScreen();
    EXPECT_TRUE(Enabled("ChatEdit"));
    EXPECT_TRUE(Visible("AllChatList"));
    for (const char* n : {"FriendChatList", "FamilyChatList"}) {
        EXPECT_FALSE(Visible(n)) << n;
        EXPECT_FALSE(Enabled(n)) << n;
    }
}

struct SKindCase {
    const char* what;
    uint8_t special, showTime, gameMode, keyStyle, house;
    uint16_t lineKind;
};
class RoomEntryKind : public RoomEntry, public ::testing::WithParamInterface<SKindCase> {};

TEST_P(RoomEntryKind, ControlsOfTheRoomsKind)
{
    const SKindCase& c = GetParam();
    {
        fx->room->specialMode = c.special;
        fx->room->showTime = c.showTime;
        fx->room->gameMode = c.gameMode;
        fx->room->keyStyle = c.keyStyle;
        fx->room->houseRoom = c.house;
        fx->room->lineKind = c.lineKind;
        fx->room->SaveModes(); // as the room's answer keeps them
        fx->room->seatStates[2] = 2; // a closed seat
        std::snprintf(fx->room->roomName, sizeof fx->room->roomName, "%s", "name");
        std::snprintf(fx->room->roomPassword, sizeof fx->room->roomPassword, "%s", "secret");
        EnterWithScreen();
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Visible("teamA"), c.special != 2);
        EXPECT_EQ(Enabled("teamFreedom"), c.showTime != 1 && c.special != 3);
        EXPECT_EQ(Visible("wintime2"), c.special == 3);
        // The seat refresh shows the closed picture of a closed seat only (the host's seat and
        // the open seat show none); a special-mode-3 room shows every seat but the first closed.
        EXPECT_FALSE(Visible("close0"));
        EXPECT_EQ(Visible("close1"), c.special == 3);
        EXPECT_TRUE(Visible("close2"));
        // The host starts; he has no ready button.
        EXPECT_FALSE(Visible("ready"));
        EXPECT_EQ(Visible("start"), c.lineKind != 7);
        EXPECT_EQ(Visible("winItem"), c.gameMode == 5);
        EXPECT_EQ(Visible("win_plm_ring"), c.keyStyle == 6);
        EXPECT_EQ(Visible("CohabitInfos"), c.house != 0);
        EXPECT_EQ(Visible("AngleFlowerPanel"), c.lineKind != 8);
        EXPECT_EQ(Enabled("changeroomname"), c.lineKind != 8 && c.special != 3);
        EXPECT_EQ(fx->room->sceneId, c.special == 2 ? 38 : 0);
        // The password is never shown: every room shows its name.
        EXPECT_EQ(Text("roomname"), "name");
        EXPECT_EQ(Text("mode5"), "SHOW TIME 模式");
        EXPECT_FALSE(Visible("uidisplay"));
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, RoomEntryKind,
                         ::testing::Values(SKindCase{"plain", 0, 0, 0, 0, 0, 0}, SKindCase{"special 2", 2, 0, 0, 0, 0, 0},
                                           SKindCase{"special 3", 3, 0, 0, 0, 0, 0}, SKindCase{"show time", 0, 1, 0, 0, 0, 0},
                                           SKindCase{"game mode 5", 0, 0, 5, 0, 0, 0}, SKindCase{"key style 6", 0, 0, 0, 6, 0, 0},
                                           SKindCase{"house", 0, 0, 0, 0, 1, 0}, SKindCase{"line kind 8", 0, 0, 0, 0, 0, 8}));

// The song panel: the song of the room's number in the list of its key style shows its chart
// level at the room's difficulty (move-up rooms: level 0) and its tempo; the speed comes from
// the scroll speed index.
TEST_F(RoomEntry, SongPanelShowsLevelTempoAndSpeed)
{
    struct SCase {
        uint8_t keyStyle;
        int list; // 0 normal keyboard list, 1 move-up list
        const char* level;
    } cases[] = {{0, 0, "7"}, {3, 1, "3"}, {4, 0, ""}};
    for (const SCase& c : cases) {
        CSongListMgr songs;
        SSongRecord record;
        record.SetId(42);
        const float tempo = 128.6f;
        std::memcpy(record.bytes + 472, &tempo, 4);
        const uint16_t levels[3] = {3, 5, 7}; // the chart levels 0..2
        std::memcpy(record.bytes + 476, levels, sizeof levels);
        (c.list == 0 ? songs.m_availableByKind[0] : songs.m_available[CSongListMgr::MODE_MOVEUP]).push_back(&record);
        fx->room->songId = 42;
        fx->room->difficulty = 2;
        fx->room->keyStyle = c.keyStyle;
        fx->room->SaveModes(); // as the room's answer keeps them
        fx->room->scrollSpeedIndex = 8;
        EnterWithScreen();
        SCOPED_TRACE(int(c.keyStyle));
        EXPECT_EQ(Text("songid"), c.level) << "key style 4 looks in the drum list, which lacks the song";
        EXPECT_EQ(Text("songbpm"), *c.level ? "128" : "");
        EXPECT_EQ(Text("songspeed"), "8.0");
    }
}

// The chat keeps the room's seat table by pointer: what the room puts there after the attach (a
// seat actor built later) is what the chat reads, and the room lets go of the chat before the
// table goes.
TEST_F(RoomEntry, ChatKeepsTheSeatTableByPointer)
{
    CChatSysMgr chat;
    EnterWithScreen();
    ASSERT_EQ(chat.GetSeatTables(), &room->ChatSeats());
    Ctl2D::CCtlLabel later;
    room->ChatSeats().maleInputs[0] = &later; // a seat's input made after the attach
    own->m_gender = 1;
    EXPECT_EQ(chat.GetSeatTables()->maleInputs[0], &later);
    EXPECT_EQ(SentIds(entered).back(), 58003);
    const std::vector<uint16_t> ids = SentIds(entered);
    EXPECT_EQ(std::find(ids.begin(), ids.end(), 2048) - ids.begin(), 4) << "2048 after the chat attach";
    room->ChatSeats().maleInputs[0] = nullptr;
    delete fx->current;
    fx->current = nullptr;
    EXPECT_EQ(chat.GetSeatTables(), nullptr) << "detached before the table went";
}

} // namespace roomtest
