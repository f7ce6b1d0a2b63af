// The front door over TLS with the scripted peer: log-in with both security cards, 2066/2067,
// the server selection's requests, the server names, the rules script in three chunks, the
// server list, a refused then an accepted channel entry and the way on to the community hall.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "2DControl/CtlBase.h"
#include "data/room/RoomSession.h"
#include "data/ServerList.h"
#include "net/NetHandler.h"
#include "note/chart/SongListMgr.h"
#include "platform/Settings.h"
#include "platform/clock/TimeSource.h"
#include "state/StateMgr.h"
#include "state/lobbysel/JudgeScriptReceiver.h"
#include "state/lobbysel/StateLobbySel.h"
#include "state/login/StateLogin.h"
#include "support/LoginFixture.h"
#include "support/net/PeerScript.h"
#include "support/net/Pump.h"
#include "support/net/TestCert.h"
#include "support/net/TestPeer.h"
#include "system/options/GameOption.h"
#include "ui/QelUIMgr.h"

namespace {

std::string Script()
{
    std::string names;
    for (int i = 0; i < 50; ++i)
        names += i == 0 ? " str:\"" "\xE4\xB8\x80\xE5\x8C\xBA" "\"" : " str:\"\"";
    return "timeout 20000\n"
           "accept\n"
           "expect 1000 str:\"ab\" str:\"pw\" u16:10 u16:215 u8:0\n"
           "send 1024\n"
           "expect 1025 str:\"1234\"\n"
           "send 1026 str:\"A1B2C3\"\n"
           "expect 1027 str:\"A1B2C3\" str:\"12345\"\n"
           "send 1001 i32:0 u16:10 u16:215 u8:1 u8:1 str:\"" "\xE8\x88\x9E\xE8\x80\x85" "\" u8:1 u8:0\n"
           "expect 2066\n"
           "send 2067 u8:1\n"
           "expect 1018\n"
           "expect 2102\n"
           "expect 1002\n"
           "expect 2041\n"
           "send 1019" + names + "\n"
           "send 2103 i32:0 i32:9 i32:3 hex:616263\n"
           "send 2103 i32:0 i32:3 hex:646566\n"
           "send 2103 i32:1 i32:3 hex:676869\n"
           "send 1003 i32:2 u8:0 u16:0 u16:0 str:\"" "\xE8\x87\xAA\xE7\x94\xB1" "\" i32:100 i32:0 i32:1 i32:0"
           " u16:0 u16:1 str:\"" "\xE6\xBB\xA1" "\" i32:100 i32:100 i32:1 i32:0 str:\"" "\xE5\x8D\x8E\xE4\xB8\x9C\xE4\xB8\x80\xE5\x8C\xBA" "\"\n"
           "send 2042 i32:1\n"
           "expect 1004 u16:0 u16:1\n"
           "send 1005 i32:1 i32:-1\n"
           "expect 1004 u16:0 u16:0\n"
           "send 1005 i32:0\n";
}

class FrontDoorPeer : public ::testing::Test {
protected:
    FrontDoorPeer() : m_client(CreateQN()), m_fx(m_client) {}
    void TearDown() override { plat::GetSettings().Erase("net.caFile"); }
    // Runs frames of the current state until `done` holds.
    bool Frames(const std::function<bool()>& done)
    {
        return PumpUntil(*m_client, [&] {
            m_fx.clock->now += 50; // a frame on the game's clock
            m_fx.current->MainStep();
            m_fx.ui->Update();
            m_fx.ui->RenderFade();
            return done();
        }, 20000);
    }
    // Starts the peer on the script and the log-in state, and logs in with the name.
    CStateLogin* StartAndLogIn(CTestPeer& peer, const std::string& script, const char* name)
    {
        judgescript::Reset();
        CStateLobbySel::ResetRemembered();
        std::string error;
        EXPECT_TRUE(LoadPeerScript(script, peer, error)) << error;
        peer.TrustInSettings();
        peer.Start();
        m_fx.options->SetServerPort(peer.GetPort());
        auto* login = new CStateLogin;
        m_fx.Enter(login);
        m_fx.SetEditText("UserName", name);
        m_fx.SetEditText("Password", "pw");
        Click("OK");
        return login;
    }
    void Click(const char* name, int code = 0)
    {
        auto* c = m_fx.Ctl(name);
        ASSERT_NE(c, nullptr) << name;
        c->Raise(Ctl2D::kOnClick, uintptr_t(code), reinterpret_cast<uintptr_t>(static_cast<Ctl2D::ICtlInput*>(c)), 0);
    }

    INetHandler* m_client;
    testsupport::CLoginFixture m_fx;
};

TEST_F(FrontDoorPeer, LogInWithBothCardsThenEnterAChannel)
{
    CSongListMgr songs;
    CTestPeer peer;
    CStateLogin* login = StartAndLogIn(peer, Script(), "ab");
    ASSERT_TRUE(Frames([&] { return m_fx.Ctl("EditLingPai") != nullptr; })) << peer.GetFailure();
    m_fx.SetEditText("EditLingPai", "1234");
    Click("LingPai-OK");
    EXPECT_EQ(m_fx.NoticeText(), "登录中……");
    ASSERT_TRUE(Frames([&] { return m_fx.Ctl("EditJuZhenKa0") != nullptr; })) << peer.GetFailure();
    m_fx.SetEditText("EditJuZhenKa0", "12");
    m_fx.SetEditText("EditJuZhenKa2", "345");
    Click("JuZhenKa-OK");
    ASSERT_TRUE(Frames([&] { return login->GetNextState() == 2; })) << peer.GetFailure();
    EXPECT_STREQ(m_fx.options->LoginAnswer().nickname, "\xCE\xE8\xD5\xDF"); // 舞者 in GBK
    EXPECT_EQ(m_fx.options->LoginAnswer().gender, 1);

    auto* lobby = new CStateLobbySel;
    m_fx.Enter(lobby);
    ASSERT_TRUE(Frames([&] { return lobby->AreChoicesAllowed() && songs.GetScriptText(); })) << peer.GetFailure();
    EXPECT_STREQ(songs.GetScriptText(), "abcdefghi");
    ASSERT_TRUE(Frames([&] { return m_fx.Ctl("Channel1")->IsVisible(); }));
    Click("Channel1", 1);
    Click("EnterRoom");
    ASSERT_TRUE(Frames([&] { return m_fx.NoticeText() == "频道已满,请尝试其他频道"; })) << peer.GetFailure();
    Click("Channel0", 1);
    Click("EnterRoom");
    // The community hall (16) takes the player in, with its arrival flight (46).
    ASSERT_TRUE(Frames([&] { return m_fx.states->GetRequestedStateId() == 16; })) << peer.GetFailure();
    EXPECT_EQ(m_fx.states->GetHallPage(), 46);
    EXPECT_TRUE(peer.WaitDone(5000));
    EXPECT_TRUE(peer.Passed()) << peer.GetFailure();
    EXPECT_STREQ(m_fx.room->channelName, "\xD7\xD4\xD3\xC9"); // 自由
    judgescript::Reset();
}

// A new account: female, no avatar yet. The server selection opens the new-player dialog; a skin
// choice of 1 goes out as skin value 2 with the starting items.
TEST_F(FrontDoorPeer, NewPlayerPutsAnAvatarTogether)
{
    CSongListMgr songs;
    CTestPeer peer;
    const std::string script = "timeout 20000\n"
                               "accept\n"
                               "expect 1000 str:\"new\" str:\"pw\" u16:10 u16:215 u8:0\n"
                               "send 1001 i32:0 u16:10 u16:215 u8:1 u8:0 str:\"nova\" u8:0 u8:0\n"
                               "expect 2066\n"
                               "send 2067 u8:1\n"
                               "expect 1018\n"
                               "expect 2102\n"
                               "expect 1002\n"
                               "expect 2041\n"
                               // skin 2, body 1, hair 4596, top 1253, bottom 1255, shoes 358
                               "expect 1015 hex:0201F4110000E5040000E704000066010000\n"
                               "send 1016\n";
    CStateLogin* login = StartAndLogIn(peer, script, "new");
    ASSERT_TRUE(Frames([&] { return login->GetNextState() == 2; })) << peer.GetFailure();
    EXPECT_EQ(m_fx.options->LoginAnswer().hasAvatar, 0);

    auto* lobby = new CStateLobbySel;
    m_fx.Enter(lobby);
    ASSERT_TRUE(Frames([&] { return m_fx.Ctl("right0") != nullptr; })) << peer.GetFailure();
    ASSERT_NE(lobby->FirstLogin().GetNewPlayer(), nullptr);
    Click("right0");
    Click("OK");
    ASSERT_TRUE(Frames([&] { return lobby->FirstLogin().GetNewPlayer() == nullptr; })) << peer.GetFailure();
    EXPECT_EQ(m_fx.options->LoginAnswer().hasAvatar, 1);
    EXPECT_TRUE(peer.WaitDone(5000));
    EXPECT_TRUE(peer.Passed()) << peer.GetFailure();
    judgescript::Reset();
}

// The demo server of `./dev.sh run`: any name is a new player, whose avatar the server accepts.
TEST_F(FrontDoorPeer, TheDemoServerTakesANewPlayerToTheirAvatar)
{
    std::ifstream file(std::string(QEL_TEST_SOURCE_DIR) + "/tools/demo/frontdoor.peer", std::ios::binary);
    const std::string script((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(script.empty());
    CSongListMgr songs;
    CTestPeer peer;
    CStateLogin* login = StartAndLogIn(peer, script, "anyone");
    ASSERT_TRUE(Frames([&] { return login->GetNextState() == 2; })) << peer.GetFailure();
    auto* lobby = new CStateLobbySel;
    m_fx.Enter(lobby);
    ASSERT_TRUE(Frames([&] { return lobby->AreChoicesAllowed() && m_fx.Ctl("right0") != nullptr; }))
        << peer.GetFailure();
    Click("left2");
    Click("OK");
    ASSERT_TRUE(Frames([&] { return lobby->FirstLogin().GetNewPlayer() == nullptr; })) << peer.GetFailure();
    EXPECT_EQ(m_fx.options->LoginAnswer().hasAvatar, 1);
    m_fx.options->SetLessonsDone(9);
    Click("NewerTeach"); // the demo answers that no lesson is done
    ASSERT_TRUE(Frames([&] { return m_fx.options->GetLessonsDone() == 0; })) << peer.GetFailure();
    judgescript::Reset();
}

} // namespace

// A refused connection is told at once, with the text of a connect that fails at once, and the
// log-in can be tried again; the 30 s timer is for a connection that hangs. The game's clock
// stands still here, so only the refusal can end the wait.
TEST_F(FrontDoorPeer, ARefusedPortGivesItsNoticeWithinOneSecond)
{
    uint16_t port = 0;
    {
        CTestPeer probe; // a port that was free a moment ago and that nobody listens on now
        port = probe.GetPort();
    }
    // A certificate file of one entry: no system store to read before the attempt.
    const std::string certFile = CTestCert::Make().WriteCertFile();
    plat::GetSettings().SetString("net.caFile", certFile);
    m_fx.options->SetServerPort(port);
    auto* login = new CStateLogin;
    m_fx.Enter(login);
    m_fx.SetEditText("UserName", "ab");
    m_fx.SetEditText("Password", "pw");
    Click("OK");
    EXPECT_EQ(m_fx.NoticeText(), "登录中……");
    plat::clock::ITimeSource& wall = plat::clock::GetSteadyTimeSource();
    const uint32_t start = wall.NowMs();
    ASSERT_TRUE(PumpUntil(*m_client, [&] {
        m_fx.current->MainStep();
        return m_fx.NoticeText() != "登录中……";
    }));
    EXPECT_LT(wall.NowMs() - start, 1000u);
    EXPECT_EQ(m_fx.NoticeText(), "无法连接服务器");
    EXPECT_EQ(m_fx.NoticeKind(), 1);
    EXPECT_FALSE(m_client->IsConnecting());
    std::remove(certFile.c_str());
}
