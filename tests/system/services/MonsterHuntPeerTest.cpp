// The hunting service in the running client over TLS with the scripted peer, on the starter
// set: a monster-hunt room asks for the catalogue on entry (12309); the peer's catalogues (12310)
// reach the service's catalogue through the router, the second one announcing a newly met
// monster in the room; the start answer (4011) with monster 3 and its life leaves the song state
// the monster (species 1000147) and that life through the room session's hunt link.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "state/StateBase.h"
#include "state/StateFactory.h"
#include "state/room/RoomPeerHarness.h"
#include "state/room/StateRoom.h"
#include "support/RoomMsgWriter.h"
#include "support/RootTestUi.h"
#include "support/StarterRootTest.h"
#include "support/net/TestPeer.h"
#include "system/services/MonsterHuntMgr.h"

namespace monsterhuntpeertest {

constexpr int32_t kLife = 640;

struct SSeen {
    int catalogues = 0;
    int32_t firstState3 = -1, secondState5 = -1;
    int16_t firstDegree2 = 0;
    std::string noticeAfterFirst, noticeAfterSecond;
    bool songReached = false;
    int32_t species = 0, life = 0;
};
SSeen g_seen;

int32_t StateOf(uint16_t index)
{
    CMonsterHuntMgr* hunt = CMonsterHuntMgr::Get();
    const CMonsterEntry* entry = hunt ? hunt->GetCatalog().FindEntry(&index) : nullptr;
    return entry ? entry->GetState() : -1;
}

class CWatchedRoom : public CStateRoom {
public:
    void MainStep() override
    {
        if (roompeer::Guard())
            CStateRoom::Update();
    }
    void OnNetMsg(CMsg* msg) override
    {
        CStateRoom::OnNetMsg(msg);
        if (!msg || msg->GetID() != 12310)
            return;
        ++g_seen.catalogues;
        if (g_seen.catalogues == 1) {
            g_seen.firstState3 = StateOf(3);
            const uint16_t two = 2;
            if (CMonsterHuntMgr* hunt = CMonsterHuntMgr::Get())
                if (const CMonsterEntry* entry = hunt->GetCatalog().FindEntry(&two))
                    g_seen.firstDegree2 = entry->GetTameDegree();
            g_seen.noticeAfterFirst = testsupport::UiNoticeText();
        } else {
            g_seen.secondState5 = StateOf(5);
            g_seen.noticeAfterSecond = testsupport::UiNoticeText();
        }
    }
};

// The song state as far as the hunt goes: what it copies of the room's monster when it is built.
class CSongStandIn : public IState {
public:
    void Initialize() override
    {
        const CRoomSession* room = CRoomSession::Get();
        g_seen.songReached = true;
        if (room && room->huntLink.GetMonster()) {
            g_seen.species = room->huntLink.GetMonster()->m_kind;
            g_seen.life = room->huntLink.GetMonsterLife();
        }
        roompeer::Run().done = true;
        if (roompeer::Run().peer)
            roompeer::Run().peer->RequestStop();
        roompeer::CloseWindow();
    }
    void UnloadPicFolders() override {}
    void Render() override {}
    void RenderOverlay() override {}
    // The window's close question is answered here.
    void MainStep() override { roompeer::Guard(); }
};

CMsg Catalogue(const std::vector<int16_t>& degrees)
{
    CMsg msg(12310);
    for (int16_t d : degrees)
        msg.Write(d);
    return msg;
}

class MonsterHuntPeer : public roompeer::CRoomPeerTest<CWatchedRoom> {
protected:
    void SetUp() override
    {
        CRoomPeerTest::SetUp();
        g_seen = SSeen{};
        CStateFactory::Register(10, [] { return static_cast<IState*>(new CSongStandIn); });
    }
};

TEST_F(MonsterHuntPeer, CatalogueAndTheHuntedMonster)
{
    SIntoRoomSpec spec;
    spec.header.localSeat = 0;
    spec.header.hostSeat = 0;
    spec.header.roomClass = 2; // a monster-hunt room
    spec.header.songId = 101;
    spec.seats = {roompeer::SeatSpec(0, "me", 1)};

    // The room's entry requests, the hunt room's catalogue request among them.
    CTestPeer peer;
    peer.TrustInSettings();
    peer.SetDefaultTimeout(30000);
    peer.Accept().Send(MakeIntoRoomAck(spec)).Expect(CMsg(58003));
    CMsg mail(6000);
    mail.Write(uint8_t(0));
    peer.Expect(CMsg(3063)).Expect(CMsg(17012)).Expect(CMsg(4039)).Expect(mail).Expect(CMsg(2048));
    peer.Expect(CMsg(CMonsterHuntMgr::kMsgCatalogRequest));
    peer.Expect(CMsg(56004)).Expect(CMsg(58003));
    peer.ExpectId(14007);
    peer.Send(CMsg(14006));
    std::vector<int16_t> degrees(23, -1);
    degrees[1] = 30; // monster 2 under way
    degrees[2] = 0;  // monster 3 seen
    peer.Send(Catalogue(degrees));
    degrees[4] = 0; // monster 5 met since
    peer.Send(Catalogue(degrees));
    // The start: result 0, the drop byte, record B (no record A in a hunt), monster 3, its life.
    CMsg start(4011);
    start.Write(int32_t(0)).Write(uint8_t(0));
    for (int i = 0; i < 84; ++i)
        start.Write(uint8_t(0));
    start.Write(int32_t(3)).Write(kLife);
    peer.Send(start);
    roompeer::RunClient(peer, m_hooks);

    EXPECT_EQ(g_seen.catalogues, 2);
    EXPECT_EQ(g_seen.firstState3, MONSTER_SEEN);
    EXPECT_EQ(g_seen.firstDegree2, 30);
    EXPECT_EQ(g_seen.noticeAfterFirst, "") << "the first catalogue never announces";
    EXPECT_EQ(g_seen.secondState5, MONSTER_SEEN);
    EXPECT_EQ(g_seen.noticeAfterSecond, "您的怪兽大图鉴中有新的怪兽显示了，请赶快去查看一下吧！");
    EXPECT_TRUE(g_seen.songReached);
    EXPECT_EQ(g_seen.species, 1000147);
    EXPECT_EQ(g_seen.life, kLife);
}

} // namespace monsterhuntpeertest
