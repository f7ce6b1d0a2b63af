// Each pop-up's conversation with the scripted peer over TLS through the real network client:
// the loudspeaker (2153/2154, a line, the banner queue 2159-2161), the event desk (61002-61010),
// the exit screen (62135/62136, 2139/2140, 59002-59005) and the anti-idle check (9100 through
// the room session, then 9101 and the verdict 9102).
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlEdit.h"
#include "2DControl/lists/CtlListCtrl.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "dialog/noticebox/NoticeDlg.h"
#include "dialog/popups/ActiveDegreeDlg.h"
#include "dialog/popups/EventInquiresDlg.h"
#include "dialog/popups/FangGuaJiDlg.h"
#include "dialog/popups/LoudSpeakerDlg.h"
#include "net/Msg.h"
#include "net/NetHandler.h"
#include "platform/Settings.h"
#include "state/StateServices.h"
#include "support/LoginFixture.h"
#include "support/starter/PopupLayouts.h"
#include "support/net/PeerScript.h"
#include "support/net/Pump.h"
#include "support/net/TestPeer.h"
#include "ui/QelUIMgr.h"

namespace {

// The peer goes through these lines in order: an expect names the client's next message, with its
// body where given, and a send is the peer's reply. The clicks in the test must produce messages
// in this same order, so a step moved there has to move here too.
const char* const kScript = R"(accept 30000
# the loudspeaker: its data, one line, a banner through the queue
expect 2153 u32:1
send 2154 i32:0 u8:1 u32:1000 u32:10 u32:5 u32:30 u32:0 u32:5 u32:0 u32:6 u32:0 u32:7 u32:0 u32:8 u32:0
expect 2045 u32:100069 str:"hi" u32:1
expect 2153 u32:2
expect 2031
expect 2159
send 2160 i32:0 u32:3
expect 2054 u32:100050 str:"Bob" str:"yo" u8:1
send 2161 i32:0
expect 2153 u32:2
expect 2000
# the event desk: two matches, flowers for the first row, a sign-up
expect 61002
send 61003 i32:125 i32:0 i32:2 i32:1 str:"A1" str:"B1" str:"t" i32:65 i32:0 i32:100 i32:0 str:"" i32:2 str:"A2" str:"B2" str:"t" i32:70 i32:0 i32:0 i32:200 str:""
expect 61007 i32:2
expect 61009 str:"Me"
send 61008 i32:0 i32:200 i32:1 i32:0 str:"B2" str:"x" i32:200
send 61010 i32:0 i32:1 str:"g" u8:0 str:"" str:"B2" i32:200
expect 61004 i32:2 str:"A2" i32:100
send 61005 i32:0
expect 61002
expect 61007 i32:2
expect 61009 str:"Me"
expect 61002
expect 61000
send 61001 i32:0
expect 61002
# the exit screen
expect 62135
expect 2139
expect 59002
expect 59004
send 62136 i32:0 u32:300 u16:0 u8:3 u8:0 u8:0 u8:0 u8:0 u8:0 u8:0 u8:0 i32:-1 str:"" u32:0 u32:0
send 2140 u8:0 u8:1 u8:25 u8:6
send 59005 i32:0 u8:2 i32:-30
expect 59002
# the anti-idle check
send 9100 hex:0102030401020304050607080102030405060708
expect 9101 u8:1
send 9102 u8:2
wait 200
close
)";

class PopupPeer : public ::testing::Test {
protected:
    // Members are built in declaration order, so client has to stay declared before fx, which
    // takes it.
    PopupPeer() : client(CreateQN()), fx(client)
    {
        testsupport::WritePopupFiles(fx.cwd.Path());
        fx.clock->now = 100000;
        // Each message goes to the room session first and then to the open dialog, if there is
        // one. Clear comes before each handover so that the second reader starts at the beginning
        // again; the body stays, since both still read it.
        client->AddListener(new CNetFunctionListener(this, [this](CMsg* msg) {
            if (IRoomSessionLink* room = GetStateServices().roomSession) {
                msg->Clear();
                room->OnNetMsg(msg);
            }
            if (dialog) {
                msg->Clear();
                dialog->OnNetMsg(msg);
            }
        }));
    }
    // The settings are shared by the whole process, so the entry is removed for the tests that
    // follow.
    ~PopupPeer() override { plat::GetSettings().Erase("net.caFile"); }

    void Click(const char* name) { fx.Click(name); }
    void ClickRow(const char* name, int row)
    {
        auto* list = dynamic_cast<Ctl2D::CCtlListCtrl*>(fx.Ctl(name));
        ASSERT_NE(list, nullptr);
        list->m_clickHandlers.Raise(reinterpret_cast<uintptr_t>(static_cast<Ctl2D::ICtlInput*>(list)), uintptr_t(row));
    }
    // Runs the open dialog's frame on each turn, so what it does on a frame goes on while the test
    // waits. The wait also ends when the peer is done, so a script that stops early doesn't hold
    // the test for the full limit.
    bool Pump(const std::function<bool()>& until)
    {
        return PumpUntil(*client, [&] {
            if (dialog)
                dialog->Run();
            return until() || peer.IsDone();
        }, 20000);
    }

    INetHandler* client; // owned by the fixture's instance manager
    testsupport::CLoginFixture fx;
    CTestPeer peer;
    // Not owned. It points at a dialog local to a block of the test and is set back to null before
    // that block ends, because the listener and Pump both use it.
    IStateDialog* dialog = nullptr;
};

TEST_F(PopupPeer, EachDialogsConversation)
{
    std::string error;
    ASSERT_TRUE(LoadPeerScript(kScript, peer, error)) << error;
    peer.TrustInSettings();
    peer.Start();
    ASSERT_TRUE(client->Connect("127.0.0.1", peer.GetPort()));
    // A failed connection ends this wait too; the next check then prints its error text.
    ASSERT_TRUE(PumpUntil(*client, [&] { return client->IsConnected() || !client->IsConnecting(); }));
    ASSERT_TRUE(client->IsConnected()) << client->GetLastErrorText();
    CPlayerInfo me;
    std::strcpy(me.m_name, "Me");
    // The own record supplies the name "Me" that the script expects in 61009.
    fx.players->AddOrUpdatePlayer(me, true, true);

    {
        CLoudSpeakerDlg speaker;
        dialog = &speaker;
        speaker.Run();
        Click("Speaker");
        ASSERT_TRUE(Pump([&] { return speaker.GetMoney() == 1000; }));
        fx.SetEditText("submittimes", "1");
        fx.SetEditText("intervaltimes", "5");
        fx.SetEditText("content", "hi");
        // The peer's data says five small loudspeakers are owned and no pencil is picked, so this
        // single line is free and goes out without a cost question.
        Click("submit");
        speaker.Run();
        Click("Banner");
        ClickRow("BannerList", 0);
        fx.SetEditText("BannerContent", "yo");
        fx.SetEditText("PlayerName", "Bob");
        Click("submit");
        ASSERT_TRUE(Pump([&] { return fx.NoticeKind() == 6; })) << peer.GetFailure();
        // The peer reported 3 waiting, so the place is 3 + 1 = 4.
        EXPECT_EQ(fx.NoticeText(), "您的横幅排在第4位,预计还需要4分钟排队时间!是否确认发送横幅。");
        // The question's buttons exist only after a frame has built the notice.
        fx.ui->Update();
        Click("Dialog-Yes");
        ASSERT_TRUE(Pump([&] { return fx.NoticeText() == "横幅已发送成功！"; })) << peer.GetFailure();
        Click("Close");
        dialog = nullptr;
    }
    {
        CEventInquiresDlg desk;
        dialog = &desk;
        desk.Run();
        ASSERT_TRUE(Pump([&] { return desk.GetMatches().matches.size() == 2; })) << peer.GetFailure();
        Click("Buy0"); // the first row: match 2 (the list is reversed)
        ASSERT_TRUE(Pump([&] { return desk.GetGifts().size() == 1; })) << peer.GetFailure();
        EXPECT_EQ(desk.GetBettors().size(), 1u);
        ClickRow("Bet_list", 0);
        // Row 0 is "A2" of match 2, so with this amount the script expects 61004 with 2, "A2" and
        // 100.
        fx.SetEditText("BetPlayerCost", "100");
        Click("Ok");
        ASSERT_TRUE(Pump([&] { return fx.NoticeText() == "献花成功"; })) << peer.GetFailure();
        fx.room->lineKind = 8;
        fx.room->channelNumber = 1;
        Click("Cancel2"); // back to the list: asks for it again
        // The fake clock doesn't move by itself, so the test steps over the desk's request
        // interval by hand.
        fx.clock->now += CEventInquiresDlg::kRequestInterval;
        Click("Sign");
        Click("SignUp");
        ASSERT_TRUE(Pump([&] { return fx.NoticeText() == "报名成功"; })) << peer.GetFailure();
        dialog = nullptr;
    }
    {
        auto exitScreen = std::make_unique<CActiveDegreeDlg>();
        dialog = exitScreen.get();
        exitScreen->Run();
        // 59005 is the last of the peer's three answers, so waiting for its 30 seconds (sent as
        // -30) means the other two have arrived before the checks below.
        ASSERT_TRUE(Pump([&] { return exitScreen->GetSecondsLeft() == 30; })) << peer.GetFailure();
        EXPECT_EQ(exitScreen->GetMakeable(), 1);
        EXPECT_EQ(exitScreen->GetShownLevel(), 1);
        dialog = nullptr;
    }
    // No dialog is open here: the puzzle reaches only the room session and stays there until the
    // check below takes it. The first four bytes of the script's 9100 are the targets, so the last
    // one is 4.
    ASSERT_TRUE(Pump([&] { return CFangGuaJiDlg::IsPuzzlePending(*fx.room); })) << peer.GetFailure();
    EXPECT_EQ(fx.room->idleTargets[3], 4);
    {
        CFangGuaJiDlg check;
        dialog = &check;
        check.Run();
        // Row one is checked from the start, which gives the 1 the script expects in 9101.
        Click("FangGuaJiOk");
        EXPECT_TRUE(check.IsClosed());
        dialog = nullptr;
    }
    // The verdict arrives after the dialog has closed, so it is the room session that records the
    // failure.
    ASSERT_TRUE(Pump([&] { return fx.room->idleCheckFailed != 0; })) << peer.GetFailure();
    // The script still has its wait and close to go through, so the client is pumped until the
    // peer is done; only then does Passed cover the whole conversation.
    ASSERT_TRUE(PumpUntil(*client, [&] { return peer.IsDone(); }, 20000));
    peer.WaitDone(1000);
    EXPECT_TRUE(peer.Passed()) << peer.GetFailure();
}

} // namespace
