// The free-mode panel over TLS with the scripted peer, the router, the room session and the room
// state of the real system root: a free-mode room of two (3003) shows the bonus 3, 5, 0, 0, 0; a
// third player entering (3004) makes it 10, 15, 0, 0, 0; the interface's hide and show buttons
// hide the panel and bring it back.
#include <gtest/gtest.h>

#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/labels/CtlNumLabel.h"
#include "data/room/FreeModeGlobals.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "state/lobby/LobbyUi.h"
#include "state/room/RoomPeerHarness.h"
#include "state/room/StateRoom.h"
#include "support/RoomMsgWriter.h"
#include "support/net/TestPeer.h"

namespace roomfreemodepeertest {

struct SSeen {
    std::vector<int32_t> bonusOfTwo, bonusOfThree;
    bool shownAtEntry = false, hidden = false, shownAgain = false;
};
SSeen g_seen;

std::vector<int32_t> Bonus()
{
    std::vector<int32_t> values;
    for (int n = 1; n <= 5; ++n) {
        auto* label = dynamic_cast<Ctl2D::CCtlNumLabel*>(lobbyui::FindF("FMprofit_%d", n));
        values.push_back(label ? label->GetShownValue() : -1);
    }
    return values;
}

class CFreeRoom : public CStateRoom {
public:
    void MainStep() override
    {
        if (!roompeer::Guard())
            return;
        CStateRoom::Update();
        if (m_looked)
            return;
        // The first frame: the panel as the entry left it; then the interface hidden and shown.
        m_looked = true;
        g_seen.bonusOfTwo = Bonus();
        g_seen.shownAtEntry = lobbyui::IsVisible("FreeModePanel");
        OnHideUi(0, nullptr, 0);
        g_seen.hidden = !lobbyui::IsVisible("FreeModePanel");
        OnShowUi(0, nullptr, 0);
        g_seen.shownAgain = lobbyui::IsVisible("FreeModePanel");
    }
    void OnNetMsg(CMsg* msg) override
    {
        CStateRoom::OnNetMsg(msg);
        if (msg && msg->GetID() == 3004)
            g_seen.bonusOfThree = Bonus();
    }

private:
    bool m_looked = false;
};

class RoomFreeModePeer : public roompeer::CRoomPeerTest<CFreeRoom> {
protected:
    void SetUp() override
    {
        CRoomPeerTest::SetUp();
        g_seen = SSeen();
        ResetFreeModeGlobals();
    }
    void TearDown() override
    {
        ResetFreeModeGlobals();
        CRoomPeerTest::TearDown();
    }
    static SRoomSeatSpec Player(uint8_t seat, const char* name)
    {
        SRoomSeatSpec s;
        s.seat = seat;
        s.state = 1;
        s.player.name = name;
        return s;
    }
};

TEST_F(RoomFreeModePeer, BonusFollowsThePlayersAndTheInterfaceSwitch)
{
    CTestPeer peer;
    peer.TrustInSettings();
    peer.SetDefaultTimeout(30000);
    SIntoRoomSpec spec;
    spec.header.localSeat = 0;
    spec.header.hostSeat = 0;
    spec.header.levelBand = 255;
    spec.header.gameMode = 11;
    spec.seats = {Player(0, "me"), Player(1, "ann")};
    peer.Accept().Send(MakeIntoRoomAck(spec)).Expect(CMsg(58003));
    roompeer::ExpectEntryRequests(peer, false);
    peer.ExpectId(CStateRoom::kMsgSeatItems);
    SRoomPlayerSpec bob;
    bob.name = "bob";
    peer.Send(MakePlayerEntered(0, 2, bob)).ExpectId(14000).Expect(CMsg(58003));
    peer.Send(CMsg(3010));
    roompeer::RunClient(peer, m_hooks);
    EXPECT_EQ(g_seen.bonusOfTwo, (std::vector<int32_t>{3, 5, 0, 0, 0}));
    EXPECT_EQ(g_seen.bonusOfThree, (std::vector<int32_t>{10, 15, 0, 0, 0}));
    EXPECT_TRUE(g_seen.shownAtEntry);
    EXPECT_TRUE(g_seen.hidden);
    EXPECT_TRUE(g_seen.shownAgain);
}

} // namespace roomfreemodepeertest
