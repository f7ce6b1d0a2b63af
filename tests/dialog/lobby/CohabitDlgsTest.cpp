// The shared-house chooser and invitation: who is offered (in the lobby, not oneself), the rows,
// the tabs with friends, family and the partner, the picked name, the house type and the
// confirmed invitation's bytes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "2DControl/lists/CtlReportList.h"
#include "data/player/FamilyData.h"
#include "data/player/PlayerInfo.h"
#include "dialog/lobby/CohabitCreateDlg.h"
#include "dialog/lobby/CohabitInviteDlg.h"
#include "dialog/lobby/HallDialogLinks.h"
#include "state/hall/HallLinks.h"
#include "state/hall/StateCommunityHall.h"
#include "system/services/RecentNameList.h"
#include "LobbyDlgFixture.h"

namespace cohabit_dlgs_test {

using LobbyDlgTest::I32;
using LobbyDlgTest::LobbyDlg;
using LobbyDlgTest::U16;
using LobbyDlgTest::U8;

// Feeds the shared-house dialogs with player and friend lists built as raw message bodies, then
// checks the rows offered, the tabs and the invitation sent. A player's location decides whether
// he is offered: 255 is the lobby, another value such as 3 a room. The invitation keeps the lobby
// players it has read as candidates and fills its lists from them, leaving oneself out. Family,
// partner and recent names come from objects the tests set up before the dialog opens.
struct SPlayer {
    std::string name;
    uint16_t level;
    uint8_t sex;
    uint8_t location;
};

// 2011 as the server sends it: count, continuation, then per player name, level, sex, a record
// byte, location, i32, u8, u8, i32, i32.
std::vector<uint8_t> UserList(const std::vector<SPlayer>& players, uint8_t more = 0)
{
    // A nonzero continuation byte tells the dialog that more parts follow, so it must not fill its
    // lists yet.
    std::vector<uint8_t> body;
    I32(body, int64_t(players.size()));
    U8(body, more);
    for (const SPlayer& p : players) {
        LobbyDlgTest::Str(body, p.name);
        U16(body, p.level);
        U8(body, p.sex);
        U8(body, 0);
        U8(body, p.location);
        I32(body, 0);
        U8(body, 0);
        U8(body, 0);
        I32(body, 0);
        I32(body, 0);
    }
    return body;
}

std::vector<uint8_t> FriendList(const std::vector<std::string>& names, int32_t result = 0)
{
    // The result comes first: 0 accepts the list, and a nonzero value is a refusal whose names are
    // ignored.
    std::vector<uint8_t> body;
    I32(body, result);
    I32(body, int64_t(names.size()));
    for (const std::string& name : names) {
        LobbyDlgTest::Str(body, name);
        U8(body, 0);
        U8(body, 0);
        I32(body, 0);
    }
    return body;
}

class Cohabit : public LobbyDlg {
protected:
    void SetUp() override
    {
        LobbyDlg::SetUp();
        // The package is current only while the dialog's pictures are loaded, and is reset before
        // a test opens anything.
        SetCurrentPackage("Datas\\UI.bin");
        ASSERT_TRUE(m_pics.LoadPics("CohabitDlg\\", 0));
        ResetCurrentPackage();
    }
    // Of these five players three can be offered, and the tests rely on their rows: 小舞 is 0, 阿杰 is
    // 1 and 无名 is 2. The levels 196 and 65535 are there for their special texts.
    CCohabitInviteDlg* OpenInvite()
    {
        CCohabitInviteDlg* dlg = Open<CCohabitInviteDlg>();
        Answer(2011, UserList({{"ab", 10, 1, 255},       // oneself
                               {"小舞", 12, 0, 255},
                               {"阿杰", 196, 1, 255},
                               {"房间里", 20, 1, 3},     // in a room
                               {"无名", 65535, 2, 255}}));
        return dlg;
    }
    // A list that is not found gives an empty result, just like a list without rows.
    std::vector<std::string> Column(const char* list, int column)
    {
        std::vector<std::string> out;
        auto* l = dynamic_cast<Ctl2D::CCtlReportList*>(Ctl(list));
        for (int32_t r = 0; l && r < l->GetRowCount(); ++r) {
            std::string text;
            l->GetItemText(r, column, text);
            out.push_back(text);
        }
        return out;
    }
    // Returns 0 when the list, the row or the cell does not exist.
    uint32_t CellColour(const char* list, int row, int column)
    {
        auto* l = dynamic_cast<Ctl2D::CCtlReportList*>(Ctl(list));
        const Ctl2D::SListRow* r = l ? l->GetRow(row) : nullptr;
        return r && size_t(column) < r->cells.size() ? r->cells[size_t(column)].colour : 0;
    }
    void PickRow(const char* list, int row)
    {
        auto* l = dynamic_cast<Ctl2D::CCtlReportList*>(Ctl(list));
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_NE(l, nullptr);
        l->SelectRow(row);
        // Selecting alone does not tell the dialog, so the click is raised by hand. The cast to
        // ICtlInput comes first because a base's address may differ from that of the whole object,
        // and the integer has to carry the base's address.
        l->m_clickHandlers.Raise(reinterpret_cast<uintptr_t>(static_cast<Ctl2D::ICtlInput*>(l)), uintptr_t(row));
    }
};

// The two answers exclude each other, and the close button leaves both false.
TEST_F(Cohabit, TheChooserTellsWhichWayWasChosen)
{
    for (const char* button : {"close", "invition", "collection"}) {
        CCohabitCreateDlg* dlg = Open<CCohabitCreateDlg>();
        Click(button);
        Frames(600);
        EXPECT_TRUE(dlg->IsClosed()) << button;
        EXPECT_EQ(dlg->IsInviteChosen(), std::string(button) == "invition") << button;
        EXPECT_EQ(dlg->IsSearchChosen(), std::string(button) == "collection") << button;
        Close();
    }
}

// The hall opens the chooser and the invitation through its makers and asks the chooser which way
// was chosen.
TEST_F(Cohabit, TheHallsMakersAnswerItsQuestions)
{
    // The makers have to be installed before MakeHallDialog can find them, and are removed at the
    // end so that they do not reach into other tests.
    InstallHallSmallDialogs();
    std::unique_ptr<IUIDialog> chooser(MakeHallDialog(HALL_COHABIT_CREATE));
    ASSERT_NE(chooser, nullptr);
    chooser->Run();
    Frames(400);
    Click("invition");
    // This dialog belongs to the test and not to the fixture, so the test runs it itself. The
    // limit of 60 rounds turns a dialog that will not close into a failed check instead of an
    // endless loop.
    for (int i = 0; i < 60 && !chooser->IsClosed(); ++i) {
        Frames(10);
        chooser->Run();
    }
    auto* asks = dynamic_cast<IHallDialog*>(chooser.get());
    ASSERT_NE(asks, nullptr);
    EXPECT_TRUE(asks->IsInviteRequested());
    EXPECT_FALSE(asks->IsSearchRequested());
    std::unique_ptr<IUIDialog> invite(MakeHallDialog(HALL_COHABIT_INVITE));
    std::unique_ptr<IUIDialog> boss(MakeHallDialog(HALL_HALL_BOSS));
    EXPECT_NE(invite, nullptr);
    EXPECT_NE(boss, nullptr);
    RemoveHallSmallDialogs();
}

TEST_F(Cohabit, OnlyPlayersInTheLobbyOtherThanOneselfAreOffered)
{
    OpenInvite();
    // The inner braces stand for one empty body: exactly one request was sent, with nothing in it.
    EXPECT_EQ(Sent(2010), std::vector<std::vector<uint8_t>>{{}});
    EXPECT_EQ(FlagOf(2010), 1);
    EXPECT_EQ(Column("AllUserList", 0), (std::vector<std::string>{"小舞", "阿杰", "无名"}));
    // Level 12 is shown as a number, 196 as S1 and 65535 as question marks. The S1 cell also has
    // its own colour.
    EXPECT_EQ(Column("AllUserList", 2), (std::vector<std::string>{"12", "S1", "???"}));
    EXPECT_EQ(CellColour("AllUserList", 1, 2), CCohabitInviteDlg::kHighLevelColour);
    EXPECT_TRUE(Column("FriendUserList", 0).empty());
    EXPECT_TRUE(Checked("allpeople"));
    EXPECT_TRUE(Visible("AllUserList"));
    EXPECT_FALSE(Visible("CoupleList"));
    EXPECT_TRUE(Checked("housetype1"));
}

TEST_F(Cohabit, AListInPartsFillsOnceAndFriendsComeFromTheFriendList)
{
    // The dialog is not handed this object but finds it by itself: 阿杰 appears among the friends
    // before any friend list has arrived.
    CRecentNameList names;
    names.m_vNames = {"阿杰"};
    CCohabitInviteDlg* dlg = Open<CCohabitInviteDlg>();
    Answer(2011, UserList({{"小舞", 12, 0, 255}}, 1));
    EXPECT_TRUE(Column("AllUserList", 0).empty()) << "more of the list is to come";
    Answer(2011, UserList({{"阿杰", 30, 1, 255}, {"小舞", 12, 0, 255}}));
    // 小舞 came in both parts but has one row, in her first place, so a repeated name does not add a
    // candidate.
    EXPECT_EQ(Column("AllUserList", 0), (std::vector<std::string>{"小舞", "阿杰"}));
    EXPECT_EQ(Column("FriendUserList", 0), std::vector<std::string>{"阿杰"});
    // Friends are shown only if they are also candidates, so 不在 gets no row. The names add to the
    // recent ones, and the rows keep the candidates' order.
    Answer(2032, FriendList({"小舞", "不在"}));
    EXPECT_EQ(Column("FriendUserList", 0), (std::vector<std::string>{"小舞", "阿杰"}));
    Answer(2032, FriendList({"阿杰"}, 1)); // refused: nothing changes
    EXPECT_EQ(dlg->GetCandidates().size(), 2u);
}

TEST_F(Cohabit, FamilyAndPartnerTabs)
{
    CFamilyData family;
    CFamilyMember member;
    std::snprintf(member.m_name, sizeof member.m_name, "%s", "小舞");
    family.m_myFamily.m_members.push_back(member);
    CPlayerInfo* own = m_players.GetOwnInfo();
    // The family and the partner are set before opening. With a partner the dialog starts on the
    // partner's tab, where it otherwise starts on the one with all players.
    own->m_familyByte = 1;
    std::snprintf(own->m_loverName, sizeof own->m_loverName, "%s", "阿杰");
    CCohabitInviteDlg* dlg = OpenInvite();
    EXPECT_EQ(Column("FamilyList", 0), std::vector<std::string>{"小舞"});
    EXPECT_EQ(Column("CoupleList", 0), std::vector<std::string>{"阿杰"});
    EXPECT_TRUE(Checked("lover"));
    EXPECT_FALSE(Checked("allpeople"));
    EXPECT_TRUE(Visible("CoupleList"));
    EXPECT_EQ(dlg->GetTab(), CCohabitInviteDlg::TAB_LOVER);
}

// The request goes out only after the question is answered with OK; cancelling leaves the dialog
// open with the name and house type still chosen, so the second attempt needs no new pick.
TEST_F(Cohabit, ConfirmedInvitationSendsTheNameAndHouseType)
{
    CCohabitInviteDlg* dlg = OpenInvite();
    PickRow("AllUserList", 1);
    EXPECT_EQ(dlg->GetChosenName(), "阿杰");
    Click("housetype3");
    EXPECT_EQ(dlg->GetHouseType(), 3);
    EXPECT_FALSE(Checked("housetype1"));
    Click("bnt_OK");
    EXPECT_EQ(NoticeText(), "您确定邀请阿杰成为您的同屋伙伴吗？");
    Click("Dialog-Cancel"); // nothing sent, still open
    Frames(300);
    EXPECT_TRUE(Sent(13000).empty());
    EXPECT_FALSE(dlg->IsClosed());
    Click("bnt_OK");
    Click("Dialog-OK");
    std::vector<uint8_t> expected;
    LobbyDlgTest::Str(expected, "阿杰");
    // The body is the name followed by the house type as one byte.
    expected.push_back(3);
    EXPECT_EQ(Sent(13000), std::vector<std::vector<uint8_t>>{expected});
    EXPECT_EQ(FlagOf(13000), 0);
    Frames(400);
    EXPECT_TRUE(dlg->IsClosed());
}

// A name picked on one tab would no longer be in sight on the next, so switching clears it and OK
// asks for a choice instead of sending.
TEST_F(Cohabit, ATabSwitchForgetsThePickedName)
{
    CCohabitInviteDlg* dlg = OpenInvite();
    PickRow("AllUserList", 0);
    EXPECT_EQ(dlg->GetChosenName(), "小舞");
    Click("friend");
    EXPECT_EQ(dlg->GetChosenName(), "");
    EXPECT_TRUE(Visible("FriendUserList"));
    EXPECT_FALSE(Visible("AllUserList"));
    Click("bnt_OK");
    EXPECT_EQ(NoticeText(), "请选择邀请对象");
    EXPECT_TRUE(Sent(13000).empty());
}

TEST_F(Cohabit, BadListsChangeNothing)
{
    CCohabitInviteDlg* dlg = OpenInvite();
    std::vector<uint8_t> huge;
    // Announces 100000 players and brings none; the earlier rows must stay.
    I32(huge, 100000);
    U8(huge, 0);
    Answer(2011, huge);
    std::vector<uint8_t> cut = UserList({{"新人", 5, 1, 255}, {"半个", 5, 1, 255}});
    // Cuts into the last number of the second record, so 新人 is complete and kept while 半个 is
    // dropped.
    cut.resize(cut.size() - 3);
    Answer(2011, cut);
    EXPECT_EQ(Column("AllUserList", 0), (std::vector<std::string>{"小舞", "阿杰", "无名", "新人"}));
    Answer(2032, {1, 0});
    // Four of the first five players are kept, without the one in a room, and 新人 makes five.
    EXPECT_EQ(dlg->GetCandidates().size(), 5u); // oneself is kept, never offered
}

} // namespace cohabit_dlgs_test
