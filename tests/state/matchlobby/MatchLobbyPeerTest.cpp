// The match lobby over TLS with the scripted peer, one conversation per channel kind: the
// arrival requests in order with their exact bodies; in a match channel the bonus, the
// countdown, a configuration transfer in three chunks whose file the song lists then read, a
// refused entry, then the forced leave answered by 1009; bad chunks dropped and a
// transfer of one chunk after them; in a stage channel the placement into
// state 8; in a partner channel the sign-up cancel asked, sent and answered before 1009.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "2DControl/CtlLabel.h"
#include "data/player/MailBox.h"
#include "data/player/PartnerTeamMgr.h"
#include "data/room/RoomSession.h"
#include "net/NetHandler.h"
#include "note/chart/ServerConfigTransfer.h"
#include "note/chart/SongListMgr.h"
#include "platform/Settings.h"
#include "state/StateMgr.h"
#include "state/lobby/LobbyHooks.h"
#include "state/matchlobby/LobbyTimeSample.h"
#include "state/matchlobby/StateMatchLobby.h"
#include "support/LoginFixture.h"
#include "support/StandInStates.h"
#include "support/files/SongListWriter.h"
#include "support/net/PeerScript.h"
#include "support/net/Pump.h"
#include "support/net/TestPeer.h"
#include "system/InstanceMgr.h"
#include "ui/QelUIMgr.h"
#include "MatchLobbyFixture.h"

namespace mlobbypeer_test {

std::string Hex(const std::vector<uint8_t>& bytes, size_t from, size_t count)
{
    std::string out;
    char b[3];
    for (size_t i = from; i < from + count; ++i) {
        std::snprintf(b, sizeof(b), "%02x", bytes[i]);
        out += b;
    }
    return out;
}

// The arrival requests of a match or stage channel (kinds 5 and 6).
const char* const kMatchArrival = "timeout 20000\n"
                                  "accept\n"
                                  "expect 57009 str:\"\"\n"
                                  "expect 2000\nexpect 2010\nexpect 2031\n"
                                  "expect 2071 str:\"\" i32:-1\n"
                                  "expect 6000 u8:0\nexpect 2509\nexpect 2500\n";

class MatchLobbyPeer : public ::testing::Test {
protected:
    MatchLobbyPeer() : m_client(CreateQN()), m_fx(m_client)
    {
        m_timer = new mlobbytest::CFakeGameTimer;
        m_fx.instance->SetNormalTimer(m_timer);
        plat::GetSettings().SetString("songlist.config_key", "k3yK3y!8");
        m_songs.SetConfigPath(m_fx.cwd.Path() + "/serverconfig.dat");
        m_songs.SetMusicRoot(m_fx.cwd.Path() + "/");
        LobbyLinks() = SLobbyLinks{};
        LobbyLinks().timeSample = &HandleTimeSampleAck;
        LobbyLinks().serverConfig = &OnServerConfigData;
    }
    void TearDown() override
    {
        plat::GetSettings().Erase("net.caFile");
        plat::GetSettings().Erase("songlist.config_key");
        LobbyLinks() = SLobbyLinks{};
    }
    // Connects to the peer and enters the lobby of the channel kind.
    bool Start(CTestPeer& peer, const std::string& script, int kind)
    {
        std::string error;
        if (!LoadPeerScript(script, peer, error)) {
            ADD_FAILURE() << error;
            return false;
        }
        peer.TrustInSettings();
        peer.Start();
        if (!m_client->Connect("127.0.0.1", peer.GetPort()) ||
            !PumpUntil(*m_client, [&] { return m_client->IsReady(); }, 20000))
            return false;
        // The partner team reads its answers before the state, as the router gives them.
        m_client->AddListener(new CNetFunctionListener(this, [this](CMsg* m) {
            m_team.OnNetMsg(m);
            m->Clear();
        }));
        m_fx.room->lineKind = uint16_t(kind);
        m_state = new CStateMatchLobby;
        m_fx.Enter(m_state);
        return true;
    }
    bool Frames(const std::function<bool()>& done)
    {
        return PumpUntil(*m_client, [&] {
            m_fx.clock->now += 20;
            m_fx.ui->RenderFade();
            m_fx.current->MainStep();
            return done();
        }, 20000);
    }
    std::string Label(const char* name)
    {
        auto* l = dynamic_cast<Ctl2D::CCtlLabel*>(m_fx.Ctl(name));
        return l ? l->GetText() : "<none>";
    }

    testsupport::CStandInStates m_standIns{6, 7, 8};
    INetHandler* m_client;
    testsupport::CLoginFixture m_fx;
    mlobbytest::CFakeGameTimer* m_timer = nullptr;
    CMailBox m_mail;
    CPartnerTeamMgr m_team;
    CSongListMgr m_songs;
    CStateMatchLobby* m_state = nullptr;
};

TEST_F(MatchLobbyPeer, MatchChannelCountdownTransferRefusalAndForcedLeave)
{
    testsupport::SServerConfigSpec spec;
    spec.value = 9;
    spec.idLists[0] = {101};
    const std::vector<uint8_t> file = testsupport::ServerConfigFile(spec, "k3yK3y!8");
    const size_t a = 3, b = 10, c = file.size() - a - b;
    const std::string script =
        std::string(kMatchArrival) +
        "send 2510 i32:300\n"
        "send 2501 i32:100000\n"
        "send 2072 i32:2 i32:" + std::to_string(file.size()) + " i32:" + std::to_string(a) + " hex:" + Hex(file, 0, a) + "\n"
        "send 2072 i32:2 i32:" + std::to_string(b) + " hex:" + Hex(file, a, b) + "\n"
        "send 2072 i32:1 i32:" + std::to_string(c) + " hex:" + Hex(file, a + b, c) + "\n"
        "send 3003 i32:1 i32:-2\n"
        "wait 300\n"
        "send 1010\n"
        "expect 1009\n";
    CTestPeer peer;
    ASSERT_TRUE(Start(peer, script, 5)) << peer.GetFailure();
    ASSERT_TRUE(Frames([&] { return m_fx.NoticeText() == "该舞台已满"; })) << peer.GetFailure();
    EXPECT_EQ(Label("bonus"), "300");
    EXPECT_EQ(Label("time_minute"), "1");
    EXPECT_EQ(Label("time_second"), "40");
    EXPECT_EQ(m_songs.GetConfigVersion(), 9);
    EXPECT_EQ(m_songs.m_idLists[0], (std::vector<int32_t>{101}));
    std::ifstream in(m_fx.cwd.Path() + "/serverconfig.dat", std::ios::binary);
    EXPECT_EQ(std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {}), file);
    ASSERT_TRUE(Frames([&] { return m_fx.states->GetRequestedStateId() == 2; })) << peer.GetFailure();
    EXPECT_TRUE(peer.WaitDone(5000));
    EXPECT_TRUE(peer.Passed()) << peer.GetFailure();
}

TEST_F(MatchLobbyPeer, BadChunksAreDroppedAndTheNextTransferOfOneChunkIsRead)
{
    testsupport::SServerConfigSpec old;
    old.value = 4;
    const std::vector<uint8_t> oldFile = testsupport::ServerConfigFile(old, "k3yK3y!8");
    std::ofstream(m_fx.cwd.Path() + "/serverconfig.dat", std::ios::binary)
        .write(reinterpret_cast<const char*>(oldFile.data()), std::streamsize(oldFile.size()));
    m_songs.LoadServerConfig();
    ASSERT_EQ(m_songs.GetConfigVersion(), 4);
    testsupport::SServerConfigSpec spec;
    spec.value = 11;
    spec.idLists[0] = {7};
    const std::vector<uint8_t> file = testsupport::ServerConfigFile(spec, "k3yK3y!8");
    const std::string total = std::to_string(file.size());
    // The arrival asks with the loaded copy's tag and version.
    const std::string conversation =
        "timeout 20000\n"
        "accept\n"
        "expect 57009 str:\"\"\n"
        "expect 2000\nexpect 2010\nexpect 2031\n"
        "expect 2071 str:\"ServerConfig0073\" i32:4\n"
        "expect 6000 u8:0\nexpect 2509\nexpect 2500\n"
        "send 2072 i32:0\n"
        "send 2072 i32:1 i32:8 i32:16 hex:" + Hex(file, 0, 16) + "\n"     // past the total
        "send 2072 i32:1 i32:-5 i32:0\n"                                  // a negative total
        "send 2072 i32:1 i32:" + std::to_string((16 << 20) + 1) + " i32:4 hex:" + Hex(file, 0, 4) + "\n" // too large
        "send 2072 i32:2 i32:" + total + " i32:-1\n"                      // a negative length
        "send 2072 i32:1 i32:" + total + " i32:" + total + " hex:" + Hex(file, 0, file.size()) + "\n"
        "send 3003 i32:1 i32:-3\n";
    CTestPeer peer;
    ASSERT_TRUE(Start(peer, conversation, 5)) << peer.GetFailure();
    ASSERT_TRUE(Frames([&] { return m_fx.NoticeText() == "密码输入错误"; })) << peer.GetFailure();
    EXPECT_EQ(m_songs.GetConfigVersion(), 11);
    EXPECT_EQ(m_songs.m_idLists[0], (std::vector<int32_t>{7}));
    EXPECT_FALSE(m_songs.IsServerConfigInProgress());
    std::ifstream in(m_fx.cwd.Path() + "/serverconfig.dat", std::ios::binary);
    EXPECT_EQ(std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {}), file);
    EXPECT_TRUE(peer.WaitDone(5000));
    EXPECT_TRUE(peer.Passed()) << peer.GetFailure();
}

TEST_F(MatchLobbyPeer, StageChannelPlacementLeadsToTheStageRoom)
{
    const std::string script = std::string(kMatchArrival) + "send 3003 i32:0\n";
    CTestPeer peer;
    ASSERT_TRUE(Start(peer, script, 6)) << peer.GetFailure();
    ASSERT_TRUE(Frames([&] { return m_fx.states->GetRequestedStateId() == 8; })) << peer.GetFailure();
    EXPECT_TRUE(peer.WaitDone(5000));
    EXPECT_TRUE(peer.Passed()) << peer.GetFailure();
}

TEST_F(MatchLobbyPeer, PartnerChannelSignUpCancelledBeforeLeaving)
{
    const std::string script = "timeout 20000\n"
                               "accept\n"
                               "expect 57009 str:\"\"\n"
                               "expect 2000\nexpect 2010\nexpect 2031\n"
                               "expect 6000 u8:0\nexpect 12025\n"
                               "expect 12020\n"
                               "send 12021 i32:0\n"
                               "expect 1009\n";
    CTestPeer peer;
    ASSERT_TRUE(Start(peer, script, 7)) << peer.GetFailure();
    m_fx.Click("returnlubbysel");
    ASSERT_EQ(m_fx.NoticeText(), "您是否需要取消报名？");
    m_fx.Click("Dialog-OK");
    ASSERT_TRUE(Frames([&] { return m_fx.states->GetRequestedStateId() == 2; })) << peer.GetFailure();
    EXPECT_TRUE(peer.WaitDone(5000));
    EXPECT_TRUE(peer.Passed()) << peer.GetFailure();
}

} // namespace mlobbypeer_test
