// The seat badges and the angel flower's gift pack over TLS with the scripted peer, the router,
// the room session and the room state of the real system root: the seat item request 14007 goes
// out again at the room's pace until the peer's 14006 for two seats, then never; both seats
// start their item's blink with the six frames of item 101314; 17013 with VIP level 7 is
// acknowledged with 3077 against its written bytes; the peer's 3064 {1} (one gift pack, the
// answer to 3063) lets flowers be paid with the pack; the room stays quiet until a request of
// its own 2.5 s later. The blink's 10 s and 40 s are on the fake
// clock of tests/state/room/RoomStepTest.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include "2DControl/CtlBase.h"
#include "2DControl/CtlInput.h"

#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "state/lobby/LobbyUi.h"
#include "state/room/RoomPeerHarness.h"
#include "state/room/StateRoom.h"
#include "support/RoomMsgWriter.h"
#include "support/net/TestPeer.h"

namespace roombadgespeertest {

constexpr uint32_t kAnimatedItem = 101314;
// Long enough for two more seat item requests at the room's pace, had the answer not stopped them.
constexpr uint64_t kQuietMs = 2500;

struct SSeen {
    uint8_t blinkSeat0 = 0, blinkSeat1 = 0;
    int32_t currencyAfterPack = -1;
    int32_t packsBeforeChoice = -1;
    bool left = false;
};
SSeen g_seen;

class CBadgeRoom : public CStateRoom {
public:
    void MainStep() override
    {
        if (!roompeer::Guard())
            return;
        CStateRoom::Update();
        if (m_vipAt == 0 || m_done || SDL_GetTicks64() < m_vipAt + kQuietMs)
            return;
        // Quiet since the badges came: the angel flower's kind 1 paid by the pack, then the role
        // button's request tells the peer that the quiet time is over.
        m_done = true;
        g_seen.blinkSeat0 = GetBlinkState(0);
        g_seen.blinkSeat1 = GetBlinkState(1);
        if (const CRoomSession* room = CRoomSession::Get())
            g_seen.packsBeforeChoice = room->flowerGiftPacks;
        OnAngelFlowerKind(0, Ctl("AFitemRight"), 0);
        for (int n = 0; n < 3; ++n)
            OnAngelFlowerCurrency(0, Ctl("AFUseRight"), 0);
        g_seen.currencyAfterPack = GetAngelFlowerCurrency();
        OnRoleButtonClick(0, nullptr, 0);
    }
    void OnNetMsg(CMsg* msg) override
    {
        CStateRoom::OnNetMsg(msg);
        if (msg && msg->GetID() == 17013)
            m_vipAt = SDL_GetTicks64();
    }

private:
    static Ctl2D::ICtlInput* Ctl(const char* name) { return lobbyui::Find(name); }
    uint64_t m_vipAt = 0;
    bool m_done = false;
};

class RoomBadgesPeer : public roompeer::CRoomPeerTest<CBadgeRoom> {
protected:
    void SetUp() override
    {
        CRoomPeerTest::SetUp();
        g_seen = SSeen();
    }
    static SRoomSeatSpec Player(uint8_t seat, const char* name)
    {
        SRoomSeatSpec s;
        s.seat = seat;
        s.state = 1;
        s.player.name = name;
        return s;
    }
    static CMsg ItemAnimation(uint8_t seat)
    {
        CMsg msg(14006);
        msg.Write(seat).Write(uint8_t(1)).Write(kAnimatedItem);
        return msg;
    }
};

TEST_F(RoomBadgesPeer, SeatItemsVipAndGiftPack)
{
    CTestPeer peer;
    peer.TrustInSettings();
    peer.SetDefaultTimeout(30000);
    SIntoRoomSpec spec;
    spec.header.localSeat = 0;
    spec.header.hostSeat = 0;
    spec.header.levelBand = 255;
    spec.seats = {Player(0, "me"), Player(1, "ann")};
    peer.Accept().Send(MakeIntoRoomAck(spec)).Expect(CMsg(58003));
    roompeer::ExpectEntryRequests(peer, false);
    // The angel flower's state (asked first at the entry): one gift pack.
    CMsg packs(3064);
    packs.Write(int32_t(1));
    peer.Send(packs);
    // Unanswered, the seat item request comes again.
    peer.ExpectId(CStateRoom::kMsgSeatItems).ExpectId(CStateRoom::kMsgSeatItems);
    peer.Send(ItemAnimation(0)).Send(ItemAnimation(1));
    CMsg vip(17013);
    vip.Write(uint8_t(1)).Write(uint32_t(0)).Write(uint32_t(7));
    peer.Send(vip);
    // 3077 has no body; nothing else (no 14007) until the role request 2.5 s later.
    peer.Expect(CMsg(3077)).Expect(MakeBytes(3073, {1}));
    peer.Send(CMsg(3010));
    roompeer::RunClient(peer, m_hooks);
    EXPECT_EQ(g_seen.blinkSeat0, 1);
    EXPECT_EQ(g_seen.blinkSeat1, 1);
    EXPECT_EQ(g_seen.packsBeforeChoice, 1);
    EXPECT_EQ(g_seen.currencyAfterPack, 3);
}

} // namespace roombadgespeertest
