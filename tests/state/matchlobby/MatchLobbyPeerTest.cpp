// The match lobby over TLS with the scripted peer, one conversation per channel kind: the
// arrival requests in order with their exact bodies; in a match channel the bonus, the
// countdown, a configuration transfer in three chunks whose file the song lists then read, a
// refused entry, then the forced leave answered by 1009; bad chunks dropped and a
// transfer of one chunk after them; in a stage channel the placement into
// state 8; in a partner channel the sign-up cancel asked, sent and answered before 1009.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "2DControl/CtlLabel.h"
#include "2DControl/CtlTipWindow.h"
#include "2DControl/lists/CtlReportList.h"
#include "data/player/MailBox.h"
#include "data/player/PartnerTeamMgr.h"
#include "data/room/RoomSession.h"
#include "net/NetHandler.h"
#include "note/chart/ServerConfigTransfer.h"
#include "note/chart/SongListMgr.h"
#include "platform/Settings.h"
#include "platform/TextCodec.h"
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

// Writes each byte as two lowercase digits for the script's hex fields, so 4 and 0 become 0400.
// The buffer holds two digits and the closing zero. The range from + count must lie within bytes,
// as it is not checked.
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

// The script's text as the peer reads it: UTF-8 (this source's literals are GBK).
std::string Utf8(const char* gbk)
{
    // Needed for scripts whose strings hold Chinese names. Names expected from the client are
    // written as hex of their GBK bytes instead, and those plain digits pass through the
    // conversion unchanged.
    return plat::GbkToUtf8(gbk);
}

// The arrival requests of a match or stage channel (kinds 5 and 6).
const char* const kMatchArrival = "timeout 20000\n"
                                  "accept\n"
                                  "expect 57009 str:\"\"\n"
                                  "expect 2000\nexpect 2010\nexpect 2031\n"
                                  "expect 2071 str:\"\" i32:-1\n"
                                  "expect 6000 u8:0\nexpect 2509\nexpect 2500\n";

// A real client connects to the peer on the local machine. The peer works through its script in
// order and blocks at each expect until that message comes, while Frames runs the client and the
// lobby until a visible result appears. A test therefore waits for the effect of the last message
// sent before it reads the others.
class MatchLobbyPeer : public ::testing::Test {
protected:
    MatchLobbyPeer() : m_client(CreateQN()), m_fx(m_client)
    {
        m_timer = new mlobbytest::CFakeGameTimer;
        m_fx.instance->SetNormalTimer(m_timer);
        // ServerConfigFile writes the test files with the same key, so the two have to be changed
        // together.
        plat::GetSettings().SetString("songlist.config_key", "k3yK3y!8");
        m_songs.SetConfigPath(m_fx.cwd.Path() + "/serverconfig.dat");
        m_songs.SetMusicRoot(m_fx.cwd.Path() + "/");
        // The links are global. They are reset first, so that just the two hooks set here are
        // active, and reset again in TearDown so that the next test finds none.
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
        // A script that cannot be parsed fails the test with the parser's text, and no connection
        // is tried.
        std::string error;
        if (!LoadPeerScript(script, peer, error)) {
            ADD_FAILURE() << error;
            return false;
        }
        // The peer's certificate has to be in the settings before Connect, because the TLS
        // handshake checks it, and the peer has to be running before its port is used.
        peer.TrustInSettings();
        peer.Start();
        // Connect alone does not make the connection usable; the client is pumped until it reports
        // ready or the limit runs out.
        if (!m_client->Connect("127.0.0.1", peer.GetPort()) ||
            !PumpUntil(*m_client, [&] { return m_client->IsReady(); }, 20000))
            return false;
        // The partner team reads its answers before the state, as the router gives them.
        m_client->AddListener(new CNetFunctionListener(this, [this](CMsg* m) {
            m_team.OnNetMsg(m);
            m->Clear();
        }));
        // The kind has to be set before Enter, since entering sends the arrival requests and these
        // depend on it: kinds 5 and 6 ask for 2071, 2509 and 2500, kind 7 asks for 12025.
        m_fx.room->lineKind = uint16_t(kind);
        m_state = new CStateMatchLobby;
        m_fx.Enter(m_state);
        return true;
    }
    // Each round moves the fixture's clock on by 20, runs the fade and one step of the current
    // state, and only then tests the condition. Without the clock, whatever depends on it would
    // stand still. The result is false if the condition is not met within the limit.
    bool Frames(const std::function<bool()>& done)
    {
        return PumpUntil(*m_client, [&] {
            m_fx.clock->now += 20;
            m_fx.ui->RenderFade();
            m_fx.current->MainStep();
            return done();
        }, 20000);
    }
    // A missing label gives a text of its own, so the comparison fails with a readable value
    // instead of a null access.
    std::string Label(const char* name)
    {
        auto* l = dynamic_cast<Ctl2D::CCtlLabel*>(m_fx.Ctl(name));
        return l ? l->GetText() : "<none>";
    }

    testsupport::CStandInStates m_standIns{6, 7, 8};
    // Declared before m_fx because members are initialised in order of declaration and m_fx is
    // built from this pointer.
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
    // The file is cut into 3 bytes, 10 bytes and the rest, so it has to be longer than 13 bytes.
    const size_t a = 3, b = 10, c = file.size() - a - b;
    // The first chunk gives the whole size, its own length and its bytes; later ones give length
    // and bytes. The leading value is 2 while more chunks follow and 1 on the last. The refusal
    // stands behind the chunks on purpose, as its notice shows that everything before it was
    // handled.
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
    // 100000 milliseconds are 100 seconds, shown as 1 minute and 40 seconds.
    EXPECT_EQ(Label("bonus"), "300");
    EXPECT_EQ(Label("time_minute"), "1");
    EXPECT_EQ(Label("time_second"), "40");
    EXPECT_EQ(m_songs.GetConfigVersion(), 9);
    EXPECT_EQ(m_songs.m_idLists[0], (std::vector<int32_t>{101}));
    // The saved file has to match the sent one byte for byte, which shows that the three chunks
    // were joined in order and stored unchanged.
    std::ifstream in(m_fx.cwd.Path() + "/serverconfig.dat", std::ios::binary);
    EXPECT_EQ(std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {}), file);
    // After a pause the peer sends 1010. The lobby answers with 1009 and asks for state 2, without
    // any click from the test.
    ASSERT_TRUE(Frames([&] { return m_fx.states->GetRequestedStateId() == 2; })) << peer.GetFailure();
    // WaitDone shows that the script ran to its end and Passed that each expectation was met, so
    // both are checked.
    EXPECT_TRUE(peer.WaitDone(5000));
    EXPECT_TRUE(peer.Passed()) << peer.GetFailure();
}

TEST_F(MatchLobbyPeer, BadChunksAreDroppedAndTheNextTransferOfOneChunkIsRead)
{
    testsupport::SServerConfigSpec old;
    old.value = 4;
    const std::vector<uint8_t> oldFile = testsupport::ServerConfigFile(old, "k3yK3y!8");
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before LoadServerConfig reads it.
    std::ofstream(m_fx.cwd.Path() + "/serverconfig.dat", std::ios::binary)
        .write(reinterpret_cast<const char*>(oldFile.data()), std::streamsize(oldFile.size()));
    // Loaded before Start, because the arrival request 2071 carries the version. Without a loaded
    // copy it would carry an empty tag and -1, as in the other match channel test.
    m_songs.LoadServerConfig();
    ASSERT_EQ(m_songs.GetConfigVersion(), 4);
    testsupport::SServerConfigSpec spec;
    spec.value = 11;
    spec.idLists[0] = {7};
    const std::vector<uint8_t> file = testsupport::ServerConfigFile(spec, "k3yK3y!8");
    // In the first bad transfer 16 bytes are announced for a total of 8; the size limit is passed
    // by one byte, 16777217 against 16 MiB. The chunk with length -1 opens with a valid total, so
    // it also shows that an aborted transfer does not disturb the next. The good one has total and
    // length equal and the leading value 1.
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
    // The refusal is the last message of the script, so the chunks before it have been handled
    // when its notice appears. Version 11 instead of 4 then shows that the good transfer replaced
    // the old copy.
    ASSERT_TRUE(Frames([&] { return m_fx.NoticeText() == "密码输入错误"; })) << peer.GetFailure();
    EXPECT_EQ(m_songs.GetConfigVersion(), 11);
    EXPECT_EQ(m_songs.m_idLists[0], (std::vector<int32_t>{7}));
    // Neither the dropped chunks nor the finished transfer may leave a transfer open.
    EXPECT_FALSE(m_songs.IsServerConfigInProgress());
    std::ifstream in(m_fx.cwd.Path() + "/serverconfig.dat", std::ios::binary);
    EXPECT_EQ(std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {}), file);
    EXPECT_TRUE(peer.WaitDone(5000));
    EXPECT_TRUE(peer.Passed()) << peer.GetFailure();
}

TEST_F(MatchLobbyPeer, StageChannelPlacementLeadsToTheStageRoom)
{
    // Result 0 in 3003 is a placement and leads on to state 8; the negative results in the other
    // tests give a notice and stay in the lobby.
    const std::string script = std::string(kMatchArrival) + "send 3003 i32:0\n";
    CTestPeer peer;
    ASSERT_TRUE(Start(peer, script, 6)) << peer.GetFailure();
    ASSERT_TRUE(Frames([&] { return m_fx.states->GetRequestedStateId() == 8; })) << peer.GetFailure();
    EXPECT_TRUE(peer.WaitDone(5000));
    EXPECT_TRUE(peer.Passed()) << peer.GetFailure();
}

TEST_F(MatchLobbyPeer, PartnerChannelSignUpCancelledBeforeLeaving)
{
    // The order of the last lines is the point: the peer accepts 12020 first, and 1009 may come
    // only after it has answered with 12021. A lobby that left at once would fail the script.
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
    // Leaving asks a question first, and nothing is sent until Dialog-OK.
    m_fx.Click("returnlubbysel");
    ASSERT_EQ(m_fx.NoticeText(), "您是否需要取消报名？");
    m_fx.Click("Dialog-OK");
    ASSERT_TRUE(Frames([&] { return m_fx.states->GetRequestedStateId() == 2; })) << peer.GetFailure();
    EXPECT_TRUE(peer.WaitDone(5000));
    EXPECT_TRUE(peer.Passed()) << peer.GetFailure();
}

// The lists, the own player's messages and the pop menu's requests in one conversation: the
// user list's waiting flag, entries by keyboard and dance mat, a departure and a move, the
// friend list with 4058 before it and the five texts after it, the black and family lists,
// the mail list with its item requests, two item list pages, the items in use with the level
// reward, two pet adventures, then the four pop menu requests (hand-written bytes) with their
// answers.
TEST_F(MatchLobbyPeer, ListsOwnPlayerMessagesAndPopMenuRequests)
{
    // The sends between two expects go out together, so the lobby has to cope with several
    // messages in one go. After the second 11013 and its 2000 the peer waits for 2033, which gives
    // the test a fixed point to check the lists.
    const std::string script =
        std::string(kMatchArrival) +
        Utf8("send 2011 i32:0 u8:1\n"
        "send 2026 str:\"早到\" u16:12 u8:0 u8:1 i32:0\n"
        "send 2011 i32:0 u8:0\n"
        "send 2026 str:\"阿杰\" u16:30 u8:1 u8:1 i32:0\n"
        "send 2026 str:\"小舞\" u16:198 u8:0 u8:0 i32:0\n"
        "expect 14000 hex:0400b0a2bddc\n"
        "expect 14000 hex:0400d0a1cee8\n"
        "send 2027 str:\"小舞\"\n"
        "send 2028 str:\"阿杰\" u8:7\n"
        "send 2032 i32:0 i32:2 str:\"阿杰\" u8:0 u8:0 i32:0 str:\"远方\" u8:0 u8:0 i32:0\n"
        "expect 4058\n"
        "send 4059 i32:0 str:\"一\" i32:1 i32:0 str:\"三\" i32:0 str:\"四\" i32:0 str:\"五\"\n"
        "send 2060 i32:0 i32:1 str:\"坏人\"\n"
        "send 7550\n"
        "send 6001 i32:1 u8:0 i32:5 str:\"阿杰\" str:\"你好\" str:\"问候\" i32:0 u8:0\n"
        "expect 7000 i32:0\n"
        "expect 7017\n"
        "send 7001 i32:1 u8:0 u16:65535 i32:20001 u16:1 u8:0 str:\"永久\" u8:0 str:\"上衣\" u16:1 u8:0  u8:1\n"
        "expect 7000 i32:20001\n"
        "send 7001 i32:0 u8:0 u8:1\n"
        "send 2074 i32:30\n"
        "send 7018 i32:77 u8:0 i32:1 u16:4 i32:100000 u16:5 u8:0 str:\"永久\" u8:0 str:\"小喇叭\" u16:1 u8:1\n"
        "send 11013 i32:0 i32:1 i32:0 i32:250\n"
        "expect 2000\n"
        "send 11013 i32:0 i32:1 i32:0 i32:0\n"
        "expect 2000\n"
        "expect 2033 hex:0400b0a2bddc\n"
        "send 2034 str:\"阿杰\" i32:0\n"
        "expect 2031\n"
        "expect 2035 hex:0400b0a2bddc\n"
        "send 2036 str:\"阿杰\" i32:0\n"
        "expect 2031\n"
        "expect 2061 hex:0400b0a2bddc\n"
        "send 2062 i32:0 str:\"阿杰\"\n"
        "expect 2063 hex:0400b0a2bddc\n"
        "send 2064 str:\"阿杰\" i32:0\n");
    CTestPeer peer;
    ASSERT_TRUE(Start(peer, script, 5)) << peer.GetFailure();
    // The record is added after Start, because the manager belongs to the running fixture, and
    // before Frames. No list can have been handled yet, so the own player is there when 2011 fills
    // the rows.
    CPlayerInfo own;
    std::strcpy(own.m_name, "新舞者");
    own.m_inUserList = 1;
    own.m_statusByte = 255;
    own.m_listFlag = 1;
    m_fx.players->AddOrUpdatePlayer(own, true, true);
    // This is the notice of the second adventure, whose last value is 0; the first had 250. It
    // comes from the last message before the peer waits, so the earlier ones have been handled by
    // now.
    ASSERT_TRUE(Frames([&] { return m_fx.NoticeText() == "很遗憾,您的伙伴一无所获,下次努力吧!  "; })) << peer.GetFailure();
    auto names = [this](const char* list) {
        std::vector<std::string> out;
        auto* l = dynamic_cast<Ctl2D::CCtlReportList*>(m_fx.Ctl(list));
        for (int32_t row = 0; l && row < l->GetRowCount(); ++row)
            out.push_back(l->GetRow(row)->cells[0].text);
        return out;
    };
    auto* users = dynamic_cast<Ctl2D::CCtlReportList*>(m_fx.Ctl("AllUserList"));
    ASSERT_NE(users, nullptr);
    // 早到 entered while the flag was 1 and is not listed; 小舞 entered later but left again with
    // 2027.
    EXPECT_EQ(names("AllUserList"), (std::vector<std::string>{"新舞者", "阿杰"}));
    EXPECT_EQ(users->GetRow(1)->cells[3].text, "007");
    EXPECT_EQ(names("FriendList"), (std::vector<std::string>{"阿杰", "远方"}));
    EXPECT_EQ(names("BlackList"), (std::vector<std::string>{"坏人"}));
    // In 4059 each of the five texts has a result in front of it, and a result other than 0 has no
    // text behind it. The second one is 1, so its text stays empty and the following ones keep
    // their places.
    EXPECT_EQ(m_fx.room->roundTexts[0], "一");
    EXPECT_EQ(m_fx.room->roundTexts[1], "");
    EXPECT_EQ(m_fx.room->roundTexts[4], "五");
    // The number comes from the u16 5 in message 7018 and is shown in the tip window attached to
    // the send button.
    auto* send = m_fx.Ctl("ChatSendButton");
    auto* tip = send ? dynamic_cast<Ctl2D::CCtlTipWindow*>(send->m_tipWnd) : nullptr;
    ASSERT_TRUE(tip && tip->GetCaption());
    EXPECT_EQ(tip->GetCaption()->GetText(), "剩余小喇叭个数: 5");

    // Row 1 is 阿杰. The selection lasts for all four requests, so the menu is opened once.
    users->m_rightClickHandlers.Raise(0, 1);
    m_fx.Click("PopBtn_AddFriend");
    // Each click waits for the notice of the previous answer. The peer expects the repeated 2031
    // before the next request, so clicking ahead would break the order of the script.
    ASSERT_TRUE(Frames([&] { return m_fx.NoticeText() == "已将阿杰添加到好友列表"; })) << peer.GetFailure();
    m_fx.Click("PopBtn_DelFriend");
    ASSERT_TRUE(Frames([&] { return m_fx.NoticeText() == "已将阿杰从好友列表删除"; })) << peer.GetFailure();
    m_fx.Click("PopBtn_AddBlacklist");
    m_fx.Click("Dialog-OK");
    ASSERT_TRUE(Frames([&] { return m_fx.NoticeText() == "已将阿杰添加到黑名单"; })) << peer.GetFailure();
    // The new name goes behind the existing one, and the same answer takes 阿杰 out of the friend
    // list, leaving 远方.
    EXPECT_EQ(names("BlackList"), (std::vector<std::string>{"坏人", "阿杰"}));
    EXPECT_EQ(names("FriendList"), (std::vector<std::string>{"远方"}));
    m_fx.Click("PopBtn_DelBlacklist");
    m_fx.Click("Dialog-OK");
    ASSERT_TRUE(Frames([&] { return m_fx.NoticeText() == "已将阿杰从黑名单中删除"; })) << peer.GetFailure();
    EXPECT_EQ(names("BlackList"), (std::vector<std::string>{"坏人"}));
    EXPECT_TRUE(peer.WaitDone(5000));
    EXPECT_TRUE(peer.Passed()) << peer.GetFailure();
}

} // namespace mlobbypeer_test
