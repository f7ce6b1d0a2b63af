// The room's invitation as a person uses it: the lobby players of the server's list sorted by
// intimacy, friend marks, level cells, and Invite on the row clicked.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "2DControl/CtlTab.h"
#include "2DControl/lists/CtlReportList.h"
#include "dialog/events/InviteDlg.h"
#include "EventDlgFixture.h"
#include "support/starter/LobbyDialogsLayout.h"
#include "data/player/FamilyData.h"
#include "data/player/PlayerInfo.h"
#include "system/services/RecentNameList.h"

namespace invite_dlg_test {

using LobbyDlgTest::I32;
using LobbyDlgTest::Str;
using LobbyDlgTest::U16;
using LobbyDlgTest::U8;
using Bytes = std::vector<uint8_t>;

struct SPlayer {
    std::string name;
    int level;
    int sex;
    int room;
    int32_t intimacy;
};

class InviteDlgTest : public EventDlgTest::EventDlg {
protected:
    void SetUp() override
    {
        EventDlg::SetUp();
        SetCurrentPackage("Datas\\UI.bin");
        ASSERT_TRUE(m_pics.LoadPics("invitedlg\\", 0));
        ResetCurrentPackage();
    }
    // The user list 2011 as the server writes it.
    static Bytes UserList(const std::vector<SPlayer>& players, int pending = 0)
    {
        Bytes body;
        I32(body, int32_t(players.size()));
        U8(body, pending);
        for (const SPlayer& p : players) {
            Str(body, p.name);
            U16(body, p.level);
            U8(body, p.sex);
            U8(body, 0);         // display byte
            U8(body, p.room);
            I32(body, 0);        // badge
            U8(body, 0);
            U8(body, 0);
            I32(body, 0);
            I32(body, p.intimacy);
        }
        return body;
    }
    static Bytes FriendList(const std::vector<std::string>& names, int result = 0)
    {
        Bytes body;
        I32(body, result);
        I32(body, int32_t(names.size()));
        for (const std::string& name : names) {
            Str(body, name);
            U8(body, 0);
            U8(body, 0);
            I32(body, 0);
        }
        return body;
    }
    Ctl2D::CCtlReportList* List(const char* name) { return dynamic_cast<Ctl2D::CCtlReportList*>(Ctl(name)); }
    std::vector<std::string> Column(const char* list, int column)
    {
        std::vector<std::string> out;
        for (int r = 0; List(list) && r < List(list)->GetRowCount(); ++r) {
            std::string text;
            List(list)->GetItemText(r, column, text);
            out.push_back(text);
        }
        return out;
    }
    CRecentNameList m_names;
};

TEST_F(InviteDlgTest, LobbyPlayersAreListedByIntimacyOnceTheListIsWhole)
{
    Open<CInviteDlg>();
    ASSERT_EQ(Sent(CInviteDlg::kMsgAskUsers).size(), 1u);
    EXPECT_EQ(Sent(CInviteDlg::kMsgAskUsers)[0], Bytes{});
    EXPECT_EQ(FlagOf(CInviteDlg::kMsgAskUsers), 1);
    EXPECT_FALSE(Enabled("Close"));
    EXPECT_FALSE(Enabled("Close1"));
    // A first part: collected, nothing shown yet.
    Answer(CInviteDlg::kMsgUsers, UserList({{"low", 10, 1, 255, 5}, {"inroom", 10, 0, 12, 99}}, 1));
    EXPECT_TRUE(Column("AllUserList", 0).empty());
    EXPECT_FALSE(Enabled("Close"));
    Answer(CInviteDlg::kMsgUsers, UserList({{"tieA", 10, 0, 255, 50}, {"top", 10, 1, 255, 80}, {"tieB", 10, 1, 255, 50}}));
    const std::vector<std::string> names = Column("AllUserList", 0);
    ASSERT_EQ(names.size(), 4u); // the player in room 12 is not kept
    EXPECT_EQ(names[0], "top");
    // Equal intimacies are both listed, in either order.
    EXPECT_TRUE((names[1] == "tieA" && names[2] == "tieB") || (names[1] == "tieB" && names[2] == "tieA"));
    EXPECT_EQ(names[3], "low");
    EXPECT_EQ(Column("AllUserList", 5), names);
    EXPECT_TRUE(Column("FriendList", 0).empty()); // no friend
    EXPECT_TRUE(Enabled("Close"));
    EXPECT_TRUE(Enabled("Close1"));
}

TEST_F(InviteDlgTest, ANameTwiceGetsOneFriendMarkAndTwoRows)
{
    m_names.m_vNames = {"Twin"};
    Open<CInviteDlg>();
    Answer(CInviteDlg::kMsgUsers, UserList({{"twin", 10, 1, 255, 9}}, 1));
    Answer(CInviteDlg::kMsgUsers, UserList({{"TWIN", 10, 1, 255, 3}}));
    EXPECT_EQ(Column("AllUserList", 0), (std::vector<std::string>{"twin", "TWIN"}));
    EXPECT_EQ(Column("FriendList", 0), std::vector<std::string>{"twin"});
    // A friend list marks the first match ignoring case; a refused list changes nothing.
    Answer(CInviteDlg::kMsgFriends, FriendList({"tWiN"}, 1));
    EXPECT_EQ(Column("FriendList", 0), std::vector<std::string>{"twin"});
    Answer(CInviteDlg::kMsgFriends, FriendList({"Other"}));
    EXPECT_EQ(Column("FriendList", 0), std::vector<std::string>{"twin"});
}

TEST_F(InviteDlgTest, LevelCellsAndHighLevelNames)
{
    Open<CInviteDlg>();
    Answer(CInviteDlg::kMsgUsers,
           UserList({{"p193", 193, 1, 255, 4}, {"p197", 197, 0, 255, 3}, {"pnone", 65535, 1, 255, 2}, {"p12", 12, 0, 255, 1}}));
    Ctl2D::CCtlReportList* list = List("AllUserList");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Column("AllUserList", 4), (std::vector<std::string>{"", "S2", "???", "12"}));
    // The emblem of level 193, the two sex labels.
    EXPECT_EQ(list->GetRow(0)->cells[4].picRect.right, testsupport::kRoomInfoEmblemW);
    EXPECT_EQ(list->GetRow(1)->cells[5].colour, CInviteDlg::kHighLevelColour);
    EXPECT_EQ(list->GetRow(2)->cells[5].colour, list->GetColumns()[5].colour);
    EXPECT_EQ(list->GetRow(3)->cells[5].colour, list->GetColumns()[5].colour);
    EXPECT_EQ(list->GetRow(0)->cells[2].picRect.right, testsupport::kInviteManSide);
    EXPECT_EQ(list->GetRow(1)->cells[2].picRect.right, testsupport::kInviteWomanSide);
}

TEST_F(InviteDlgTest, InviteSendsTheClickedNameCutAtACharacterAndQuotesIt)
{
    struct SCase {
        std::string name;
        std::string sent;
    };
    // 20 bytes: the first 16; 15 bytes and a character of two: the cut falls before it.
    const SCase cases[] = {{"abcdefghijklmnopqrst", "abcdefghijklmnop"},
                           {"abcdefghijklmno阿", "abcdefghijklmno"},
                           {"阿杰", "阿杰"}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.sent);
        m_net->m_sent.clear();
        m_net->m_flags.clear();
        Open<CInviteDlg>();
        Answer(CInviteDlg::kMsgUsers, UserList({{"first", 10, 1, 255, 9}, {c.name, 10, 1, 255, 1}}));
        Press("Invite"); // nothing selected: nothing sent
        EXPECT_TRUE(Sent(CInviteDlg::kMsgInvite).empty());
        PressRow("AllUserList", 1, testsupport::kInviteRowH, 200);
        Press("Invite");
        ASSERT_EQ(Sent(CInviteDlg::kMsgInvite).size(), 1u);
        Bytes expected;
        Str(expected, c.sent);
        EXPECT_EQ(Sent(CInviteDlg::kMsgInvite)[0], expected);
        EXPECT_EQ(FlagOf(CInviteDlg::kMsgInvite), 0);
        EXPECT_EQ(NoticeText(), "已向玩家" + c.sent + "发送邀请");
        m_ui->CloseNoticeNow();
        Close();
    }
}

TEST_F(InviteDlgTest, RefusalsShowTheirTextsAndBadListsAreStopped)
{
    Open<CInviteDlg>();
    Answer(CInviteDlg::kMsgRefused, {0xFF, 0xFF, 0xFF, 0xFF});
    EXPECT_EQ(NoticeText(), "该玩家未满10级，请继续邀请其他玩家吧");
    Answer(CInviteDlg::kMsgRefused, {0xFE, 0xFF, 0xFF, 0xFF});
    EXPECT_EQ(NoticeText(), "该玩家G币少于200，请继续邀请其他玩家吧");
    // A count past the body and a list cut inside an entry keep nothing broken.
    Bytes tooMany = UserList({{"a", 10, 1, 255, 1}});
    tooMany[0] = 200;
    Answer(CInviteDlg::kMsgUsers, tooMany);
    EXPECT_TRUE(Column("AllUserList", 0).empty());
    Bytes cut = UserList({{"a", 10, 1, 255, 1}, {"b", 10, 1, 255, 2}});
    cut.resize(cut.size() - 3);
    Answer(CInviteDlg::kMsgUsers, cut);
    EXPECT_EQ(Column("AllUserList", 0), std::vector<std::string>{"a"});
}

} // namespace invite_dlg_test

namespace invite_dlg_test {

// The family tab lists the members the player information manager shows online in the lobby,
// with the manager's level and sex; a member the dialog's list misses takes the manager's name.
TEST_F(InviteDlgTest, TheFamilyTabListsTheMembersOnlineInTheLobby)
{
    CFamilyData family;
    m_players.GetOwnInfo()->m_familyByte = 1;
    auto record = [&](const char* name, uint16_t level, uint8_t sex, uint8_t room, bool online) {
        CPlayerInfo p;
        std::snprintf(p.m_name, sizeof p.m_name, "%s", name);
        p.m_level = level;
        p.m_gender = sex;
        p.m_statusByte = room;
        p.m_inUserList = online ? 1 : 0;
        m_players.AddOrUpdatePlayer(p, false, true);
    };
    record("Sister", 197, 0, 255, true); // in the dialog's list as "sister"
    record("Cousin", 12, 1, 255, true);  // missing from the dialog's list
    record("Uncle", 12, 1, 7, true);     // in a room
    record("Aunt", 12, 0, 255, false);   // gone
    for (const char* name : {"Sister", "Cousin", "Uncle", "Aunt", "Nobody"}) {
        CFamilyMember member;
        std::snprintf(member.m_name, sizeof member.m_name, "%s", name);
        family.m_myFamily.m_members.push_back(member);
    }
    Open<CInviteDlg>();
    Answer(CInviteDlg::kMsgUsers, UserList({{"sister", 10, 1, 255, 1}}));
    EXPECT_EQ(Column("FamilyList", 0), (std::vector<std::string>{"sister", "Cousin"}));
    EXPECT_EQ(Column("FamilyList", 4), (std::vector<std::string>{"S2", "12"}));
    Ctl2D::CCtlReportList* list = List("FamilyList");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetRow(0)->cells[5].colour, CInviteDlg::kHighLevelColour);
    EXPECT_EQ(list->GetRow(0)->cells[2].picRect.right, testsupport::kInviteWomanSide);
    // Without a family status nothing is listed there.
    m_players.GetOwnInfo()->m_familyByte = 0;
    Answer(CInviteDlg::kMsgFriends, FriendList({}));
    EXPECT_TRUE(Column("FamilyList", 0).empty());
}

} // namespace invite_dlg_test
