// The room's entry over TLS with the scripted peer and the real system root: the peer puts the
// player into a room (3003), a stand-in for the lobby turns that into state 6, and the peer
// checks the entry's requests in their order with their exact bodies. A host alone; a host with
// the scene byte and a level band (4002, then 4000); a server-7 room (4120 before 56004). A seat
// actor put into a playing seat after the chat's attach gets its player's chat line.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "2DControl/bubbles/CtlChatBubble.h"
#include "avatar/RoomAvatar.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "net/NetHandler.h"
#include "note/chart/SongListMgr.h"
#include "note/chart/SongRecord.h"
#include "platform/EventPump.h"
#include "state/StateBase.h"
#include "state/StateFactory.h"
#include "state/room/StateRoom.h"
#include "support/CloseQuestion.h"
#include "support/RoomMsgWriter.h"
#include "support/StarterRootTest.h"
#include "support/net/TestPeer.h"
#include "system/InstanceMgr.h"
#include "system/QelMain.h"
#include "system/StateMgrAccess.h"
#include "system/WindowWnd.h"

namespace roomentrypeertest {

enum class EKind { kHostAlone, kHostDraws, kServer7 };

struct SSeen {
    std::vector<std::string> failures;
    bool entered = false, lineShown = false, done = false;
};
SSeen g_seen;
CTestPeer* g_peer = nullptr;
EKind g_kind = EKind::kHostAlone;
uint64_t g_deadline = 0;
SSongRecord g_song; // offered to the host's random song while the room is entered

constexpr int32_t kScene = 0x01020304;
constexpr int32_t kSongId = 101;

void CloseWindow()
{
    if (CWindowWnd* wnd = CWindowWnd::Get())
        plat::EventPump::Get().PostMessage(wnd->GetTopWindow(), plat::WM_CLOSE, 0, 0);
}

void Fail(const std::string& what)
{
    g_seen.failures.push_back(what);
    g_seen.done = true;
    CloseWindow();
}

bool Guard()
{
    if (testsupport::AnswerCloseQuestion() || g_seen.done)
        return false;
    if (SDL_GetTicks64() > g_deadline) {
        Fail("no progress");
        return false;
    }
    return true;
}

void TakeSongBack()
{
    if (CSongListMgr* songs = CSongListMgr::Get())
        for (auto& list : songs->m_availableByKind)
            list.erase(std::remove(list.begin(), list.end(), &g_song), list.end());
}

// The real room, watched: on its first frame (before its own step, so after the chat's attach
// and before the seat item request that the peer waits for) a seat actor comes into seat 1;
// then the frames wait for that player's line in the actor's bubble.
class CWatchedRoom : public CStateRoom {
public:
    void MainStep() override
    {
        if (!Guard())
            return;
        if (m_frames++ == 0) {
            g_seen.entered = true;
            TakeSongBack();
            CRoomSession* room = CRoomSession::Get();
            CPlayerInfo* ann = room ? room->seatPlayers[1] : nullptr;
            if (!ann)
                return Fail("no player in seat 1");
            m_actor = new CRoomAvatar(ann, nullptr, nullptr, 52);
            m_actor->BindChatInput(GetSpeechBubble(1, ann->m_gender == 1 ? 0 : 1));
            SetSeatActor(1, m_actor);
        }
        CStateRoom::Update();
        Ctl2D::CCtlChatBubble* bubble = m_actor ? m_actor->GetChatInput() : nullptr;
        if (bubble && bubble->GetBubbleCount() > 0) {
            g_seen.lineShown = true;
            g_seen.done = true;
            g_peer->RequestStop();
            CloseWindow();
        }
    }

private:
    int m_frames = 0;
    CRoomAvatar* m_actor = nullptr; // the room's from SetSeatActor on
};

// Stands in for the log-in (1) and for the lobby (3): connects, and turns the room's answer
// 3003 into state 6 as the lobby does.
class CLobbyStandIn : public IState {
public:
    void Initialize() override {}
    void UnloadPicFolders() override {}
    void Render() override {}
    void RenderOverlay() override {}
    void MainStep() override
    {
        if (!Guard() || m_connecting)
            return;
        INetHandler* net = CInstanceMgr::Get() ? CInstanceMgr::Get()->GetNetHandler() : nullptr;
        if (!net || !net->Connect("127.0.0.1", g_peer->GetPort()))
            return Fail("connect did not start");
        m_connecting = true;
    }
    void OnNetMsg(CMsg* msg) override
    {
        if (!msg || msg->GetID() != 3003)
            return;
        CRoomSession* room = CRoomSession::Get();
        if (!room)
            return Fail("no room session");
        if (g_kind == EKind::kServer7)
            room->lineKind = 7;
        if (g_kind == EKind::kHostDraws) {
            if (CSongListMgr* songs = CSongListMgr::Get()) {
                songs->SetSceneIds({kScene});
                for (auto& list : songs->m_availableByKind)
                    list.push_back(&g_song);
            }
        }
        ChangeStateTo(6);
    }

private:
    bool m_connecting = false;
};

CMsg Empty(uint16_t id)
{
    return CMsg(id);
}

class RoomEntryPeer : public testsupport::CStarterRootTest {
protected:
    RoomEntryPeer() : CStarterRootTest(&KeepBox) {}
    static void KeepBox(const std::string&, const std::string& text, plat::MessageBoxIcon)
    {
        g_seen.failures.push_back("box: " + text);
    }
    void SetUp() override
    {
        CStarterRootTest::SetUp();
        g_seen = SSeen();
        g_deadline = SDL_GetTicks64() + 60000;
        g_song = SSongRecord();
        g_song.SetId(kSongId);
        for (int number : {1, 3})
            CStateFactory::Register(number, [] { return static_cast<IState*>(new CLobbyStandIn); });
        CStateFactory::Register(6, [] { return static_cast<IState*>(new CWatchedRoom); });
    }
    // The room of two: the local player "me" in seat 0 (the host), "ann" in seat 1.
    static CMsg IntoRoom(uint8_t sceneByte, uint8_t hunterBand)
    {
        SIntoRoomSpec spec;
        spec.header.localSeat = 0;
        spec.header.hostSeat = 0;
        spec.header.difficulty = 1;
        spec.header.levelBand = 255;
        spec.header.hunterLevelBand = hunterBand;
        spec.sceneByte = sceneByte;
        SRoomSeatSpec me;
        me.seat = 0;
        me.state = 1;
        me.player.name = "me";
        SRoomSeatSpec ann;
        ann.seat = 1;
        ann.state = 1;
        ann.player.name = "ann";
        ann.player.sex = 0;
        spec.seats = {me, ann};
        return MakeIntoRoomAck(spec);
    }
    // One conversation: the room's answer (the room session asks for the players' intimacy,
    // 58003, as it reads who sits there), what the host draws (`draws`), the entry's requests.
    void Converse(EKind kind, uint8_t sceneByte, uint8_t hunterBand, const std::function<void(CTestPeer&)>& draws)
    {
        g_kind = kind;
        CTestPeer peer;
        peer.TrustInSettings();
        peer.SetDefaultTimeout(30000);
        peer.Accept().Send(IntoRoom(sceneByte, hunterBand)).Expect(Empty(58003));
        draws(peer);
        ExpectEntryRequests(peer, kind == EKind::kServer7);
        // What follows the entry: the seat items (sent on the room's first frame, after the seat
        // actor came), then the chat line of the seat's player; the rest is not looked at.
        peer.ExpectId(CStateRoom::kMsgSeatItems);
        CMsg line(3012);
        line.WriteString("ann").WriteString("hi");
        peer.Send(line);
        SPeerRule quiet;
        quiet.ignore = true;
        for (uint16_t id : {CStateRoom::kMsgSeatItems, uint16_t(2100)}) {
            quiet.id = id;
            peer.AddRule(quiet);
        }
        g_peer = &peer;
        peer.Start();
        EXPECT_EQ(QelWinMain("127.0.0.1 9000 0", m_hooks), 0);
        peer.RequestStop();
        EXPECT_TRUE(peer.WaitDone(10000));
        g_peer = nullptr;
        TakeSongBack();
        EXPECT_EQ(g_seen.failures, std::vector<std::string>{});
        EXPECT_TRUE(g_seen.entered);
        EXPECT_TRUE(g_seen.lineShown) << "the actor put into seat 1 after the attach shows ann's line";
        EXPECT_TRUE(peer.GetFailure().empty()) << peer.GetFailure();
    }
    // The requests of every entry from 3063 on, with their bodies; 4120 in a server-7 room.
    static void ExpectEntryRequests(CTestPeer& peer, bool server7)
    {
        peer.Expect(Empty(3063)).Expect(Empty(17012)).Expect(Empty(4039));
        CMsg mail(6000);
        mail.Write(uint8_t(0));
        peer.Expect(mail).Expect(Empty(2048));
        if (server7)
            peer.Expect(Empty(4120));
        peer.Expect(Empty(56004)).Expect(Empty(58003));
    }
};

TEST_F(RoomEntryPeer, HostAloneSendsTheRequestsInOrder)
{
    Converse(EKind::kHostAlone, 0, 255, [](CTestPeer&) {});
}

TEST_F(RoomEntryPeer, HostWithTheSceneByteAndABandDrawsSceneThenSong)
{
    Converse(EKind::kHostDraws, 1, 3, [](CTestPeer& peer) {
        // 4002: i32 scene, u8 scene byte.
        CMsg scene(4002);
        scene.Write(kScene).Write(uint8_t(1));
        // 4000: u8 kind, i32 song + 0xFFFFFF, u8 difficulty, u8 level band (any level: the song
        // offered is the one drawn, at the room's difficulty).
        CMsg song(4000);
        song.Write(uint8_t(0)).Write(int32_t(kSongId + 0xFFFFFF)).Write(uint8_t(1)).Write(uint8_t(255));
        peer.Expect(scene).Expect(song);
    });
}

// Neither scene nor song by the host of a server-7 room; 4120 before 56004.
TEST_F(RoomEntryPeer, Server7RoomSends4120Before56004)
{
    Converse(EKind::kServer7, 1, 3, [](CTestPeer&) {});
}

} // namespace roomentrypeertest
