// The couple song from the room's start over the whole client: the demo server's own rules (its
// rule file, not a copy) over TLS, the room of the real system root, the room's chat line
// "couple" that makes room 1 a couple room (3014), the host's start (4037) granted (4038), and
// the song state that reports itself loaded (4027) and takes the song's start (4028) rather than
// leaving for the room at once. Room 1 of the demo had a plain song before (its results, 4018,
// came to the room's session): those results are not the couple song's. With 阿杰 seated where
// the couple room puts 小舞 (as in the demo's room 1), the seat shows her dancer and plate.
#include <gtest/gtest.h>

#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "2DControl/CtlLabel.h"
#include "avatar/RoomAvatar.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "net/NetHandler.h"
#include "state/StateMgr.h"
#include "state/gameplay/StateGameplay.h"
#include "state/room/RoomPeerHarness.h"
#include "state/room/StateRoom.h"
#include "support/DemoRulesPeer.h"
#include "support/net/PeerScript.h"
#include "support/net/TestPeer.h"
#include "system/InstanceMgr.h"

namespace coupleroomstartroottest {

struct SSeen {
    bool chatSent = false;
    bool coupleRoom = false;
    bool started = false;
    bool songBegan = false;
    int gameMode = -1;
    int songFrames = 0;
    std::string phases;
    std::string seat1Dancer, seat1Plate; // once the couple room came
};
SSeen g_seen;
bool g_earlierSong = false; // the room had a plain song (and its results) before
bool g_ajieSeated = false;  // 阿杰 sits at seat 1 when the player enters, as in the demo's room 1
bool g_stopAtCoupleRoom = false;

// The room sends the chat line once it stands, and presses start once the couple room came.
class CCoupleRoom : public CStateRoom {
public:
    // Back in the room after the start: the song state left (a run of its own would wait long).
    void Initialize() override
    {
        CStateRoom::Initialize();
        if (g_seen.started && !g_seen.songBegan)
            roompeer::Fail("back in the room before the song began");
    }
    void MainStep() override
    {
        if (!roompeer::Guard())
            return;
        CStateRoom::Update();
        INetHandler* net = CInstanceMgr::Get() ? CInstanceMgr::Get()->GetNetHandler() : nullptr;
        if (!g_earlierSong)
            m_earlierSong = true;
        if (net && net->IsConnected())
            ++m_frames;
        if (!m_earlierSong && net && net->IsConnected() && m_frames > 20) {
            // The end report of an earlier plain song, which the demo answers with its results.
            CMsg end(4016);
            end.Write(uint8_t(0));
            net->Send(end, 1, 0);
            m_earlierSong = true;
        }
        const CRoomSession* session = CRoomSession::Get();
        const bool roomReady = g_earlierSong ? session && session->resultsArrived : net && net->IsConnected() && m_frames > 20;
        if (!g_seen.chatSent && roomReady && net) {
            CMsg chat(3011);
            chat.WriteString("couple");
            net->Send(chat, 1, 0);
            g_seen.chatSent = true;
        }
        if (g_seen.coupleRoom && g_stopAtCoupleRoom) {
            // The couple room as it stands: the dancer and the plate of the partner's seat.
            if (const CRoomAvatar* actor = GetSeatActor(1))
                g_seen.seat1Dancer.assign(actor->m_szName, strnlen(actor->m_szName, sizeof actor->m_szName));
            if (const Ctl2D::CCtlLabel* name = GetPlate(1).name)
                g_seen.seat1Plate = name->GetText();
            roompeer::Run().done = true;
            roompeer::CloseWindow();
            return;
        }
        if (g_seen.coupleRoom && !g_seen.started) {
            g_seen.started = true;
            OnStartButtonClick(0, nullptr, 0);
        }
    }
    void OnNetMsg(CMsg* msg) override
    {
        CStateRoom::OnNetMsg(msg);
        const CRoomSession* room = CRoomSession::Get();
        if (msg && room && msg->GetID() == 3014 && g_seen.chatSent && !g_seen.started) {
            g_seen.gameMode = room->gameMode;
            g_seen.coupleRoom = room->gameMode == 2;
        }
    }

private:
    int m_frames = 0;
    bool m_earlierSong = false;
};

// Watches the song state: the run ends once the song began (the start taken after the loading).
class CWatchedSong : public CStateGameplay {
public:
    void MainStep() override
    {
        if (!roompeer::Guard())
            return;
        CStateGameplay::MainStep();
        ++g_seen.songFrames;
        const std::string phase = std::to_string(GetPlayPhase()) + " ";
        if (g_seen.phases.size() < phase.size() || g_seen.phases.compare(g_seen.phases.size() - phase.size(), phase.size(), phase) != 0)
            g_seen.phases += phase;
        if (GetPlayPhase() > PLAY_READY && StartValue() != 0) {
            g_seen.songBegan = true;
            roompeer::Run().done = true;
            roompeer::CloseWindow();
        }
    }
};

class CoupleRoomStartRoot : public roompeer::CRoomPeerTest<CCoupleRoom> {
protected:
    void SetUp() override
    {
        CRoomPeerTest::SetUp();
        g_seen = SSeen();
        g_earlierSong = false;
        g_ajieSeated = false;
        g_stopAtCoupleRoom = false;
        ASSERT_TRUE(roompeer::PlayDemoSongsWith<CWatchedSong>(m_cwd.Path()));
    }
};

// Plays the couple song from the room's start; true when the song state began it.
void PlayCoupleSongFromTheRoom(const SEntryHooks& hooks)
{
    CTestPeer peer;
    testsupport::CPeerLog log;
    if (!testsupport::LoadDemoRules(peer, log))
        return;
    // Room 1 of the demo, the player alone at seat 0 and its host.
    std::vector<SRoomSeatSpec> others;
    if (g_ajieSeated)
        others.push_back(roompeer::SeatSpec(1, "阿杰", 1));
    peer.TrustInSettings();
    peer.SetDefaultTimeout(60000);
    peer.Accept().Send(roompeer::DemoRoomOne(others));
    roompeer::RunClient(peer, hooks);

    EXPECT_TRUE(g_seen.chatSent);
    EXPECT_EQ(g_seen.gameMode, 2);
    if (g_stopAtCoupleRoom)
        return;
    EXPECT_TRUE(g_seen.started);
    EXPECT_TRUE(g_seen.songBegan) << g_seen.songFrames << " frames, phases " << g_seen.phases;
    std::vector<uint16_t> path;
    for (const CMsg& m : peer.GetReceived())
        if (m.GetID() == 4037 || m.GetID() == 4027 || m.GetID() == 3013)
            path.push_back(m.GetID());
    std::string all;
    for (const CMsg& m : peer.GetReceived())
        all += std::to_string(m.GetID()) + " ";
    ASSERT_GE(path.size(), 2u) << all;
    EXPECT_EQ(path[0], 4037);
    EXPECT_EQ(path[1], 4027) << "the song state left before it reported itself loaded: " << all;
}

TEST_F(CoupleRoomStartRoot, TheCoupleRoomsStartLoadsAndBeginsTheSong)
{
    PlayCoupleSongFromTheRoom(m_hooks);
}

// The fault: the results of the earlier song sent the couple song back to the room before it
// reported itself loaded, with no word why.
TEST_F(CoupleRoomStartRoot, AnEarlierSongsResultsDoNotEndTheCoupleSong)
{
    g_earlierSong = true;
    PlayCoupleSongFromTheRoom(m_hooks);
}

// The demo's room 1 holds 阿杰 at seat 1 when the chat line makes it the couple room with 小舞 at
// that seat: the seat shows her dancer and her name over its head, not his that stood there.
TEST_F(CoupleRoomStartRoot, TheCoupleRoomShowsThePartnerInPlaceOfTheSeatsFormerPlayer)
{
    g_ajieSeated = true;
    g_stopAtCoupleRoom = true;
    PlayCoupleSongFromTheRoom(m_hooks);
    EXPECT_EQ(g_seen.seat1Dancer, "小舞");
    EXPECT_EQ(g_seen.seat1Plate, "小舞");
}

} // namespace coupleroomstartroottest
