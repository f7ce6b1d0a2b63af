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
#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "net/NetHandler.h"
#include "note/chart/SongListMgr.h"
#include "note/chart/SongRecord.h"
#include "platform/EventPump.h"
#include "state/StateBase.h"
#include "state/StateFactory.h"
#include "state/room/RoomPeerHarness.h"
#include "state/room/StateRoom.h"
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
    bool entered = false, lineShown = false;
};
SSeen g_seen;
EKind g_kind = EKind::kHostAlone;
SSongRecord g_song; // offered to the host's random song while the room is entered

constexpr int32_t kScene = 0x01020304;
constexpr int32_t kSongId = 101;

using roompeer::CloseWindow;
using roompeer::Fail;
using roompeer::Guard;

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
            roompeer::Run().done = true;
            roompeer::Run().peer->RequestStop();
            CloseWindow();
        }
    }

private:
    int m_frames = 0;
    CRoomAvatar* m_actor = nullptr; // the room's from SetSeatActor on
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
        roompeer::Run().failures.push_back("box: " + text);
    }
    // The room's answer as the lobby takes it: a server-7 room; the host's scene and song.
    static void OnRoomAnswer(CRoomSession& room)
    {
        if (g_kind == EKind::kServer7)
            room.lineKind = 7;
        if (g_kind == EKind::kHostDraws) {
            if (CSongListMgr* songs = CSongListMgr::Get()) {
                songs->SetSceneIds({kScene});
                for (auto& list : songs->m_availableByKind)
                    list.push_back(&g_song);
            }
        }
    }
    void SetUp() override
    {
        CStarterRootTest::SetUp();
        g_seen = SSeen();
        roompeer::StartRun();
        roompeer::Run().onRoomAnswer = &OnRoomAnswer;
        g_song = SSongRecord();
        g_song.SetId(kSongId);
        for (int number : {1, 3})
            CStateFactory::Register(number, [number] { return static_cast<IState*>(new roompeer::CLobbyStandIn(number == 3)); });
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
        roompeer::ExpectEntryRequests(peer, kind == EKind::kServer7);
        // What follows the entry: the seat items (sent on the room's first frame, after the seat
        // actor came), then the chat line of the seat's player; the rest is not looked at.
        peer.ExpectId(CStateRoom::kMsgSeatItems);
        CMsg line(3012);
        line.WriteString("ann").WriteString("hi");
        peer.Send(line);
        roompeer::RunClient(peer, m_hooks);
        TakeSongBack();
        EXPECT_TRUE(g_seen.entered);
        EXPECT_TRUE(g_seen.lineShown) << "the actor put into seat 1 after the attach shows ann's line";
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
