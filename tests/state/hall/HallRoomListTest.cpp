// The lobby view's room list on fakes: the list order, the room messages by hand (layout E), the
// two lists, a list in parts, the page of six rows with empty rows and the last page, names shown
// as they are, an empty list, and the room each quick-enter choice takes.
#include "state/hall/HallFixture.h"

#include <cstring>

#include "2DControl/CtlLabel.h"
#include "2DControl/CtlScrollBar.h"
#include "dialog/lobby/LobbyDialogLinks.h"
#include "support/starter/LobbyDialogsLayout.h"
#include "ui/QelUIMgr.h"
#include "state/lobby/LobbyUi.h"
#include "support/RootTestUi.h"
#include "support/ScrollBarMouse.h"

namespace halltest {
namespace {

struct SRoom {
    uint8_t number, state;
    std::string name;
    uint8_t kind = 0;
    uint32_t weight = 0;
    uint8_t players = 1, male = 1, max = 6;
    uint8_t house = 0, housePicture = 0;
    std::string houseName;
    uint8_t locked = 0, special = 0;
    uint8_t game = 0, key = 0;
};

// One room in layout E by hand.
void PutRoom(Bytes& b, const SRoom& r)
{
    b.push_back(r.number);
    b.push_back(r.state);
    b.push_back(uint8_t(r.name.size()));
    b.push_back(0);
    b.insert(b.end(), r.name.begin(), r.name.end());
    b.push_back(r.kind);
    for (int i = 0; i < 4; ++i)
        b.push_back(uint8_t(r.weight >> (8 * i)));
    const Bytes rest = {r.locked, 1 /*keyboard*/, r.special, r.game, r.key, r.players, r.male, r.max,
                        0, 0, 0, 0 /*value A*/, 1 /*level*/, r.house};
    b.insert(b.end(), rest.begin(), rest.end());
    if (r.house) {
        b.push_back(r.housePicture);
        b.push_back(uint8_t(r.houseName.size()));
        b.push_back(0);
        b.insert(b.end(), r.houseName.begin(), r.houseName.end());
    }
}

Bytes RoomList(const std::vector<SRoom>& rooms, uint8_t more = 0)
{
    Bytes b = {uint8_t(rooms.size()), 0, 0, 0, more};
    for (const SRoom& r : rooms)
        PutRoom(b, r);
    return b;
}

class HallRoomList : public HallFixture {
public:
    void SetUp() override
    {
        HallFixture::SetUp();
        FakeDialogs();
        Enter(3);
        hall->EnterLobbyView();
        hall->hallPlace = 4;
    }
    std::vector<int> Waiting() const
    {
        std::vector<int> numbers;
        for (const CRoomListEntry* e : hall->rooms.waiting)
            numbers.push_back(e->number);
        return numbers;
    }
    std::vector<int> All() const
    {
        std::vector<int> numbers;
        for (const CRoomListEntry& e : hall->rooms.allRooms)
            numbers.push_back(e.number);
        return numbers;
    }
    std::string RowText(const char* format, int r) const { return testsupport::UiLabel(lobbyui::Format(format, r).c_str()); }
    bool RowVisible(const char* format, int r) const { return Visible(lobbyui::Format(format, r).c_str()); }
    Ctl2D::CCtlScrollBar* Scroll() const { return dynamic_cast<Ctl2D::CCtlScrollBar*>(fx->Ctl("roomscroll")); }
};

TEST_F(HallRoomList, OrderKindTwoByWeightThenKindHundredThenNumber)
{
    Deliver(2003, RoomList({{7, 1, "a"}, {3, 1, "b", 2, 5}, {9, 1, "c", 2, 9}, {1, 1, "d", 100, 1}, {2, 1, "e"}}));
    EXPECT_EQ(Waiting(), (std::vector<int>{9, 3, 1, 2, 7}));
    EXPECT_EQ(hall->lobby.roomListComplete, 1);
    EXPECT_EQ(RowText("roomnum0_%d", 0), "9");
    EXPECT_EQ(RowText("roomname%d", 4), "a");
}

TEST_F(HallRoomList, PlayingRoomsLeaveTheWaitingListAndRemovedRoomsBoth)
{
    Deliver(2003, RoomList({{1, 1, "a"}, {2, 1, "b"}, {3, 1, "c"}}));
    Bytes playing;
    PutRoom(playing, {2, 2, "b"});
    Deliver(2006, playing);
    EXPECT_EQ(Waiting(), (std::vector<int>{1, 3}));
    EXPECT_EQ(All(), (std::vector<int>{1, 2, 3}));
    Bytes replaced;
    PutRoom(replaced, {3, 2, "c"});
    Deliver(2020, replaced);
    EXPECT_EQ(Waiting(), (std::vector<int>{1}));
    Deliver(2007, {1});
    EXPECT_TRUE(Waiting().empty());
    EXPECT_EQ(All(), (std::vector<int>{2, 3}));
    // Numbers outside the table change nothing.
    Deliver(2007, {250});
    Deliver(2009, {250, 1, 1, 6});
    Bytes outside;
    PutRoom(outside, {220, 1, "x"});
    Deliver(2006, outside);
    EXPECT_EQ(All(), (std::vector<int>{2, 3}));
}

TEST_F(HallRoomList, AListInPartsIsRebuiltAfterTheLastOnly)
{
    Deliver(2003, RoomList({{1, 1, "a"}}, 1));
    EXPECT_TRUE(Waiting().empty());
    EXPECT_EQ(hall->lobby.roomListComplete, 0);
    Deliver(2003, RoomList({{2, 1, "b"}}, 0));
    EXPECT_EQ(Waiting(), (std::vector<int>{1, 2}));
    EXPECT_EQ(hall->lobby.roomListComplete, 1);
}

TEST_F(HallRoomList, FourWaitingRoomsLeaveTwoEmptyRowsThatCannotBeSelected)
{
    Deliver(2003, RoomList({{1, 1, "a"}, {2, 1, "b"}, {3, 1, "c"}, {4, 1, "d"}}));
    for (int r = 0; r < 6; ++r) {
        EXPECT_EQ(RowVisible("notemptywin%d", r), r < 4) << r;
        // The empty picture lies under every row that is not selected.
        EXPECT_TRUE(RowVisible("emptyroom%d", r)) << r;
        Ctl2D::CCtlBase* check = fx->Ctl(lobbyui::Format("roomchk%d", r).c_str());
        ASSERT_NE(check, nullptr);
        EXPECT_EQ(check->m_disabled != 0, r >= 4) << r;
    }
}

TEST_F(HallRoomList, ScrollingPastTheEndShowsTheLastPage)
{
    std::vector<SRoom> many;
    for (uint8_t i = 0; i < 10; ++i)
        many.push_back({i, 1, "r"});
    Deliver(2003, RoomList(many));
    hall->ShowRoomPage(9);
    EXPECT_EQ(hall->rooms.firstRow, 4);
    EXPECT_EQ(RowText("roomnum0_%d", 0), "4");
    EXPECT_EQ(RowText("roomnum0_%d", 5), "9");
}

// Two presses of the mouse on the room bar's track move the rows two rooms on.
TEST_F(HallRoomList, PressesOnTheRoomBarMoveTheRows)
{
    std::vector<SRoom> many;
    for (uint8_t i = 0; i < 10; ++i)
        many.push_back({i, 1, "r"});
    Deliver(2003, RoomList(many));
    ASSERT_NE(Scroll(), nullptr);
    Frame();
    for (int press = 0; press < 2; ++press) {
        testsupport::PageScrollBarForwardOnTheBar(*Scroll());
        Frame();
    }
    EXPECT_EQ(Scroll()->GetPos(), 2);
    EXPECT_EQ(hall->rooms.firstRow, 2);
    EXPECT_EQ(RowText("roomnum0_%d", 0), "2");
}

TEST_F(HallRoomList, NamesShowAsTheyAreAndHouseRoomsTheirHouseName)
{
    Deliver(2003, RoomList({{1, 1, "100%d%s"}, {2, 1, "x", 0, 0, 1, 1, 6, 1, 2, "小屋"}}));
    EXPECT_EQ(RowText("roomname%d", 0), "100%d%s");
    EXPECT_EQ(RowText("roomname%d", 1), "小屋");
    EXPECT_TRUE(RowVisible("CohabitHouse%d_1", 1));
    EXPECT_FALSE(RowVisible("CohabitHouse%d_0", 1));
}

TEST_F(HallRoomList, AnEmptyListCompletesWithNoRows)
{
    Deliver(2003, RoomList({}));
    ASSERT_NE(Scroll(), nullptr);
    EXPECT_EQ(Scroll()->GetMax(), -1);
    EXPECT_EQ(hall->lobby.roomListComplete, 1);
    for (int r = 0; r < 6; ++r)
        EXPECT_TRUE(RowVisible("emptyroom%d", r)) << r;
}

TEST_F(HallRoomList, AllRoomsModeShowsPlayingRooms)
{
    Deliver(2003, RoomList({{1, 2, "a"}, {2, 1, "b"}}));
    EXPECT_EQ(RowText("roomnum0_%d", 0), "2");
    fx->Click("showallroom");
    EXPECT_TRUE(Visible("showwaitroom"));
    EXPECT_FALSE(Visible("showallroom"));
    EXPECT_EQ(RowText("roomnum%d", 0), "1");
    EXPECT_TRUE(RowVisible("roomstate%d_playing", 0));
    EXPECT_TRUE(RowVisible("roomstate%d_waitting", 1));
}

// A room with its lock or its special mode.
SRoom Room(uint8_t number, uint8_t locked, uint8_t special, uint8_t players = 1)
{
    SRoom r{number, 1, "r"};
    r.locked = locked;
    r.special = special;
    r.players = players;
    return r;
}

TEST_F(HallRoomList, DoubleClickEntersOrAsksForThePassword)
{
    Deliver(2003, RoomList({Room(1, 0, 0), Room(2, 1, 0)}));
    net->m_sent.clear();
    hall->SelectRoomRow(1);
    hall->OnRoomRowDoubleClick();
    EXPECT_EQ(made, std::vector<std::string>{"CRoomPasswordDlg"});
    EXPECT_TRUE(SentIds().empty());
    EXPECT_EQ(hall->lobby.selectedRoom, 2);
    hall->SetDialog(HALL_ROOM_PASSWORD, nullptr);
    hall->SelectRoomRow(0);
    hall->OnRoomRowDoubleClick();
    EXPECT_EQ(Body(3002), (Bytes{1, 0, 0, 0}));
    EXPECT_EQ(hall->lobby.entering, 1);
    // While an entry is on its way a double click does nothing.
    net->m_sent.clear();
    hall->OnRoomRowDoubleClick();
    EXPECT_TRUE(SentIds().empty());
}

TEST_F(HallRoomList, RightPressOnAnEmptyRowOpensNothing)
{
    Deliver(2003, RoomList({Room(4, 0, 0)}));
    made.clear();
    // Through the row checks' handlers, with the arguments a check button gives its right press
    // (the check, then 1).
    auto rightPress = [](Ctl2D::CCtlBase* check) {
        ASSERT_NE(check, nullptr);
        check->Raise(Ctl2D::kOnRightPress, reinterpret_cast<uintptr_t>(static_cast<Ctl2D::ICtlInput*>(check)), 1);
    };
    rightPress(fx->Ctl("roomchk3"));
    EXPECT_TRUE(made.empty());
    rightPress(fx->Ctl("roomchk0"));
    EXPECT_EQ(made, std::vector<std::string>{"CRoomInformationDlg"});
}

TEST_F(HallRoomList, SearchRules)
{
    // Category 0 with 254 takes the first plain room even when it is full and locked.
    Deliver(2003, RoomList({Room(5, 1, 0, 6), Room(6, 0, 1)}));
    net->m_sent.clear();
    const uint8_t any254[5] = {0, 254, 0, 0, 0};
    std::copy(any254, any254 + 5, hall->lobby.quickEnter);
    hall->SearchStage();
    EXPECT_EQ(Body(3002), (Bytes{5, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(hall->lobby.searching, 1);
    // The sky dance below level 10: nothing found, and the flags are down again.
    net->m_sent.clear();
    hall->lobby.refusedBySearch.clear();
    const uint8_t sky[5] = {3, 251, 0, 0, 1};
    std::copy(sky, sky + 5, hall->lobby.quickEnter);
    hall->SearchStage();
    EXPECT_TRUE(SentIds().empty());
    EXPECT_EQ(fx->NoticeText(), "没找到符合条件的舞台");
    EXPECT_EQ(hall->lobby.searching, 0);
    EXPECT_EQ(hall->lobby.entering, 0);
}

TEST_F(HallRoomList, EachQuickEnterChoiceTakesTheRoomOfItsRule)
{
    // The real quick-enter dialog on its layout, opened by the lobby view's button.
    testsupport::WriteLobbyDialogFiles(fx->cwd.Path());
    HallLinks().dialogs[HALL_QUICK_ENTER] = nullptr;
    LobbyLinks().dialogs.quickEnter = &MakeQuickEnterLobbyDialog;
    CPlayerInfo me;
    std::strcpy(me.m_name, "me");
    fx->players->AddOrUpdatePlayer(me, true, true);
    auto with = [](SRoom r, uint8_t game, uint8_t key) {
        r.game = game;
        r.key = key;
        return r;
    };
    // 1 plain and full, 2 a locked monster hunt, 3 a full colour room, 4 a locked sky dance,
    // 5 an open sky dance and 6 an open plain room, both in mode 0 with the reversed keys.
    Deliver(2003, RoomList({Room(1, 0, 0, 6), Room(2, 1, 2), Room(3, 0, 3, 6), Room(4, 1, 1), with(Room(5, 0, 1), 0, 2),
                            with(Room(6, 0, 0), 0, 2)}));
    ASSERT_EQ(Waiting(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    const struct {
        const char* label;
        int family, notes, level;
        int room; // -1: nothing found
    } cases[] = {
        // Any mode: the first waiting room, full as it is.
        {"任意模式", 0, -1, 12, 1},
        // Any normal mode: the first room of no special mode, full as it is.
        {"时尚Quorin", 1, -1, 12, 1},
        // The mode and key style of an open room that is neither sky dance nor colour.
        {"时尚Quorin / 反键模式", 1, 4, 12, 6},
        // The first sky dance room, locked as it is; below level 10 none.
        {"天舞模式", 2, -1, 12, 4},
        {"天舞模式 below level 10", 2, -1, 9, -1},
        // The first hunt room, locked as it is (the full room before it is passed over).
        {"怪物狩猎", 3, -1, 12, 2},
        // The first colour room, full as it is (the full and the locked room before it are passed).
        {"炫彩模式", 4, -1, 12, 3},
    };
    for (const auto& c : cases) {
        fx->players->GetOwnInfo()->m_level = uint16_t(c.level);
        hall->lobby.entering = 0;
        hall->lobby.searching = 0;
        if (CQelUIMgr* ui = CQelUIMgr::Get())
            ui->CloseNotice();
        net->m_sent.clear();
        fx->Click("qiuckintoroom");
        ASSERT_NE(hall->GetDialog(HALL_QUICK_ENTER), nullptr) << c.label;
        Frame(20);
        fx->Click("dragdown_2");
        Ctl2D::CCtlBase* families = fx->Ctl("gamemode_list");
        ASSERT_NE(families, nullptr);
        families->Raise(Ctl2D::kOnChildClick, reinterpret_cast<uintptr_t>(static_cast<Ctl2D::ICtlInput*>(families)),
                        uintptr_t(c.family));
        if (c.notes >= 0) {
            fx->Click("dragdown_1");
            Ctl2D::CCtlBase* notes = fx->Ctl("notesmode_list");
            ASSERT_NE(notes, nullptr);
            notes->Raise(Ctl2D::kOnChildClick, reinterpret_cast<uintptr_t>(static_cast<Ctl2D::ICtlInput*>(notes)),
                         uintptr_t(c.notes));
        }
        fx->Click("btn_OK");
        for (int i = 0; i < 50 && hall->GetDialog(HALL_QUICK_ENTER); ++i)
            Frame();
        EXPECT_EQ(hall->GetDialog(HALL_QUICK_ENTER), nullptr) << c.label;
        if (c.room < 0) {
            EXPECT_TRUE(SentIds().empty()) << c.label;
            EXPECT_EQ(fx->NoticeText(), "没找到符合条件的舞台") << c.label;
            continue;
        }
        // The room as 32 bits, an empty password, entry kind 0.
        EXPECT_EQ(Body(3002), (Bytes{uint8_t(c.room), 0, 0, 0, 0, 0, 0})) << c.label;
    }
}

TEST_F(HallRoomList, ARefusedSearchTakesAnotherRoomThenEnds)
{
    Deliver(2003, RoomList({Room(1, 0, 0), Room(2, 0, 0)}));
    net->m_sent.clear();
    const uint8_t plain[5] = {0, 255, 0, 0, 0};
    std::copy(plain, plain + 5, hall->lobby.quickEnter);
    hall->SearchStage();
    EXPECT_EQ(Body(3002)[0], 1);
    const Bytes full = {0xff, 0xff, 0xff, 0xff, 0xfe, 0xff, 0xff, 0xff}; // refused, -2
    net->m_sent.clear();
    Deliver(3003, full);
    EXPECT_EQ(Body(3002)[0], 2);
    net->m_sent.clear();
    Deliver(3003, full);
    EXPECT_TRUE(SentIds().empty());
    EXPECT_EQ(fx->NoticeText(), "没找到符合条件的舞台");
    EXPECT_EQ(hall->lobby.entering, 0);
}

TEST_F(HallRoomList, EntryAnswersByPlace)
{
    const struct {
        int32_t reason;
        int place;
        const char* text;
    } cases[] = {
        {-2, 4, "该舞台已满"}, {-1, 4, "该舞台不存在"}, {-3, -1, "密码输入错误"}, {-4, -1, "该舞台正在游戏中"},
        {-6, 4, "至少需要10级才可进入该房间，请继续加油吧"}, {-6, -1, ""}, {-5, 4, ""},
    };
    for (const auto& c : cases) {
        hall->hallPlace = c.place;
        hall->lobby.entering = 1;
        if (CQelUIMgr* ui = CQelUIMgr::Get())
            ui->CloseNotice();
        Bytes b = {0xff, 0xff, 0xff, 0xff};
        for (int i = 0; i < 4; ++i)
            b.push_back(uint8_t(uint32_t(c.reason) >> (8 * i)));
        Deliver(3003, b);
        EXPECT_EQ(fx->NoticeText(), c.text) << c.reason << " at " << c.place;
        EXPECT_EQ(hall->lobby.entering, c.place == 4 ? 0 : 1) << c.reason;
    }
    hall->hallPlace = 4;
    Deliver(3003, {0, 0, 0, 0});
    EXPECT_EQ(hall->nextStateId, 6);
    EXPECT_EQ(fx->NoticeText(), "进入舞台中……");
}

} // namespace
} // namespace halltest
