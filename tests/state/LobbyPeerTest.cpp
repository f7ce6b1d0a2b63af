// The channel lobby over TLS with the scripted peer: the entry requests in order with their
// bodies; 2001, the room list in two chunks, the user list and the item bag (the waiting notice
// closes, the screen opens); a refused room entry with its text; a quick join refused twice
// that does not loop; an invitation answered OK; a relation request answered Yes and a ring
// change answered No; a pet adventure answered by 2000; the mail poll after 300000 ms of the
// local clock; and the accepted entry that leads to the room (state 6).
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "data/player/MailBox.h"
#include "data/player/PlayerInfoMgr.h"
#include "net/NetHandler.h"
#include "platform/Settings.h"
#include "state/lobby/LobbyHooks.h"
#include "state/lobby/StateLobby.h"
#include "support/DemoRulesPeer.h"
#include "support/LoginFixture.h"
#include "support/PlayerMsgWriter.h"
#include "support/StandInStates.h"
#include "support/net/PeerScript.h"
#include "support/net/Pump.h"
#include "support/net/TestPeer.h"
#include "system/options/GameOption.h"
#include "ui/QelUIMgr.h"
#include "LobbyFixture.h"

namespace lobbypeer_test {

std::string Hex(const CMsg& m)
{
    std::string out;
    char b[3];
    for (size_t i = 0; i < m.GetBodySize(); ++i) {
        std::snprintf(b, sizeof(b), "%02x", m.GetBody()[i]);
        out += b;
    }
    return out;
}

std::string Room(int number, const char* name)
{
    // number, state 1, name, kind 0, ranking 0, no password, keyboard, special 0, game mode 0,
    // key style 0, 2 players, 1 male, 6 seats, song 0, level 0.
    return " u8:" + std::to_string(number) + " u8:1 str:\"" + name +
           "\" u8:0 i32:0 u8:0 u8:1 u8:0 u8:0 u8:0 u8:2 u8:1 u8:6 i32:0 u8:0";
}

std::string Script()
{
    SUserInfoSpec own;
    own.name = "me";
    own.gender = 1;
    return "timeout 20000\n"
           "accept\n"
           "expect 2000\nexpect 2073\nexpect 2010\nexpect 2002\nexpect 2031\n"
           "expect 2071 str:\"\" i32:0\n"
           "expect 2088 str:\"\"\n"
           "expect 2098\nexpect 2090\nexpect 2059\n"
           "expect 6000 u8:0\n"
           "send 2001 hex:" + Hex(MakeUserInfo(own)) + "\n"
           "send 2003 i32:1 u8:1" + Room(1, "one") + "\n"
           "send 2003 i32:1 u8:0" + Room(2, "two") + "\n"
           "send 2011 i32:0 u8:0\n"
           "send 7018 i32:0 u8:0 i32:0\n"
           "expect 14000 str:\"me\"\n" // the player information manager asks for the own extra values
           "expect 11014\n"
           // A refused entry.
           "expect 3002 u8:1 str:\"\"\n"
           "send 3003 i32:1 i32:-3\n"
           // A quick join refused by both rooms.
           "expect 3002 i32:1 str:\"\"\n"
           "send 3003 i32:1 i32:-2\n"
           "expect 3002 i32:2 str:\"\"\n"
           "send 3003 i32:1 i32:-2\n"
           // An invitation answered OK.
           "send 2058 str:\"amy\" u8:2 u8:0\n"
           "expect 3002 u8:2 str:\"\"\n"
           // Relations.
           "send 6501 u8:0 i32:1 str:\"bo\" u8:3 str:\"vow\"\n"
           "expect 6504 u8:1 str:\"bo\" u8:3 u8:0 str:\"vow\"\n"
           "send 6507 i32:1 u8:0 u8:4\n"
           "expect 6510 u8:0 u8:4 u8:0\n"
           // A pet adventure.
           "send 11013 i32:0 i32:0 i32:3\n"
           "expect 2000\n"
           // The mail poll.
           "expect 6000 u8:0\n"
           // Into the room.
           "send 3003 i32:0\n";
}

class LobbyPeer : public ::testing::Test {
protected:
    // The room has no class yet; the accepted entry is followed to the request.
    testsupport::CStandInStates m_standIns{6};
    LobbyPeer() : m_client(CreateQN()), m_fx(m_client) {}
    void TearDown() override
    {
        plat::GetSettings().Erase("net.caFile");
        LobbyLinks() = SLobbyLinks{};
    }
    bool Frames(const std::function<bool()>& done)
    {
        return PumpUntil(*m_client, [&] {
            m_fx.clock->now += 1; // slow enough that the mail poll comes only when the test moves the clock
            m_fx.current->MainStep();
            m_fx.ui->Update();
            m_fx.ui->RenderFade();
            return done();
        }, 20000);
    }

    std::vector<lobbytest::CTestLobbyDlg*> m_live;
    INetHandler* m_client;
    testsupport::CLoginFixture m_fx;
    CMailBox m_mail;
};

TEST_F(LobbyPeer, EntryRoomsRefusalsQuickJoinInvitationRelationsPetMailAndTheRoom)
{
    CTestPeer peer;
    std::string error;
    ASSERT_TRUE(LoadPeerScript(Script(), peer, error)) << error;
    peer.TrustInSettings();
    peer.Start();
    LobbyLinks() = SLobbyLinks{};
    LobbyLinks().dialogs.quickEnter = [this] {
        auto* d = new lobbytest::CTestLobbyDlg(&m_live);
        d->closed = d->confirmed = true;
        d->criteria = {0, 254, 0, 0};
        return d;
    };
    ASSERT_TRUE(m_client->Connect("127.0.0.1", peer.GetPort()));
    ASSERT_TRUE(PumpUntil(*m_client, [&] { return m_client->IsReady(); }, 20000)) << peer.GetFailure();
    // The player information manager reads 2001 before the state, as the router gives it.
    m_client->AddListener(new CNetFunctionListener(this, [this](CMsg* m) {
        if (m->GetID() == 2001)
            m_fx.players->OnNetMsg(m);
        m->Clear();
    }));
    auto* lobby = new CStateLobby;
    m_fx.Enter(lobby);
    ASSERT_TRUE(Frames([&] { return m_fx.NoticeKind() == -1; })) << peer.GetFailure();
    EXPECT_STREQ(m_fx.players->GetOwnInfo() ? m_fx.players->GetOwnInfo()->m_name : "", "me");
    EXPECT_TRUE(lobby->IsCreateRoomAllowed());
    EXPECT_EQ(lobby->Rooms().WaitingCount(), 2u);
    EXPECT_TRUE(m_fx.Ctl("notemptywin1")->IsVisible());

    m_fx.Click("roomchk0");
    auto* slot = m_fx.Ctl("roomchk0");
    slot->Raise(Ctl2D::kOnDoubleClick, reinterpret_cast<uintptr_t>(static_cast<Ctl2D::ICtlInput*>(slot)), 0);
    ASSERT_TRUE(Frames([&] { return m_fx.NoticeText() == "密码输入错误"; })) << peer.GetFailure();

    m_fx.Click("qiuckintoroom");
    // Both rooms refuse; the script fails on any third request. The peer sends the invitation at
    // once, so its notice may replace "没找到符合条件的舞台" before a frame shows it.
    ASSERT_TRUE(Frames([&] { return m_fx.NoticeKind() == 3; })) << peer.GetFailure();
    EXPECT_EQ(m_fx.NoticeText(), "玩家amy邀请你进入舞台2游戏，是否同意？");
    m_fx.Click("Dialog-OK");

    ASSERT_TRUE(Frames([&] { return m_fx.NoticeText() == "玩家bo向你申请情侣:\nvow\n你愿意吗？"; })) << peer.GetFailure();
    m_fx.Click("Dialog-Yes");
    ASSERT_TRUE(Frames([&] { return m_fx.NoticeText() == "您的另一半希望把戒指换为卡迪奥 红宝石戒"; }))
        << peer.GetFailure();
    m_fx.Click("Dialog-No");

    ASSERT_TRUE(Frames([&] { return m_fx.NoticeText() == "您的伙伴在外遇到了坏人，心情变坏了 "; }))
        << peer.GetFailure();
    m_fx.clock->now += CStateLobby::kPollMs;
    ASSERT_TRUE(Frames([&] { return lobby->GetNextState() == 6; })) << peer.GetFailure();
    EXPECT_TRUE(peer.WaitDone(5000));
    EXPECT_TRUE(peer.Passed()) << peer.GetFailure();
}

} // namespace lobbypeer_test

namespace lobbypeer_test {

// The demo server of `./dev.sh run` (its rules, the rooms in the channel lobby's layout) takes a
// player into the channel lobby: the own panel,
// the seven rooms, the players and the friends arrive, the waiting notice closes.
TEST_F(LobbyPeer, TheDemoServerFillsTheLobby)
{
    CTestPeer peer;
    ASSERT_TRUE(testsupport::LoadChannelLobbyDemoRules(peer));
    peer.TrustInSettings();
    peer.Start();
    ASSERT_TRUE(m_client->Connect("127.0.0.1", peer.GetPort()));
    ASSERT_TRUE(PumpUntil(*m_client, [&] { return m_client->IsReady(); }, 20000));
    m_client->AddListener(new CNetFunctionListener(this, [this](CMsg* m) {
        if (m->GetID() == 2001)
            m_fx.players->OnNetMsg(m);
        m->Clear();
    }));
    auto* lobby = new CStateLobby;
    m_fx.Enter(lobby);
    // The waiting notice gives way to the question about the demo's unread mail.
    ASSERT_TRUE(Frames([&] { return m_fx.NoticeKind() == 6 && lobby->Rooms().AllCount() == 7; }));
    EXPECT_EQ(m_fx.NoticeText(), "尊敬的玩家，您的信箱中有新邮件，需要现在查看吗？");
    ASSERT_NE(m_fx.players->GetOwnInfo(), nullptr);
    EXPECT_EQ(m_fx.players->GetOwnInfo()->m_famePoints, 1500);
    auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(m_fx.Ctl("charperformance"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetText(), "12胜 8负");
    EXPECT_EQ(lobby->Rooms().WaitingCount(), 6u);
    peer.RequestStop();
}

} // namespace lobbypeer_test
