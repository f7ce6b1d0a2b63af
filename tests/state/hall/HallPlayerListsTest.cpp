// The hall's player lists, their pop menu and the servant game on fakes, with message bodies
// written out by hand: the fame greetings of arrivals and of the own record, the level, intimacy
// and location cells, the arrival rows by lover and device, the friend list's order, the list-off
// byte, the answers with their notices, the pop menu's entries by record, tab and own name with
// the requests they send, and the servant game's rules and texts.
#include "state/hall/HallFixture.h"

#include <algorithm>
#include <cstring>
#include <tuple>

#include "2DControl/CtlLabel.h"
#include "2DControl/lists/CtlReportList.h"
#include "data/player/FamilyData.h"
#include "state/lobby/LobbyUi.h"
#include "support/render/Ui2DHarness.h"
#include "support/starter/HallStarter.h"
#include "support/starter/LobbyDialogsLayout.h"
#include "support/starter/LobbyLayout.h"
#include "system/base/QelException.h"
#include "system/render/UIPicMgr.h"

namespace hall_player_lists_test {

using namespace halltest;

// A string field by hand: u16 length, then the bytes.
Bytes Str(const std::string& s)
{
    Bytes b = {uint8_t(s.size()), uint8_t(s.size() >> 8)};
    b.insert(b.end(), s.begin(), s.end());
    return b;
}
void Put32(Bytes& b, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(uint8_t(v >> (8 * i)));
}
// 2026 by hand: name, u16 level, u8 sex, u8 keyboard, u32 badge, i32 fame, u8 may train, u8
// promoter, u32 hidden level.
Bytes Arrival(const std::string& name, uint16_t level, uint8_t sex, uint8_t keyboard, int32_t fame)
{
    Bytes b = Str(name);
    b.insert(b.end(), {uint8_t(level), uint8_t(level >> 8), sex, keyboard});
    Put32(b, 0);
    Put32(b, uint32_t(fame));
    b.insert(b.end(), {0, 0});
    Put32(b, 0);
    return b;
}

struct SLine {
    std::string text;
    uint32_t colour;
    std::string name;
    int bold;
};

class HallPlayerLists : public HallFixture {
public:
    void SetUp() override
    {
        HallFixture::SetUp();
        FakeDialogs();
        std::vector<testsupport::SFrontDoorPicture> pictures = testsupport::HallPictures();
        for (const auto& p : testsupport::LobbyDialogPictureList())
            if (std::string(p.folder) == "levelEmblem\\")
                pictures.push_back(p);
        ASSERT_TRUE(testsupport::WritePictureList(fx->cwd.Path(), pictures));
        LobbyLinks().chat.appendLine = [this](Ctl2D::CCtlBase*, const char* text, uint32_t colour, const char* name,
                                              int flag) { lines.push_back({text, colour, name, flag}); };
        try {
            Enter(3);
            // The list pictures of the first entry (the hall's own picture folders are not
            // part of this fixture).
            ASSERT_TRUE(graphics.Start(plat::gfx::BackendKind::Null));
            pics = std::make_unique<CUIPicMgr>();
            pics->LoadPics("StateCommunityHall\\", 0);
            pics->LoadPics("levelEmblem\\", 0);
            hall->EnterLobbyView();
        } catch (const CQelException& e) {
            FAIL() << e.GetMessage();
        }
        CPlayerInfo own;
        std::strcpy(own.m_name, "me");
        own.m_gender = 1;
        own.m_inUserList = 1;
        fx->players->AddOrUpdatePlayer(own, true, true);
        net->m_sent.clear();
        net->m_flags.clear();
        made.clear();
    }
    void TearDown() override
    {
        if (fx)
            fx->ui->CloseNotice();
        pics.reset();
        HallFixture::TearDown();
    }
    Ctl2D::CCtlReportList* List(const char* name) const { return dynamic_cast<Ctl2D::CCtlReportList*>(fx->Ctl(name)); }
    std::vector<std::string> Names(const char* list) const
    {
        std::vector<std::string> names;
        Ctl2D::CCtlReportList* l = List(list);
        for (int32_t r = 0; l && r < l->GetRowCount(); ++r)
            names.push_back(l->GetRow(r)->cells[0].text);
        return names;
    }
    const Ctl2D::SListCell& Cell(const char* list, int row, int column) const
    {
        return List(list)->GetRow(row)->cells[size_t(column)];
    }
    // The cell shows the named picture (pictures of one folder share their texture).
    bool HasPic(const Ctl2D::SListCell& cell, const char* name) const
    {
        const STexRect r = pics->GetPic(name);
        return r.handle != 0 && cell.picture == r.handle && cell.picRect.left == r.left && cell.picRect.top == r.top &&
               cell.picRect.right == r.right && cell.picRect.bottom == r.bottom;
    }
    std::string Text(const char* label) const
    {
        auto* l = dynamic_cast<Ctl2D::CCtlLabel*>(fx->Ctl(label));
        return l ? l->GetText() : "<none>";
    }
    void AddPlayer(const char* name, bool online, uint16_t level = 30, uint8_t keyboard = 1)
    {
        CPlayerInfo p;
        std::strcpy(p.m_name, name);
        p.m_level = level;
        p.m_listFlag = keyboard;
        p.m_inUserList = online ? 1 : 0;
        p.m_statusByte = 255;
        fx->players->AddOrUpdatePlayer(p, false, false);
    }
    long Count(uint16_t id) const
    {
        const std::vector<uint16_t> ids = SentIds();
        return std::count(ids.begin(), ids.end(), id);
    }
    void UserListOn() { Deliver(2011, {0, 0, 0, 0, 0}); }
    void RightClick(const char* list, int row) { List(list)->m_rightClickHandlers.Raise(0, uintptr_t(row)); }
    void Tab(const char* tab) { fx->Click(tab); }

    testsupport::CUi2DHarness graphics;
    std::unique_ptr<CUIPicMgr> pics;
    std::vector<SLine> lines;
};

TEST_F(HallPlayerLists, ArrivalGreetsByFame)
{
    UserListOn();
    Deliver(2026, Arrival("Fan", 10, 0, 1, 1296));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "玩家Fan(知名度1296)粉墨登场，目前正处于大厅中");
    EXPECT_EQ(lines[0].colour, 0xFFFFA500u);
    EXPECT_EQ(lines[0].name, "Fan");
    EXPECT_EQ(lines[0].bold, 0);
    Deliver(2026, Arrival("Low", 10, 0, 1, 1295));
    Deliver(2026, Arrival("Star", 10, 0, 1, 5280));
    EXPECT_EQ(lines.size(), 1u);
    Deliver(2026, Arrival("Red", 10, 0, 1, 2952));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].text, "Quorin红人Red(知名度2952)大驾光临，目前正处于大厅中");
    EXPECT_EQ(lines[1].bold, 1);
    // Every arrival asks for the player's extra values: 14000 {name}.
    EXPECT_EQ(Body(14000), Str("Fan"));
}

TEST_F(HallPlayerLists, OwnGreetingOncePerBuildAndFiveMinutesApart)
{
    fx->players->m_greetingAllowed = 1;
    fx->players->m_greetingTime = 0;
    fx->clock->now = 1000000;
    fx->players->GetOwnInfo()->m_famePoints = 21312;
    Deliver(2001, {});
    Deliver(2001, {});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "[知名度大喇叭]：无人不知的me(知名度21312）缤纷登场，鲜花掌声欢迎");
    EXPECT_EQ(lines[0].colour, 0xFF5DFF4Cu);
    // A new build of the lobby view arms it again, but not within 300000 ms.
    hall->lobby.greetingArmed = 1;
    fx->clock->now += 300000;
    Deliver(2001, {});
    EXPECT_EQ(lines.size(), 1u);
    hall->lobby.greetingArmed = 1;
    fx->clock->now += 1;
    Deliver(2001, {});
    ASSERT_EQ(lines.size(), 2u);
    // Every 2001 asks for 11014.
    EXPECT_EQ(Count(11014), 4);
    // The rows' edges.
    const std::tuple<int32_t, const char*, uint32_t, int> rows[] = {
        {5279, "Quorin红人me(知名度5279)大驾光临，目前正处于大厅中", 0xFFFFFFFFu, 1},
        {5280, "[知名度小喇叭]:大明星me(知名度5280)华丽现身，鲜花掌声欢迎", 0xFFFF2525u, 0},
        {46106, "[知名度大喇叭]：声名赫赫的me(知名度46106)华丽登场", 0xFF5DFF4Cu, 0},
        {46107, "[知名度大喇叭]：天空一声巨响！me(知名度46107)闪亮登场", 0xFFFFFFFFu, 1},
        {233087, "[知名度大喇叭]：地球人都知道的me(知名度233087)霸气登场", 0xFF5DFF4Cu, 0},
        {460944, "[知名度大喇叭]：紫气环绕，大红大紫的me(知名度460944)高调登场", 0xFFFFFFFFu, 1},
    };
    for (const auto& [fame, text, colour, bold] : rows) {
        lines.clear();
        hall->lobby.greetingArmed = 1;
        fx->clock->now += 400000;
        fx->players->GetOwnInfo()->m_famePoints = fame;
        hall->ShowFameGreeting(*fx->players->GetOwnInfo());
        ASSERT_EQ(lines.size(), 1u) << fame;
        EXPECT_EQ(lines[0].text, text);
        EXPECT_EQ(lines[0].colour, colour);
        EXPECT_EQ(lines[0].bold, bold);
    }
    // Below 1296, or not straight from the log-in, nothing.
    lines.clear();
    fx->clock->now += 400000;
    fx->players->GetOwnInfo()->m_famePoints = 1295;
    hall->ShowFameGreeting(*fx->players->GetOwnInfo());
    fx->players->m_greetingAllowed = 0;
    fx->players->GetOwnInfo()->m_famePoints = 9999;
    hall->ShowFameGreeting(*fx->players->GetOwnInfo());
    EXPECT_TRUE(lines.empty());
}

TEST_F(HallPlayerLists, OwnPanelTexts)
{
    CPlayerInfo* own = fx->players->GetOwnInfo();
    own->m_level = 198;
    own->m_wins = 3;
    own->m_losses = 1;
    own->m_pkWins = 1;
    own->m_famePoints = 0;
    Deliver(2001, {});
    EXPECT_EQ(Text("charexprate"), "已到最高级");
    EXPECT_EQ(Text("charlevel"), "S3");
    EXPECT_EQ(Text("charwinrate"), "80.00%");
    EXPECT_EQ(Text("charperformance"), "3胜 1负");
    EXPECT_EQ(Text("VZcharperformance"), "LV " + std::to_string(FameLevelOfPoints(0)) + " (0)");
}

TEST_F(HallPlayerLists, LevelIntimacyAndLocationCells)
{
    auto* list = List("AllUserList");
    const int row = list->InsertItemWithColors(-1, "x");
    CPlayerInfo p;
    const std::tuple<int, const char*, const char*> levels[] = {
        {190, "190", "levelEmblem\\empty.an"}, {191, "", "levelEmblem\\level_pic191.an"},
        {195, "", "levelEmblem\\level_pic195.an"}, {196, "S1", "levelEmblem\\empty.an"},
        {0xFFFF, "???", "levelEmblem\\empty.an"}};
    for (const auto& [level, text, picture] : levels) {
        list->SetItemTextRaw(row, 3, "", nullptr, 0);
        p.m_level = uint16_t(level);
        CStateCommunityHall::SetUserLevelIcon(p, row, 3, list);
        EXPECT_EQ(Cell("AllUserList", row, 3).text, text) << level;
        EXPECT_TRUE(HasPic(Cell("AllUserList", row, 3), picture)) << level;
    }
    p.m_level = 20;
    p.m_room.levelHidden = 1;
    CStateCommunityHall::SetUserLevelIcon(p, row, 3, list);
    EXPECT_EQ(Cell("AllUserList", row, 3).text, "???");

    const std::pair<int32_t, const char*> totals[] = {{49, "StateCommunityHall\\qinmi1.an"},
                                                      {50, "StateCommunityHall\\qinmi2.an"},
                                                      {2999, "StateCommunityHall\\qinmi5.an"},
                                                      {3000, "StateCommunityHall\\shakehand.an"}};
    for (const auto& [total, picture] : totals) {
        p.m_sortKey = total;
        hall->SetUserIntimacyIcon(p, row, 2, list);
        EXPECT_TRUE(HasPic(Cell("AllUserList", row, 2), picture)) << total;
    }
    EXPECT_EQ(list->GetRow(row)->tip, "在线好友亲密度总值:3000");

    auto* friends = List("FriendList");
    const int f = friends->InsertItemWithColors(-1, "x");
    for (const auto& [value, text] : {std::pair{29, "Lv1"}, {30, "Lv2"}, {1499, "Lv4"}, {2999, "Lv5"}}) {
        p.m_friendIntimacy = value;
        hall->SetFriendIntimacy(p, f, 2, friends);
        EXPECT_EQ(Cell("FriendList", f, 2).text, text) << value;
    }
    friends->SetItemTextRaw(f, 2, "", nullptr, 0);
    p.m_friendIntimacy = 3000;
    hall->SetFriendIntimacy(p, f, 2, friends);
    EXPECT_TRUE(HasPic(Cell("FriendList", f, 2), "StateCommunityHall\\shakehand.an"));
    EXPECT_EQ(friends->GetRow(f)->tip, "我与该好友亲密度:3000");

    for (const auto& [location, text] : {std::pair{255, "大厅"}, {7, "007"}, {199, "199"}, {200, ""}, {254, ""}}) {
        list->SetItemTextRaw(row, 4, "old", nullptr, 0);
        p.m_statusByte = uint8_t(location);
        CStateCommunityHall::SetUserLocation(p, row, 4, list);
        EXPECT_EQ(Cell("AllUserList", row, 4).text, text) << location;
    }
}

// The records' order after arrivals is put right once, in the next frame: a mat player's record
// stands behind the own one when it arrives and behind the close friend after the frame.
TEST_F(HallPlayerLists, ArrivalsAreSortedOnceInTheNextFrame)
{
    std::strcpy(fx->players->GetOwnInfo()->m_closeFriendName, "Pal");
    AddPlayer("Pal", true);
    UserListOn();
    fx->players->SortPlayers();
    auto records = [this] {
        std::vector<std::string> names;
        CPlayerInfoMgr::Iterator it;
        for (CPlayerInfo* p = fx->players->FirstPlayer(it); p; p = fx->players->NextPlayer(it))
            names.push_back(p->m_name);
        return names;
    };
    ASSERT_EQ(records(), (std::vector<std::string>{"me", "Pal"}));
    Deliver(2026, Arrival("Mat", 20, 1, 0, 0));
    EXPECT_EQ(records(), (std::vector<std::string>{"me", "Mat", "Pal"}));
    hall->Update();
    EXPECT_EQ(records(), (std::vector<std::string>{"me", "Pal", "Mat"}));
}

TEST_F(HallPlayerLists, ArrivalRowsByLoverAndDevice)
{
    std::strcpy(fx->players->GetOwnInfo()->m_loverName, "Love");
    AddPlayer("Love", true);
    AddPlayer("Key", true);
    UserListOn();
    EXPECT_EQ(Names("AllUserList"), (std::vector<std::string>{"me", "Love", "Key"}));
    Deliver(2026, Arrival("Mat", 20, 1, 0, 0));
    EXPECT_EQ(Names("AllUserList"), (std::vector<std::string>{"me", "Love", "Mat", "Key"}));
    Deliver(2026, Arrival("Board", 200, 0, 1, 0));
    EXPECT_EQ(Names("AllUserList"), (std::vector<std::string>{"me", "Love", "Mat", "Key", "Board"}));
    // Column 5 the name (orange above level 195) with the device; column 1 the sex.
    EXPECT_EQ(Cell("AllUserList", 4, 5).text, "Board");
    EXPECT_EQ(Cell("AllUserList", 4, 5).colour, 0xFFFF7600u);
    EXPECT_EQ(Cell("AllUserList", 4, 3).text, "S5");
    EXPECT_EQ(Cell("AllUserList", 4, 4).text, "大厅");
    EXPECT_TRUE(HasPic(Cell("AllUserList", 4, 1), "StateCommunityHall\\player_female.an"));
    EXPECT_TRUE(HasPic(Cell("AllUserList", 2, 5), "StateCommunityHall\\twt.an"));
    EXPECT_TRUE(HasPic(Cell("AllUserList", 2, 1), "StateCommunityHall\\player_male.an"));
    // Without the lover online a dance-mat player stands right behind the own row; the friend
    // list asks again on each arrival.
    fx->players->FindPlayer("Love")->m_inUserList = 0;
    Deliver(2026, Arrival("Mat2", 20, 1, 0, 0));
    EXPECT_EQ(Names("AllUserList")[1], "Mat2");
    EXPECT_EQ(Count(2031), 3);
    // A departure removes the row; unknown names change nothing.
    Deliver(2027, Str("Mat"));
    Deliver(2027, Str("nobody"));
    EXPECT_EQ(Names("AllUserList"), (std::vector<std::string>{"me", "Mat2", "Love", "Key", "Board"}));
    EXPECT_EQ(fx->players->FindPlayer("Mat")->m_inUserList, 0);
    // A status moves the player into room 12.
    Bytes status = Str("Key");
    status.push_back(12);
    Put32(status, 0);
    Deliver(2028, status);
    EXPECT_EQ(Cell("AllUserList", 3, 4).text, "012");
}

// Asked again while the hall shows the list (the cohabit invitation asks for it), the list is
// made again from the records: each player present keeps one row.
TEST_F(HallPlayerLists, ALaterUserListShowsEachPlayerOnce)
{
    // 2011 by hand, read by the player information manager and then by the hall as the router
    // hands it on: i32 count, u8 list-off, per player: name, u16 level, u8 sex, u8 keyboard,
    // u8 location 255, i32 badge, u8, u8, i32, i32.
    auto userList = [this](const std::vector<std::string>& names) {
        Bytes b = {uint8_t(names.size()), 0, 0, 0, 0};
        for (const std::string& name : names) {
            const Bytes s = Str(name);
            b.insert(b.end(), s.begin(), s.end());
            b.insert(b.end(), {20, 0, 1, 1, 255, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        }
        CMsg forRecords(2011, b.data(), b.size());
        fx->players->OnNetMsg(&forRecords);
        Deliver(2011, b);
    };
    userList({"me", "A", "B"});
    const std::vector<std::string> everybody{"me", "A", "B"};
    EXPECT_EQ(Names("AllUserList"), everybody);
    userList({"me", "B", "A"});
    EXPECT_EQ(Names("AllUserList"), everybody);
}

TEST_F(HallPlayerLists, ListOffAddsNoRows)
{
    Deliver(2011, {0, 0, 0, 0, 1});
    EXPECT_EQ(hall->userListOff, 1);
    Deliver(2026, Arrival("A", 10, 0, 1, 0));
    EXPECT_TRUE(Names("AllUserList").empty());
    // A cut list answer changes nothing.
    Deliver(2011, {0, 0});
    EXPECT_EQ(hall->userListOff, 1);
}

TEST_F(HallPlayerLists, FriendListPutsOnlineFriendsOnTop)
{
    AddPlayer("A", true);
    AddPlayer("C", true);
    Bytes b = {0, 0, 0, 0, 3, 0, 0, 0};
    for (const auto& [name, intimacy] : {std::pair{"A", 2999}, {"B", 10}, {"C", 3000}}) {
        const Bytes s = Str(name);
        b.insert(b.end(), s.begin(), s.end());
        b.insert(b.end(), {0, 0});
        Put32(b, uint32_t(intimacy));
    }
    Deliver(2032, b);
    EXPECT_EQ(Names("FriendList"), (std::vector<std::string>{"C", "A", "B"}));
    EXPECT_EQ(Cell("FriendList", 1, 2).text, "Lv5");
    EXPECT_TRUE(HasPic(Cell("FriendList", 0, 2), "StateCommunityHall\\shakehand.an"));
    EXPECT_EQ(Cell("FriendList", 2, 4).colour, 0xFF888888u);
    EXPECT_EQ(Cell("FriendList", 0, 3).text, "大厅");
    EXPECT_EQ(fx->players->m_friendCount, 3);
    // A count past the body keeps the friends it holds (logged).
    Bytes cut = {0, 0, 0, 0, 0xFF, 0xFF, 0, 0};
    const Bytes s = Str("A");
    cut.insert(cut.end(), s.begin(), s.end());
    cut.insert(cut.end(), {0, 0, 1, 0, 0, 0});
    Deliver(2032, cut);
    EXPECT_EQ(Names("FriendList"), (std::vector<std::string>{"A"}));
    // A refusal leaves the list.
    Deliver(2032, {1, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(Names("FriendList"), (std::vector<std::string>{"A"}));
}

// 2034 and 2036 as the state manager routes them: the player information manager moves the
// friend count, the hall only tells; a refusal moves nothing.
TEST_F(HallPlayerLists, TheFriendCountMovesOncePerAcceptedAnswer)
{
    fx->players->m_friendCount = 5;
    auto route = [this](uint16_t id, const Bytes& body) {
        CMsg m(id, body.data(), body.size());
        fx->players->OnNetMsg(&m);
        Deliver(id, body);
    };
    Bytes added = Str("Bob");
    Put32(added, 0);
    Bytes refused = Str("Bob");
    Put32(refused, uint32_t(-3));
    route(2034, added);
    EXPECT_EQ(fx->players->m_friendCount, 6);
    route(2034, refused);
    EXPECT_EQ(fx->players->m_friendCount, 6);
    route(2036, added);
    EXPECT_EQ(fx->players->m_friendCount, 5);
    route(2036, refused);
    EXPECT_EQ(fx->players->m_friendCount, 5);
}

TEST_F(HallPlayerLists, FriendAndBlackListAnswers)
{
    Bytes added = Str("Bob");
    Put32(added, 0);
    Deliver(2034, added);
    EXPECT_EQ(fx->NoticeText(), "已将Bob添加到好友列表");
    EXPECT_EQ(SentIds().back(), 2031);
    Bytes refused = Str("Bob");
    Put32(refused, uint32_t(-3));
    Deliver(2034, refused);
    EXPECT_EQ(fx->NoticeText(), "添加好友失败或该用户已在好友列表中");
    Deliver(2036, added);
    EXPECT_EQ(fx->NoticeText(), "已将Bob从好友列表删除");
    Deliver(2036, refused);
    EXPECT_EQ(fx->NoticeText(), "删除好友失败");
    // The black list: a present player in full (the hall as "大厅"), an absent one grey.
    AddPlayer("On", true, 12);
    Bytes black = {0, 0, 0, 0, 2, 0, 0, 0};
    for (const char* name : {"On", "Off"}) {
        const Bytes s = Str(name);
        black.insert(black.end(), s.begin(), s.end());
    }
    Deliver(2060, black);
    EXPECT_EQ(Names("BlackList"), (std::vector<std::string>{"On", "Off"}));
    EXPECT_EQ(Cell("BlackList", 0, 2).text, "12");
    EXPECT_EQ(Cell("BlackList", 0, 3).text, "大厅");
    EXPECT_EQ(Cell("BlackList", 1, 4).colour, 0xFF888888u);
    Deliver(2062, {0xFF, 0xFF, 0xFF, 0xFF});
    EXPECT_EQ(fx->NoticeText(), "对不起，无法将结婚伴侣加入黑名单！");
    Deliver(2062, {2, 0, 0, 0});
    EXPECT_EQ(fx->NoticeText(), "添加黑名单失败或该用户已在黑名单中");
    List("FriendList")->InsertItemWithColors(-1, "New");
    Bytes add = {0, 0, 0, 0};
    const Bytes s = Str("New");
    add.insert(add.end(), s.begin(), s.end());
    Deliver(2062, add);
    EXPECT_EQ(fx->NoticeText(), "已将New添加到黑名单");
    EXPECT_EQ(Names("BlackList").back(), "New");
    EXPECT_TRUE(Names("FriendList").empty());
    Bytes del = Str("On");
    Put32(del, 0);
    Deliver(2064, del);
    EXPECT_EQ(fx->NoticeText(), "已将On从黑名单中删除");
    EXPECT_EQ(Names("BlackList"), (std::vector<std::string>{"Off", "New"}));
    // The black list's row of a leaving player turns grey.
    AddPlayer("Off", true);
    Deliver(2027, Str("Off"));
    EXPECT_EQ(Cell("BlackList", 0, 4).colour, 0xFF656565u);
}

TEST_F(HallPlayerLists, FamilyListShowsPresentMembersFirst)
{
    CFamilyData family;
    std::strcpy(fx->players->GetOwnInfo()->m_familyName, "F");
    for (const char* name : {"Away", "Here"}) {
        CFamilyMember m;
        std::strcpy(m.m_name, name);
        family.m_myFamily.m_members.push_back(m);
    }
    AddPlayer("Here", true);
    Deliver(7550, {});
    EXPECT_EQ(Names("FamilyList"), (std::vector<std::string>{"Here", "Away"}));
    EXPECT_EQ(Cell("FamilyList", 1, 4).colour, 0xFF888888u);
    family.m_membersIncomplete = 1;
    AddPlayer("Away", true);
    Deliver(7550, {});
    EXPECT_EQ(Names("FamilyList"), (std::vector<std::string>{"Here", "Away"}));
    EXPECT_EQ(Cell("FamilyList", 1, 4).colour, 0xFF888888u);
}

TEST_F(HallPlayerLists, PopMenuEntriesByRowAndTab)
{
    auto shown = [this](const char* name) { return Visible(name); };
    AddPlayer("Pal", true);
    fx->players->FindPlayer("Pal")->m_isFriend = 1;
    UserListOn();
    // The own row: information and baby only.
    RightClick("AllUserList", 0);
    EXPECT_EQ(hall->viewedPlayerName, "me");
    EXPECT_TRUE(shown("Pop_SPMenu"));
    EXPECT_TRUE(shown("PopBtn_Info"));
    EXPECT_TRUE(shown("Pop_BabyInfo"));
    for (const char* b : {"PopBtn_join", "PopBtn_invite", "PopBtn_PrivateChat", "PopBtn_AddFriend", "PopBtn_DelFriend",
                          "PopBtn_SendMail", "PopBtn_AddBlacklist", "PopBtn_DelBlacklist", "PopBtn_Confuse",
                          "PopBtn_Rescue"})
        EXPECT_FALSE(shown(b)) << b;
    // Another player on the all-players tab: the servant entries, still disabled.
    RightClick("AllUserList", 1);
    EXPECT_EQ(hall->viewedPlayerName, "Pal");
    for (const char* b : {"PopBtn_Info", "PopBtn_PrivateChat", "PopBtn_SendMail", "PopBtn_DelFriend",
                          "PopBtn_AddBlacklist", "PopBtn_Confuse", "PopBtn_Rescue"})
        EXPECT_TRUE(shown(b)) << b;
    for (const char* b : {"Pop_BabyInfo", "PopBtn_AddFriend", "PopBtn_DelBlacklist", "PopBtn_join", "PopBtn_invite"})
        EXPECT_FALSE(shown(b)) << b;
    EXPECT_TRUE(fx->Ctl("PopBtn_Confuse")->m_disabled);
    // An offline friend without a record on the friend tab: information, whisper and mail.
    Tab("FriendButton");
    List("FriendList")->InsertItemWithColors(-1, "Gone");
    RightClick("FriendList", 0);
    EXPECT_EQ(hall->viewedPlayerName, "Gone");
    for (const char* b : {"PopBtn_Info", "PopBtn_PrivateChat", "PopBtn_SendMail"})
        EXPECT_TRUE(shown(b)) << b;
    for (const char* b : {"Pop_BabyInfo", "PopBtn_AddFriend", "PopBtn_DelFriend", "PopBtn_AddBlacklist",
                          "PopBtn_DelBlacklist", "PopBtn_Confuse", "PopBtn_Rescue"})
        EXPECT_FALSE(shown(b)) << b;
}

TEST_F(HallPlayerLists, PopMenuRequestsAndQuestions)
{
    AddPlayer("Pal", true);
    CPlayerInfo* pal = fx->players->FindPlayer("Pal");
    pal->m_promoterState = 1;
    fx->players->GetOwnInfo()->m_listByte2 = 1;
    UserListOn();
    RightClick("AllUserList", 1);
    EXPECT_TRUE(Visible("PopBtn_join"));
    EXPECT_FALSE(Visible("PopBtn_invite"));
    for (const char* entry : {"PopBtn_join", "PopBtn_AddFriend", "PopBtn_DelFriend", "PopBtn_Confuse", "PopBtn_Rescue"})
        fx->Click(entry);
    EXPECT_EQ(SentIds(), (std::vector<uint16_t>{4512, 2033, 2035, 63407, 63409}));
    // {str "Pal"}: u16 length 3, then the bytes.
    for (const CMsg& m : net->m_sent)
        EXPECT_EQ(Bytes(m.GetBody(), m.GetBody() + m.GetBodySize()), (Bytes{3, 0, 'P', 'a', 'l'}));
    EXPECT_EQ(net->m_flags, (std::vector<int>{1, 1, 1, 0, 0}));
    // The black list asks first; Cancel sends nothing.
    net->m_sent.clear();
    fx->Click("PopBtn_AddBlacklist");
    EXPECT_EQ(fx->NoticeText(), "确定要将该玩家加入黑名单吗？");
    EXPECT_EQ(fx->NoticeKind(), 3);
    fx->Click("Dialog-Cancel");
    EXPECT_TRUE(SentIds().empty());
    pal->m_isFriend = 1;
    fx->Click("PopBtn_AddBlacklist");
    EXPECT_EQ(fx->NoticeText(), "确定要将该好友放入黑名单吗？");
    fx->Click("Dialog-OK");
    fx->Click("PopBtn_DelBlacklist");
    EXPECT_EQ(fx->NoticeText(), "确定要将该玩家从黑名单中删除吗？");
    fx->Click("Dialog-OK");
    EXPECT_EQ(SentIds(), (std::vector<uint16_t>{2061, 2063}));
    // Information with the sex byte, mail to the player, the own baby.
    pal->m_gender = 0;
    fx->Click("PopBtn_Info");
    fx->Click("PopBtn_SendMail");
    RightClick("AllUserList", 0);
    fx->Click("Pop_BabyInfo");
    EXPECT_EQ(made, (std::vector<std::string>{"CPlayerInformationDlg(Pal)", "CMailDlg", "CBabyInfoDlg"}));
    // A recruiting promoter sees the invitation for a would-be trainee (4502, flag 0).
    pal->m_promoterState = 0;
    pal->m_listByte2 = 1;
    fx->players->GetOwnInfo()->m_promoterState = 1;
    RightClick("AllUserList", 1);
    EXPECT_TRUE(Visible("PopBtn_invite"));
    EXPECT_FALSE(Visible("PopBtn_join"));
    net->m_sent.clear();
    net->m_flags.clear();
    fx->Click("PopBtn_invite");
    EXPECT_EQ(SentIds(), (std::vector<uint16_t>{4502}));
    EXPECT_EQ(net->m_flags, (std::vector<int>{0}));
}

// 63402 by hand: result 0, then eleven values.
Bytes OwnValues(std::initializer_list<int32_t> values)
{
    Bytes b = {0, 0, 0, 0};
    for (int32_t v : values)
        Put32(b, uint32_t(v));
    return b;
}
Bytes Target(int32_t standing, int32_t confused, int32_t rescued)
{
    Bytes b = {0, 0, 0, 0};
    for (int32_t v : {standing, confused, rescued})
        Put32(b, uint32_t(v));
    return b;
}

TEST_F(HallPlayerLists, ServantEntriesByStanding)
{
    AddPlayer("Pal", true);
    UserListOn();
    RightClick("AllUserList", 1);
    auto enabled = [this](const char* name) { return !fx->Ctl(name)->m_disabled; };
    struct SCase {
        Bytes own, other;
        bool confuse, rescue;
    };
    const SCase cases[] = {
        // A free player facing a free player: the potions, the counts; 7 confusions today disable.
        {OwnValues({1, 1, 0, 0, 0, 1, 0, 0, 0, 5, 0}), Target(1, 6, 0), true, false},
        {OwnValues({1, 1, 0, 0, 0, 1, 0, 0, 0, 5, 0}), Target(1, 7, 0), false, false},
        {OwnValues({1, 1, 0, 0, 0, 0, 0, 0, 0, 5, 0}), Target(1, 0, 0), false, false},
        // A master at full capacity cannot confuse.
        {OwnValues({2, 1, 0, 0, 0, 1, 0, 0, 0, 5, 4}), Target(1, 0, 0), true, false},
        {OwnValues({2, 1, 0, 0, 0, 1, 0, 0, 0, 5, 5}), Target(1, 0, 0), false, false},
        // Rescues of an attendant by anyone with rescues and a sober potion, at most three a day.
        {OwnValues({3, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0}), Target(3, 0, 3), false, true},
        {OwnValues({1, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0}), Target(3, 0, 4), false, false},
        // An attendant facing a free player: both disabled.
        {OwnValues({3, 9, 0, 9, 0, 9, 9, 0, 0, 9, 0}), Target(1, 0, 0), false, false},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        Deliver(63402, cases[i].own);
        Deliver(63406, cases[i].other);
        EXPECT_EQ(enabled("PopBtn_Confuse"), cases[i].confuse) << i;
        EXPECT_EQ(enabled("PopBtn_Rescue"), cases[i].rescue) << i;
    }
    // A refusal or a cut body keeps the values as they were.
    Deliver(63402, {1, 0, 0, 0});
    Deliver(63402, {0, 0, 0, 0, 1, 0});
    EXPECT_EQ(hall->servantOwn[0], 3);
}

TEST_F(HallPlayerLists, ServantResultTexts)
{
    const std::pair<uint16_t, std::pair<int32_t, const char*>> texts[] = {
        {63408, {0, "恭喜你迷惑成功！"}},
        {63408, {-1, "对方不是平民，无法迷惑"}},
        {63408, {-5, "对方不是平民，无法迷惑"}},
        {63408, {-2, "对方今天被迷惑了6次了，明天再试吧"}},
        {63408, {-3, "你的迷惑药已经用完"}},
        {63408, {-4, "侍从数量超过上限"}},
        {63408, {-6, "今天迷惑次数用完，明天再试吧"}},
        {63408, {-7, "对方使用金刚罩，迷魂失败"}},
        {63410, {0, "恭喜你成功解救了他！"}},
        {63410, {-1, "对方不是奴隶"}},
        {63410, {-2, "今天已经被解救了3次，不能再被解救"}},
        {63410, {-3, "清醒药个数不够"}},
        {63410, {-5, "您今天的解救次数已用完"}},
    };
    for (const auto& [id, entry] : texts) {
        fx->ui->CloseNotice();
        Bytes b;
        Put32(b, uint32_t(entry.first));
        Deliver(id, b);
        EXPECT_EQ(fx->NoticeText(), entry.second) << id << " " << entry.first;
        EXPECT_EQ(fx->NoticeKind(), 1);
    }
    for (const auto& [id, code] : {std::pair<uint16_t, int32_t>{63408, -8}, {63410, -4}}) {
        fx->ui->CloseNotice();
        Bytes b;
        Put32(b, uint32_t(code));
        Deliver(id, b);
        EXPECT_EQ(fx->NoticeText(), "") << id << " " << code;
    }
}

} // namespace hall_player_lists_test
