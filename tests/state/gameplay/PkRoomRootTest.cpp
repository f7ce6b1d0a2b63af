// A PK song of four seated players over the whole client: the demo server's own rules (its rule
// file, not a copy) over TLS and the real system root. The lobby's chat line "pk" places the
// player into the PK room 12 (3003; the peer then plays the match by its PK rules), the player's
// ready (4008) brings the host's start (4013), and the song state reports itself loaded (4027),
// takes the start on the game clock (4028), reports the local duellist's segments (4014) against
// the other duellist's relayed progress (4015), shows the first round's result (4021), takes both
// ends (4020) and round 2 (4022), shows its result, ends the match on stage, sends its end report
// (4016) and gets the results (4018); the dialog's OK fades it out and the state leaves for the
// room (3013).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "data/room/RoomSession.h"
#include "dialog/results/StatisticDlg.h"
#include "net/Msg.h"
#include "net/NetHandler.h"
#include "state/StateFactory.h"
#include "state/gameplay/StateGameplay.h"
#include "state/room/RoomPeerHarness.h"
#include "state/room/StateRoom.h"
#include "support/DemoRulesPeer.h"
#include "support/HangGuard.h"
#include "support/net/TestPeer.h"
#include "support/starter/StarterSong.h"
#include "system/InstanceMgr.h"

namespace pkroomroottest {

struct SSeen {
    bool chatSent = false;
    int roomEntries = 0;
    int gameMode = -1;
    int seated = 0;
    bool readySent = false;
    uint32_t startValue = 0;
    int roundsCount = -1;
    bool roundTwo = false;
    bool matchOver = false;
    int resultRows = 0;
    bool okPressed = false;
    int nextState = -1;
    bool roomAgain = false;
    std::string phases;
};
SSeen g_seen;

INetHandler* Net()
{
    return CInstanceMgr::Get() ? CInstanceMgr::Get()->GetNetHandler() : nullptr;
}

// The channel lobby: once connected, its chat line "pk" stands in for the server placing the
// player into the PK room.
class CPkLobby : public roompeer::CLobbyStandIn {
public:
    CPkLobby() : CLobbyStandIn(false) {}
    void MainStep() override
    {
        CLobbyStandIn::MainStep();
        INetHandler* net = Net();
        if (!net || !net->IsConnected() || g_seen.chatSent || ++m_frames <= 20)
            return;
        CMsg chat(3011);
        chat.WriteString("pk");
        net->Send(chat, 1, 0);
        g_seen.chatSent = true;
    }

private:
    int m_frames = 0;
};

// The room: ready once it stands; back from the song, the room's answer (3014) ends the run.
class CPkRoom : public CStateRoom {
public:
    void Initialize() override
    {
        CStateRoom::Initialize();
        ++g_seen.roomEntries;
        if (g_seen.roomEntries > 1 && !g_seen.okPressed)
            roompeer::Fail("back in the room before the results were closed");
    }
    void MainStep() override
    {
        if (!roompeer::Guard())
            return;
        CStateRoom::Update();
        if (g_seen.roomEntries == 1 && !g_seen.readySent && ++m_frames > 20) {
            if (const CRoomSession* room = CRoomSession::Get()) {
                g_seen.gameMode = room->gameMode;
                g_seen.seated = 0;
                for (int s = 0; s < 4; ++s)
                    g_seen.seated += room->seatPlayers[s] ? 1 : 0;
            }
            g_seen.readySent = true;
            OnReadyButtonClick(0, nullptr, 0);
        }
    }
    void OnNetMsg(CMsg* msg) override
    {
        CStateRoom::OnNetMsg(msg);
        if (msg && msg->GetID() == 3014 && g_seen.roomEntries > 1 && !g_seen.roomAgain) {
            g_seen.roomAgain = true;
            roompeer::Run().done = true;
            if (roompeer::Run().peer)
                roompeer::Run().peer->RequestStop();
            roompeer::CloseWindow();
        }
    }

private:
    int m_frames = 0;
};

// The song state, watched: the rounds, the ending and the results; OK once the four rows are in.
class CWatchedPk : public CStateGameplay {
public:
    void MainStep() override
    {
        if (!roompeer::Guard())
            return;
        CStateGameplay::MainStep();
        const std::string phase = std::to_string(GetPlayPhase()) + " ";
        if (g_seen.phases.size() < phase.size() ||
            g_seen.phases.compare(g_seen.phases.size() - phase.size(), phase.size(), phase) != 0)
            g_seen.phases += phase;
        const gameplay::SPkRounds& pk = PkRounds();
        g_seen.roundsCount = pk.count;
        if (StartValue() != 0 && g_seen.startValue == 0)
            g_seen.startValue = StartValue();
        g_seen.roundTwo = g_seen.roundTwo || pk.index == 1;
        g_seen.matchOver = g_seen.matchOver || pk.matchOver != 0;
        if (CStatisticDlg* dlg = GetStatisticDlg()) {
            g_seen.resultRows = std::max(g_seen.resultRows, dlg->GetRevealedRows());
            if (dlg->GetRevealedRows() == 4 && !g_seen.okPressed) {
                g_seen.okPressed = true;
                dlg->OnOk(0, nullptr, 0);
            }
        }
        if (GetPlayPhase() == PLAY_LEAVING)
            g_seen.nextState = GetNextState();
    }
};

class PkRoomRoot : public roompeer::CRoomPeerTest<CPkRoom> {
protected:
    void SetUp() override
    {
        CRoomPeerTest::SetUp();
        g_seen = SSeen();
        // The server configuration the demo's log-in hands over (the starter song on offer).
        ASSERT_TRUE(testsupport::WriteStarterSong(m_cwd.Path()));
        roompeer::Run().deadline = testsupport::HangGuardDeadline();
        CStateFactory::Register(1, [] { return static_cast<IState*>(new CPkLobby); });
        CStateFactory::Register(10, [] { return static_cast<IState*>(new CWatchedPk); });
        roompeer::Run().onRoomAnswer = [](CRoomSession&) { testsupport::MakeDemoPlayerRecord(); };
    }
};

// The id of a log line of a message the peer got ("got message 4014 with body [..."), with the
// segment of a report 4014 as 40140 + segment; 0 for other lines.
uint32_t LoggedId(const std::string& line)
{
    static const std::string got = "got message ";
    if (line.rfind(got, 0) != 0)
        return 0;
    const uint32_t id = uint32_t(std::strtoul(line.c_str() + got.size(), nullptr, 10));
    if (id != 4014)
        return id;
    const size_t body = line.find('[');
    if (body == std::string::npos)
        return id;
    // The segment's first byte (segments of this song stay below 256).
    return 40140 + uint32_t(std::strtoul(line.substr(body + 1, 2).c_str(), nullptr, 16));
}

TEST_F(PkRoomRoot, AMatchOfFourFromTheLobbysLineToTheRoom)
{
    CTestPeer peer;
    testsupport::CPeerLog log;
    ASSERT_TRUE(testsupport::LoadDemoRules(peer, log));
    peer.TrustInSettings();
    peer.SetDefaultTimeout(60000);
    peer.Accept();
    roompeer::RunClient(peer, m_hooks);

    EXPECT_TRUE(g_seen.chatSent);
    EXPECT_EQ(g_seen.gameMode, 1);
    EXPECT_EQ(g_seen.seated, 4);
    EXPECT_TRUE(g_seen.readySent);
    EXPECT_EQ(g_seen.roundsCount, 2);
    // The start is the peer's game clock half a second on, taken before the run's end.
    EXPECT_GE(g_seen.startValue, 500u) << "phases " << g_seen.phases;
    EXPECT_LT(g_seen.startValue, peer.GameTime() + 500u);
    EXPECT_TRUE(g_seen.roundTwo) << "phases " << g_seen.phases;
    EXPECT_TRUE(g_seen.matchOver);
    EXPECT_EQ(g_seen.resultRows, 4);
    EXPECT_TRUE(g_seen.okPressed);
    EXPECT_EQ(g_seen.nextState, 6);
    EXPECT_TRUE(g_seen.roomAgain);

    // The client's messages of the match in the order the peer logged them.
    // A segment report shows as 40140 + its segment; the last reports of a round name the
    // segment count (the starter song's 32 segments: 40172).
    const uint32_t lastReport = 40140 + testsupport::kStarterSongSegments;
    std::vector<uint32_t> path;
    std::string all;
    for (const std::string& line : log.Lines()) {
        const uint32_t id = LoggedId(line);
        if (id == 3011 || id == 4008 || id == 4027 || (id >= 40140 && id <= lastReport) || id == 4021 || id == 4016 ||
            id == 3013)
            path.push_back(id);
        if (id)
            all += std::to_string(id) + " ";
    }
    const std::vector<uint32_t> firstRound = {3011, 4008, 4027, 40140, 40141, 40142, 40143, 40144, 40145};
    ASSERT_GE(path.size(), firstRound.size()) << all;
    EXPECT_EQ(std::vector<uint32_t>(path.begin(), path.begin() + firstRound.size()), firstRound) << all;
    // The round's last reports, then its result; round 2 (the player watches) and its result.
    const auto firstResult = std::find(path.begin(), path.end(), 4021u);
    EXPECT_NE(std::find(path.begin(), firstResult, lastReport), firstResult) << all;
    EXPECT_EQ(std::count(path.begin(), path.end(), 4021u), 2) << all;
    ASSERT_GE(path.size(), 3u);
    EXPECT_EQ(std::vector<uint32_t>(path.end() - 3, path.end()), (std::vector<uint32_t>{4021, 4016, 3013})) << all;

    // Bodies against bytes written out here: the ready (scroll speed 3, no angel flower, its
    // currency code 0), the round's result shown (empty) and the end report's first byte.
    const std::vector<uint8_t> ready = {0x03, 0x00, 0x00};
    bool readySeen = false, resultSeen = false, endSeen = false;
    for (const CMsg& m : peer.GetReceived()) {
        const std::vector<uint8_t> body(m.GetBody(), m.GetBody() + m.GetBodySize());
        if (m.GetID() == 4008 && !readySeen) {
            readySeen = true;
            EXPECT_EQ(body, ready);
        } else if (m.GetID() == 4021 && !resultSeen) {
            resultSeen = true;
            EXPECT_TRUE(body.empty());
        } else if (m.GetID() == 4016 && !endSeen) {
            endSeen = true;
            ASSERT_FALSE(body.empty());
            EXPECT_EQ(body[0], 0x00);
        }
    }
    EXPECT_TRUE(readySeen && resultSeen && endSeen);
}

} // namespace pkroomroottest
