// The match lobby's user lists on our layout: the waiting flag of the user list, entering,
// leaving and moving players with their five columns, the friend, black and family lists with
// their grey rows, the pop menu of a row with the requests it sends (bytes written out), the
// answers with their notices and list changes, the whisper shortcut and the tabs.
#include <gtest/gtest.h>

#include <cstring>

#include "2DControl/CtlEdit.h"
#include "2DControl/lists/CtlReportList.h"
#include "avatar/DressTable.h"
#include "data/player/FamilyData.h"
#include "support/render/Ui2DHarness.h"
#include "support/starter/LobbyLayout.h"
#include "support/starter/MatchLobbyStarter.h"
#include "system/base/QelException.h"
#include "system/render/UIPicMgr.h"
#include "MatchLobbyFixture.h"

namespace mlobbylists_test {

using namespace mlobbytest;
using Bytes = std::vector<uint8_t>;

// Each test starts inside the entered lobby with one own record, "me", and an empty list of sent
// messages. AddPlayer changes the records directly, Deliver feeds in server messages, and the
// checks read the rows of the list controls. A test that expects a 2026 entry to add a row has to
// call ListOpen first, because entries delivered during the wait add none.
class MatchLobbyLists : public ::testing::Test, public MatchLobbyFixture {
protected:
    void SetUp() override
    {
        // The picture files are on disk before the manager is made, since LoadPics below is called
        // with these folder names.
        ASSERT_TRUE(testsupport::WriteMatchLobbyPictures(fx.cwd.Path()));
        static const std::vector<testsupport::SFrontDoorPicture> common = {
            {"AngelBadge\\", "angelbadge_mark", 8, 8, 0xFF808080u, 0xFF808080u},
            {"SuperCallDlg\\", "supercall_mark", 8, 8, 0xFF808080u, 0xFF808080u},
            {"levelEmblem\\", "level_pic193.an", 8, 8, 0xFF40C0E0u, 0xFF2080A0u}};
        ASSERT_TRUE(testsupport::WritePictureList(fx.cwd.Path(), common));
        // Pictures need textures: the null graphics back end gives them handles.
        ASSERT_TRUE(graphics.Start(plat::gfx::BackendKind::Null));
        pics = std::make_unique<CUIPicMgr>();
        // The name plate's folder is one of the common ones the client loads at start.
        pics->LoadPics("Item2D_PackUse\\", 0);
        pics->LoadPics("levelEmblem\\", 0);
        // The table is shared by the whole process, so it is emptied here and again in TearDown.
        // It then holds the plate item alone, and a plate number such as 300000 finds no picture
        // in it.
        CDressTable& dress = GetDressTable();
        dress.Clear();
        FillDressEntry(testsupport::kMatchLobbyPlateItem, testsupport::kMatchLobbyPlateFile,
                       dress.Get(testsupport::kMatchLobbyPlateItem));
        // An exception from entering becomes a fatal failure with its own message. A fatal failure
        // in SetUp also keeps the test body from running on a half-entered lobby.
        try {
            Enter(5);
        } catch (CQelException& e) {
            FAIL() << e.GetMessage();
        }
        // Gender 1 gives the male picture and status 255 the text 大厅. The two true arguments set
        // this record apart from those of AddPlayer, which passes false twice; the manager lists
        // it first, so "me" is row 0 of the user list.
        CPlayerInfo own;
        std::strcpy(own.m_name, "me");
        own.m_gender = 1;
        own.m_level = 20;
        own.m_listFlag = 1;
        own.m_inUserList = 1;
        own.m_statusByte = 255;
        std::strcpy(own.m_familyName, "星光");
        fx.players->AddOrUpdatePlayer(own, true, true);
        // Messages sent while entering are dropped, so that CountSent and the checks on the last
        // message see just what the test itself causes.
        net->m_sent.clear();
    }
    // The result is null when the control is missing or of another class. Names allows for that,
    // while Cell and RightClick need an existing list.
    Ctl2D::CCtlReportList* List(const char* name) { return dynamic_cast<Ctl2D::CCtlReportList*>(fx.Ctl(name)); }
    // Returns the text of column 0 in row order. A missing list gives the same empty result as a
    // list without rows.
    std::vector<std::string> Names(const char* list)
    {
        std::vector<std::string> names;
        Ctl2D::CCtlReportList* l = List(list);
        for (int32_t row = 0; l && row < l->GetRowCount(); ++row)
            names.push_back(l->GetRow(row)->cells[0].text);
        return names;
    }
    // The columns are 0 name, 1 sex picture, 2 level as text or emblem, 3 place, and 4 the name
    // again with its colour and mark picture. The list, row and column must exist, as nothing is
    // checked here.
    const Ctl2D::SListCell& Cell(const char* list, int row, int column) { return List(list)->GetRow(row)->cells[size_t(column)]; }
    // Gives the texture handle of the picture's first frame, or 0 if it has no frames. Two unknown
    // pictures would compare equal as 0, which is why the tests also check that the expected
    // handle is not 0.
    uint32_t Pic(const char* name)
    {
        std::vector<STexRect> frames;
        CUIPicMgr::Get()->GetPic(name, &frames);
        return frames.empty() ? 0 : frames[0].handle;
    }
    // Builds message 2026. The parameter types set the width of each field, so they have to stay
    // as they are: u16 level, u8 sex, u8 device, i32 plate. Device 0 is the dance mat and 1 the
    // keyboard.
    static CMsg Entered(const char* name, uint16_t level, uint8_t sex, uint8_t device, int32_t plate = 0)
    {
        CMsg m(2026);
        m.WriteString(name).Write(level).Write(sex).Write(device).Write(plate);
        return m;
    }
    // Builds message 2011 with result 0. A waiting value of 1 keeps the lobby waiting, and 0 makes
    // it fill the user list from the records.
    CMsg UserList(uint8_t waiting)
    {
        CMsg m(2011);
        m.Write(int32_t(0)).Write(waiting);
        return m;
    }
    // Stores a record without any message, for a player who is known before a list arrives. With
    // present false the black and family lists show the player in grey. The name is copied with
    // strcpy and has to fit into m_name.
    void AddPlayer(const char* name, bool present, uint8_t location = 255, bool isFriend = false)
    {
        CPlayerInfo p;
        std::strcpy(p.m_name, name);
        p.m_level = 30;
        p.m_gender = 0;
        p.m_listFlag = 1;
        p.m_inUserList = present ? 1 : 0;
        p.m_statusByte = location;
        p.m_isFriend = isFriend ? 1 : 0;
        fx.players->AddOrUpdatePlayer(p, false, false);
    }
    // Raises the list's own handlers with the row as second argument, so no mouse position or row
    // height is involved.
    void RightClick(const char* list, int row)
    {
        List(list)->m_rightClickHandlers.Raise(0, uintptr_t(row));
    }
    // The state is deleted while the picture manager still exists, and the pointer is cleared so
    // that the fixture keeps no stale one.
    void TearDown() override
    {
        GetDressTable().Clear();
        delete fx.current;
        fx.current = nullptr;
        pics.reset();
    }
    // Declared before pics: members are destroyed in reverse order, so the graphics back end
    // outlives the picture manager even if TearDown did not reset it.
    testsupport::CUi2DHarness graphics;
    std::unique_ptr<CUIPicMgr> pics;
    void ListOpen()
    {
        Deliver(UserList(0));
    }
};

// 小舞 is announced before any user list and 阿杰 while the flag is 1. Neither appears once the flag
// turns 0, because the rows come from the records and those two entries left none marked present;
// 早到 was stored directly and is listed.
TEST_F(MatchLobbyLists, EnteringPlayersWaitForTheUserList)
{
    AddPlayer("早到", true);
    Deliver(Entered("小舞", 12, 0, 1));
    Deliver(UserList(1));
    EXPECT_TRUE(Names("AllUserList").empty());
    EXPECT_TRUE(state->IsWaitingForUserList());
    Deliver(Entered("阿杰", 12, 1, 1));
    EXPECT_TRUE(Names("AllUserList").empty());
    Deliver(UserList(0));
    // Everybody present, in the manager's order (the own record first).
    EXPECT_EQ(Names("AllUserList"), (std::vector<std::string>{"me", "早到"}));
    EXPECT_EQ(Cell("AllUserList", 0, 3).text, "大厅");
    EXPECT_EQ(Cell("AllUserList", 0, 1).picture, Pic("MatchLobby\\male.an"));
    EXPECT_EQ(Cell("AllUserList", 1, 1).picture, Pic("MatchLobby\\female.an"));
}

// A later whole list is made again from the records: nobody present is listed twice.
TEST_F(MatchLobbyLists, ALaterUserListShowsEachPlayerOnce)
{
    AddPlayer("早到", true);
    ListOpen();
    Deliver(Entered("阿杰", 12, 1, 1));
    const std::vector<std::string> everybody{"me", "早到", "阿杰"};
    EXPECT_EQ(Names("AllUserList"), everybody);
    // The first list and the 2026 entry gave three rows. Appending on the second 2011 would give
    // six; a list rebuilt from the records gives the same three, and it still holds 阿杰 because his
    // entry left a record.
    ListOpen();
    EXPECT_EQ(Names("AllUserList"), everybody);
}

TEST_F(MatchLobbyLists, EnteringRowsByDeviceLevelAndPlate)
{
    ListOpen();
    // The normal name colour is read from the layout's column, so the expectations follow the
    // layout; the orange of the high levels is a fixed value.
    const uint32_t columnColour = List("AllUserList")->GetColumns()[4].colour;
    struct SCase {
        const char* name;
        uint16_t level;
        uint8_t device;
        int32_t plate;
        const char* levelText;
        uint32_t nameColour;
        const char* mark;
    };
    const SCase cases[] = {
        {"键盘", 12, 1, 0, "12", columnColour, "MatchLobby\\empty.an"},
        {"跳舞毯", 190, 0, 0, "190", columnColour, "MatchLobby\\twt.an"},
        {"高手", 196, 1, testsupport::kMatchLobbyPlateItem, "S1", 0xffff7600, "Item2D_PackUse\\mlobby_plate.an"},
        {"星星", 198, 1, 0, "S3", 0xffff7600, "MatchLobby\\empty.an"},
        {"神秘", 0xffff, 1, 0, "???", columnColour, "MatchLobby\\empty.an"},
        {"奖牌外", 40, 1, 300000, "40", columnColour, "MatchLobby\\empty.an"},
    };
    for (const SCase& c : cases) {
        Deliver(Entered(c.name, c.level, 1, c.device, c.plate));
        // A dance-mat player is inserted at row 1, anybody else is appended. The name check that
        // follows is fatal, so the other columns are not compared against the wrong row.
        const int row = c.device == 0 ? 1 : List("AllUserList")->GetRowCount() - 1;
        ASSERT_EQ(Cell("AllUserList", row, 0).text, c.name);
        EXPECT_EQ(Cell("AllUserList", row, 2).text, c.levelText) << c.name;
        EXPECT_EQ(Cell("AllUserList", row, 3).text, "大厅") << c.name;
        EXPECT_EQ(Cell("AllUserList", row, 4).text, c.name);
        EXPECT_EQ(Cell("AllUserList", row, 4).colour, c.nameColour) << c.name;
        EXPECT_EQ(Cell("AllUserList", row, 4).picture, Pic(c.mark)) << c.name;
        EXPECT_NE(Pic(c.mark), 0u) << c.mark;
    }
    // The dance-mat player stands right below the own row; each entry asks for the extras.
    EXPECT_EQ(Names("AllUserList"), (std::vector<std::string>{"me", "跳舞毯", "键盘", "高手", "星星", "神秘", "奖牌外"}));
    // Six entries give six requests; the own row, which came from the record, asks for nothing.
    EXPECT_EQ(CountSent(14000), 6u);
}

TEST_F(MatchLobbyLists, AFriendsLevelCellTakesTheEmblemAndLosesItAgain)
{
    ListOpen();
    // Message 2032 carries a result and a count, then for each friend a name, two u8 and an i32.
    // The field widths have to match, or the next name would be read from the wrong place.
    CMsg friends(2032);
    friends.Write(int32_t(0)).Write(int32_t(1));
    friends.WriteString("阿杰").Write(uint8_t(0)).Write(uint8_t(0)).Write(int32_t(0));
    Deliver(friends);
    const uint32_t emblem = Pic("levelEmblem\\level_pic193.an");
    ASSERT_NE(emblem, 0u);
    // The friend's row is filled again on each entry: the level's form replaces the other.
    Deliver(Entered("阿杰", 193, 1, 1));
    // Emblem and text exclude each other. Level 193 must clear the text and level 40 must clear
    // the picture, so going 193, 40, 193 shows that neither form leaves a remainder in a reused
    // row.
    EXPECT_EQ(Cell("FriendList", 0, 2).picture, emblem);
    EXPECT_EQ(Cell("FriendList", 0, 2).text, "");
    EXPECT_EQ(Cell("AllUserList", 1, 2).picture, emblem);
    Deliver(Entered("阿杰", 40, 1, 1));
    EXPECT_EQ(Cell("FriendList", 0, 2).picture, 0u);
    EXPECT_EQ(Cell("FriendList", 0, 2).text, "40");
    Deliver(Entered("阿杰", 193, 1, 1));
    EXPECT_EQ(Cell("FriendList", 0, 2).picture, emblem);
    EXPECT_EQ(Cell("FriendList", 0, 2).text, "");
}

TEST_F(MatchLobbyLists, LeavingAndMovingPlayers)
{
    ListOpen();
    // Device 0 gives him the mat picture, which the departure further down has to replace with the
    // empty one.
    Deliver(Entered("阿杰", 30, 1, 0));
    CMsg friends(2032);
    friends.Write(int32_t(0)).Write(int32_t(2));
    friends.WriteString("阿杰").Write(uint8_t(0)).Write(uint8_t(0)).Write(int32_t(0));
    friends.WriteString("远方").Write(uint8_t(0)).Write(uint8_t(0)).Write(int32_t(0));
    Deliver(friends);
    // 4058 goes first, without a body.
    ASSERT_FALSE(net->m_sent.empty());
    EXPECT_EQ(net->m_sent.back().GetID(), 4058);
    EXPECT_TRUE(Body(net->m_sent.back()).empty());
    // The count includes 远方, who has no record in the user list. His row is still made, but with
    // the grey of an absent friend instead of the column's colour.
    EXPECT_EQ(fx.players->m_friendCount, 2);
    EXPECT_EQ(Names("FriendList"), (std::vector<std::string>{"阿杰", "远方"}));
    EXPECT_EQ(Cell("FriendList", 0, 4).colour, List("FriendList")->GetColumns()[4].colour);
    EXPECT_EQ(Cell("FriendList", 0, 4).picture, Pic("MatchLobby\\twt.an"));
    EXPECT_EQ(Cell("FriendList", 1, 4).text, "远方");
    EXPECT_EQ(Cell("FriendList", 1, 4).colour, 0xff515151u);

    struct SMove {
        uint8_t location;
        const char* text;
    };
    // Places up to 199 show as three digits, so 7 becomes 007. 200 and 254 show nothing, and 255
    // shows 大厅. One 2028 message has to change the user row and the friend row alike.
    for (const SMove& m : {SMove{7, "007"}, SMove{199, "199"}, SMove{200, ""}, SMove{254, ""}, SMove{255, "大厅"}}) {
        CMsg status(2028);
        status.WriteString("阿杰").Write(m.location);
        Deliver(status);
        EXPECT_EQ(Cell("AllUserList", 1, 3).text, m.text) << int(m.location);
        EXPECT_EQ(Cell("FriendList", 0, 3).text, m.text) << int(m.location);
    }
    // A departure under a name that nobody has leaves both rows, "me" and 阿杰, in place.
    CMsg unknown(2027);
    unknown.WriteString("无名");
    Deliver(unknown);
    EXPECT_EQ(List("AllUserList")->GetRowCount(), 2);
    CMsg left(2027);
    left.WriteString("阿杰");
    Deliver(left);
    // The user row disappears, but the friend row stays: its level and place are emptied, its name
    // turns grey and its mark is reset. The record is kept too, with m_inUserList at 0.
    EXPECT_EQ(Names("AllUserList"), (std::vector<std::string>{"me"}));
    EXPECT_EQ(Names("FriendList"), (std::vector<std::string>{"阿杰", "远方"}));
    EXPECT_EQ(Cell("FriendList", 0, 2).text, "");
    EXPECT_EQ(Cell("FriendList", 0, 3).text, "");
    EXPECT_EQ(Cell("FriendList", 0, 4).colour, 0xff515151u);
    EXPECT_EQ(Cell("FriendList", 0, 4).picture, Pic("MatchLobby\\empty.an"));
    EXPECT_EQ(fx.players->FindPlayer("阿杰")->m_inUserList, 0);
}

TEST_F(MatchLobbyLists, BlackAndFamilyLists)
{
    ListOpen();
    AddPlayer("坏人", false);
    AddPlayer("族长", true, 254);
    AddPlayer("族员", false);
    // Message 2060 carries names alone after the result and the count. The grey of the black and
    // family lists, 0xff656565, differs from the friend list's 0xff515151.
    CMsg black(2060);
    black.Write(int32_t(0)).Write(int32_t(1)).WriteString("坏人");
    Deliver(black);
    EXPECT_EQ(Names("BlackList"), (std::vector<std::string>{"坏人"}));
    EXPECT_EQ(Cell("BlackList", 0, 4).colour, 0xff656565u);

    // Nothing here hands this object to the lobby, yet the family list is filled from it, so it
    // has to stay alive until the last Deliver of the test.
    CFamilyData family;
    for (const char* name : {"族员", "无记录", "族长"}) {
        CFamilyMember member;
        std::strcpy(member.m_name, name);
        family.m_myFamily.m_members.push_back(member);
    }
    // While the member list is marked incomplete, 7550 lists nobody. The same message fills the
    // list once the mark is 0.
    family.m_membersIncomplete = 1;
    Deliver(CMsg(7550));
    EXPECT_TRUE(Names("FamilyList").empty());
    family.m_membersIncomplete = 0;
    Deliver(CMsg(7550));
    // Present members first; a member without a record is not listed.
    EXPECT_EQ(Names("FamilyList"), (std::vector<std::string>{"族长", "族员"}));
    // 族长 is at place 254, which a 2028 move shows as an empty text in the user and friend lists;
    // the family row shows 大厅 for him.
    EXPECT_EQ(Cell("FamilyList", 0, 3).text, "大厅");
    EXPECT_EQ(Cell("FamilyList", 1, 4).colour, 0xff656565u);
    // The family list follows entries and departures.
    Deliver(Entered("族员", 30, 0, 1));
    // With both members present, the order is that of the family data again: 族员, then 族长. When 族长
    // leaves, he stays second and just turns grey.
    EXPECT_EQ(Names("FamilyList"), (std::vector<std::string>{"族员", "族长"}));
    CMsg left(2027);
    left.WriteString("族长");
    Deliver(left);
    EXPECT_EQ(Names("FamilyList"), (std::vector<std::string>{"族员", "族长"}));
    EXPECT_EQ(Cell("FamilyList", 1, 4).colour, 0xff656565u);
}

TEST_F(MatchLobbyLists, PopMenuOnRowsAndItsRequests)
{
    ListOpen();
    Deliver(Entered("阿杰", 30, 1, 1));
    // The flag is set on the record itself, as no friend list was delivered. It decides whether
    // the menu offers deleting or adding, and which question the blacklist entry asks.
    fx.players->FindPlayer("阿杰")->m_isFriend = 1;
    auto shown = [this](const char* name) { return Shown(name); };
    // The own row offers only the information entry.
    RightClick("AllUserList", 0);
    EXPECT_TRUE(shown("Pop_SPMenu"));
    EXPECT_TRUE(shown("PopBtn_Info"));
    for (const char* b : {"PopBtn_PrivateChat", "PopBtn_AddFriend", "PopBtn_DelFriend", "PopBtn_SendMail", "PopBtn_AddBlacklist",
                          "PopBtn_DelBlacklist"})
        EXPECT_FALSE(shown(b)) << b;
    // The right click stores the row's name as the selected one. Each menu entry clicked below
    // works on this name, without a further right click.
    RightClick("AllUserList", 1);
    EXPECT_EQ(state->GetSelectedName(), "阿杰");
    EXPECT_TRUE(shown("PopBtn_DelFriend"));
    EXPECT_FALSE(shown("PopBtn_AddFriend"));
    EXPECT_TRUE(shown("PopBtn_AddBlacklist"));
    EXPECT_FALSE(shown("PopBtn_DelBlacklist"));

    // Both friend requests go out at once, without a question. PopBtn_AddFriend is hidden for a
    // friend, but fx.Click still reaches its handler, so both can be sent from one menu.
    const size_t from = net->m_sent.size();
    fx.Click("PopBtn_AddFriend");
    fx.Click("PopBtn_DelFriend");
    ASSERT_EQ(SentIds(from), (std::vector<uint16_t>{2033, 2035}));
    // {str "阿杰"}: u16 length 4, then the GBK bytes.
    const Bytes name = {4, 0, 0xb0, 0xa2, 0xbd, 0xdc};
    EXPECT_EQ(Body(net->m_sent[from]), name);
    EXPECT_EQ(Body(net->m_sent[from + 1]), name);

    // The blacklist requests go out only after Dialog-OK. With Dialog-Cancel the last message sent
    // remains the earlier 2061.
    fx.Click("PopBtn_AddBlacklist");
    EXPECT_EQ(fx.NoticeText(), "确定要将该好友放入黑名单吗？");
    fx.Click("Dialog-OK");
    EXPECT_EQ(net->m_sent.back().GetID(), 2061);
    EXPECT_EQ(Body(net->m_sent.back()), name);
    // The record went meanwhile: the question for any player, and no record used.
    fx.players->FindPlayer("阿杰")->m_isFriend = 0;
    fx.Click("PopBtn_AddBlacklist");
    EXPECT_EQ(fx.NoticeText(), "确定要将该玩家加入黑名单吗？");
    fx.Click("Dialog-Cancel");
    EXPECT_EQ(net->m_sent.back().GetID(), 2061);
    fx.Click("PopBtn_DelBlacklist");
    EXPECT_EQ(fx.NoticeText(), "确定要将该玩家从黑名单中删除吗？");
    fx.Click("Dialog-OK");
    EXPECT_EQ(net->m_sent.back().GetID(), 2063);
    EXPECT_EQ(Body(net->m_sent.back()), name);

    // Mail and information open a window for the selected name, while private chat writes the name
    // in brackets and a space into the chat edit.
    fx.Click("PopBtn_SendMail");
    ASSERT_NE(Live("mail"), nullptr);
    EXPECT_EQ(Live("mail")->recipient, "阿杰");
    fx.Click("PopBtn_Info");
    ASSERT_NE(Live("player"), nullptr);
    EXPECT_EQ(Live("player")->argument, "阿杰");
    fx.Click("PopBtn_PrivateChat");
    EXPECT_EQ(dynamic_cast<Ctl2D::CCtlEdit*>(fx.Ctl("ChatEdit"))->GetText(), "[阿杰] ");
}

TEST_F(MatchLobbyLists, AnswersShowTheirTextsAndChangeTheLists)
{
    ListOpen();
    AddPlayer("阿杰", true);
    AddPlayer("小舞", false);
    CMsg black(2060);
    black.Write(int32_t(0)).Write(int32_t(2)).WriteString("阿杰").WriteString("小舞");
    Deliver(black);
    CMsg friends(2032);
    friends.Write(int32_t(0)).Write(int32_t(1)).WriteString("小舞").Write(uint8_t(0)).Write(uint8_t(0)).Write(int32_t(0));
    Deliver(friends);
    // Answers 2034, 2036 and 2064 have the name before the result. 2062 has the result first, and
    // with -1 no name follows, so it is built by hand further down.
    auto answer = [this](uint16_t id, const char* name, int32_t result) {
        CMsg m(id);
        m.WriteString(name).Write(result);
        Deliver(m);
    };
    size_t from = net->m_sent.size();
    // A refused answer shows its notice and sends nothing. An accepted one asks for the friend
    // list again with 2031, and a new friend also leaves the blacklist, so 小舞 alone remains there.
    answer(2034, "阿杰", 1);
    EXPECT_EQ(fx.NoticeText(), "添加好友失败或该用户已在好友列表中");
    EXPECT_TRUE(SentIds(from).empty());
    answer(2034, "阿杰", 0);
    EXPECT_EQ(fx.NoticeText(), "已将阿杰添加到好友列表");
    EXPECT_EQ(SentIds(from), (std::vector<uint16_t>{2031}));
    EXPECT_EQ(Names("BlackList"), (std::vector<std::string>{"小舞"}));
    answer(2036, "阿杰", 5);
    EXPECT_EQ(fx.NoticeText(), "删除好友失败");
    answer(2036, "阿杰", 0);
    EXPECT_EQ(fx.NoticeText(), "已将阿杰从好友列表删除");
    // CountSent covers the whole test, so the 2 are one request after the accepted adding and one
    // after the accepted deletion; the failed deletion between them sent none.
    EXPECT_EQ(CountSent(2031), 2u);
    answer(2064, "小舞", 1);
    EXPECT_EQ(fx.NoticeText(), "删除黑名单失败");
    answer(2064, "小舞", 0);
    EXPECT_EQ(fx.NoticeText(), "已将小舞从黑名单中删除");
    EXPECT_TRUE(Names("BlackList").empty());

    CMsg married(2062);
    married.Write(int32_t(-1));
    Deliver(married);
    EXPECT_EQ(fx.NoticeText(), "对不起，无法将结婚伴侣加入黑名单！");
    CMsg refused(2062);
    refused.Write(int32_t(3)).WriteString("小舞");
    Deliver(refused);
    EXPECT_EQ(fx.NoticeText(), "添加黑名单失败或该用户已在黑名单中");
    // 小舞 was taken off the blacklist above but is still a friend, so this one message has to add a
    // row to one list and remove a row from the other.
    CMsg added(2062);
    added.Write(int32_t(0)).WriteString("小舞");
    Deliver(added);
    EXPECT_EQ(fx.NoticeText(), "已将小舞添加到黑名单");
    // Blacklisting a friend takes the friend row away; the absent player gets the grey row.
    EXPECT_EQ(Names("BlackList"), (std::vector<std::string>{"小舞"}));
    EXPECT_EQ(Cell("BlackList", 0, 4).colour, 0xff656565u);
    EXPECT_TRUE(Names("FriendList").empty());
}

TEST_F(MatchLobbyLists, WhisperAndTabs)
{
    ListOpen();
    Deliver(Entered("阿杰", 30, 1, 1));
    auto* edit = dynamic_cast<Ctl2D::CCtlEdit*>(fx.Ctl("ChatEdit"));
    ASSERT_NE(edit, nullptr);
    // Row 0 is the own player, and a double click there leaves the edit empty: one does not
    // whisper to oneself. Row 1 puts in the name.
    List("AllUserList")->m_doubleClickHandlers.Raise(0, 0);
    EXPECT_EQ(edit->GetText(), "");
    List("AllUserList")->m_doubleClickHandlers.Raise(0, 1);
    EXPECT_EQ(edit->GetText(), "[阿杰] ");

    EXPECT_TRUE(Shown("AllUserList"));
    EXPECT_FALSE(Shown("BlackList"));
    fx.Click("BlacklistButton");
    EXPECT_TRUE(Shown("BlackList"));
    EXPECT_FALSE(Shown("AllUserList"));
    // This message goes straight to friendNotices, so it is set back to its start with Clear
    // before it is read.
    CMsg notice(2047);
    notice.WriteString("新朋友");
    notice.Clear();
    friendNotices.OnNetMsg(&notice);
    // With a friend notice pending, the friend button opens the notice window and does not change
    // the tab, so the blacklist stays visible.
    fx.Click("FriendButton");
    EXPECT_NE(Live("friendnotice"), nullptr);
    EXPECT_FALSE(Shown("FriendList"));
    EXPECT_TRUE(Shown("BlackList"));
}

} // namespace mlobbylists_test
