// The friend notice walking the queue of players who added us, the add-friend dialog's request,
// and the boss notice's OK.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/player/FriendNoticeQueue.h"
#include "data/player/PlayerInfo.h"
#include "dialog/lobby/AddFriendDlg.h"
#include "dialog/lobby/FriendNoticeDlg.h"
#include "dialog/lobby/HallBossDlg.h"
#include "LobbyDlgFixture.h"

namespace friend_dialogs_test {

using LobbyDlgTest::LobbyDlg;

class FriendDialogs : public LobbyDlg {
protected:
    void SetUp() override
    {
        LobbyDlg::SetUp();
        SetCurrentPackage("Datas\\UI.bin");
        ASSERT_TRUE(m_pics.LoadPics("TheBossDlg\\", 0));
        ResetCurrentPackage();
    }
    void Queue(const std::string& name)
    {
        // The name goes in as a network message, so the queue's own reading of the body is tested
        // along with the dialog.
        std::vector<uint8_t> body;
        LobbyDlgTest::Str(body, name);
        CMsg msg(CFriendNoticeQueue::kMsgFriendAdded, body.data(), body.size());
        m_queue.OnNetMsg(&msg);
    }
    void AddPlayer(const char* name, bool isFriend)
    {
        CPlayerInfo info;
        std::snprintf(info.m_name, sizeof info.m_name, "%s", name);
        info.m_isFriend = isFriend ? 1 : 0;
        // A second call with the same name updates the player, which is how a test turns a
        // stranger into a friend later on.
        m_players.AddOrUpdatePlayer(info, false, true);
    }
    // The expected body of an add request has the same form as the incoming notice: just the name,
    // as Str writes it.
    std::vector<uint8_t> Request(const std::string& name)
    {
        std::vector<uint8_t> body;
        LobbyDlgTest::Str(body, name);
        return body;
    }
    // The dialogs are not handed this queue; it only has to exist while they run. Each test gets a
    // new, empty one.
    CFriendNoticeQueue m_queue;
};

TEST_F(FriendDialogs, AnEmptyQueueClosesTheNoticeWithoutLoadingIt)
{
    // Run is called by hand here instead of through Open, with m_roomDlg owning the dialog. The
    // missing Next control shows that the layout was never loaded.
    auto* dlg = new CFriendNoticeDlg;
    m_roomDlg.reset(dlg);
    dlg->Run();
    EXPECT_TRUE(dlg->IsClosed());
    EXPECT_EQ(Ctl("Next"), nullptr);
}

TEST_F(FriendDialogs, NextWalksTheQueueAndConfirmTakesTheLastName)
{
    for (const char* name : {"小舞", "阿杰", "舞林"})
        Queue(name);
    CFriendNoticeDlg* dlg = Open<CFriendNoticeDlg>();
    EXPECT_EQ(Text("Text"), "小舞已将你添加为好友");
    EXPECT_TRUE(Visible("Next"));
    Click("Next");
    EXPECT_EQ(Text("Text"), "阿杰已将你添加至好友列表");
    EXPECT_TRUE(Visible("Next"));
    Click("Next");
    EXPECT_EQ(dlg->GetShownName(), "舞林");
    EXPECT_FALSE(Visible("Next"));
    EXPECT_FALSE(Enabled("Next"));
    Click("Next"); // nothing left to walk to
    // Each step of Next removes the name just shown, so three become one. The extra click on the
    // disabled button must leave that last name for Confirm to take.
    EXPECT_EQ(m_queue.Size(), 1u);
    Click("Confirm");
    EXPECT_EQ(m_queue.Size(), 0u);
    // A second close during the closing effects takes no other notice with it.
    Queue("后来者");
    dlg->Close();
    // Confirm has already removed its name. If Close removed one every time it is called, the
    // newcomer would vanish without having been shown.
    EXPECT_EQ(m_queue.Size(), 1u);
}

TEST_F(FriendDialogs, ConfirmOnTheOnlyNameEmptiesTheQueue)
{
    Queue("小舞");
    Open<CFriendNoticeDlg>();
    EXPECT_FALSE(Visible("Next"));
    Click("Confirm");
    EXPECT_EQ(m_queue.Size(), 0u);
}

// A name that arrives (2047) while the notice shows the only one brings Next back on the next
// frame, and Next then shows it.
TEST_F(FriendDialogs, ANameArrivingWhileOpenBringsNextBack)
{
    Queue("小舞");
    Open<CFriendNoticeDlg>();
    EXPECT_FALSE(Visible("Next"));
    Queue("阿杰");
    // The dialog looks at the queue while frames run, so Next cannot come back before this.
    Frames(20);
    EXPECT_TRUE(Visible("Next"));
    EXPECT_TRUE(Enabled("Next"));
    Click("Next");
    EXPECT_EQ(Text("Text"), "阿杰已将你添加至好友列表");
    EXPECT_FALSE(Visible("Next"));
}

TEST_F(FriendDialogs, AFriendCannotBeAddedAgain)
{
    AddPlayer("小舞", true);
    AddPlayer("阿杰", false);
    Queue("小舞");
    Queue("阿杰");
    Open<CFriendNoticeDlg>();
    // The shown name belongs to a friend, so the button is off; Next moves on to a player who is
    // not one, and it comes on.
    EXPECT_FALSE(Enabled("AddFriend"));
    Click("Next");
    EXPECT_TRUE(Enabled("AddFriend"));
    Click("AddFriend");
    ASSERT_EQ(Sent(CFriendNoticeDlg::kMsgAddFriend).size(), 1u);
    EXPECT_EQ(Sent(CFriendNoticeDlg::kMsgAddFriend)[0], Request("阿杰"));
    EXPECT_EQ(FlagOf(CFriendNoticeDlg::kMsgAddFriend), 1);
    // The server's yes marks the friend; the next frame takes the button away.
    AddPlayer("阿杰", true);
    Frames(20);
    EXPECT_FALSE(Enabled("AddFriend"));
}

TEST_F(FriendDialogs, AddFriendSendsTheTypedName)
{
    // Nothing is typed in this first dialog: it must show the notice, send nothing and stay open.
    CAddFriendDlg* dlg = Open<CAddFriendDlg>();
    Click("btn_OK");
    EXPECT_EQ(NoticeText(), "请选择邀请对象");
    EXPECT_TRUE(Sent(CFriendNoticeDlg::kMsgAddFriend).empty());
    EXPECT_FALSE(dlg->IsClosed());
    // Twenty double-byte characters: the request takes the first nine (18 bytes).
    std::string longName;
    for (int i = 0; i < 20; ++i)
        longName += "\xce\xe8";
    for (const std::string& name : {std::string("阿杰"), longName}) {
        dlg = Open<CAddFriendDlg>();
        // Messages and flags of the previous round are cleared, so the count of one applies to
        // this name alone.
        m_net->m_sent.clear();
        m_net->m_flags.clear();
        Type("playername", name);
        Click("btn_OK");
        ASSERT_EQ(Sent(CFriendNoticeDlg::kMsgAddFriend).size(), 1u);
        // The long name has 40 bytes. Cutting it at 19 would leave half of the tenth character, so
        // 18 remain, while the short name passes unchanged.
        const std::string expected = name.size() > 19 ? name.substr(0, 18) : name;
        EXPECT_EQ(Sent(CFriendNoticeDlg::kMsgAddFriend)[0], Request(expected));
        EXPECT_EQ(FlagOf(CFriendNoticeDlg::kMsgAddFriend), 1);
        Frames(400);
        EXPECT_TRUE(dlg->IsClosed());
    }
}

TEST_F(FriendDialogs, TheBossNoticeClosesOnOK)
{
    CHallBossDlg* dlg = Open<CHallBossDlg>();
    // Checks that the layout really came up, so that the click below has a button to reach.
    ASSERT_NE(Ctl("TheBossDlg_Btn_OK"), nullptr);
    Click("TheBossDlg_Btn_OK");
    Frames(600);
    EXPECT_TRUE(dlg->IsClosed());
}

} // namespace friend_dialogs_test
