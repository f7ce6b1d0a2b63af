// The item panel and the room items over TLS with the scripted peer, the router, the room session
// and the room state of the real system root, in an item-battle room (game mode 5): the local
// player buys the smoke (3065 against its bytes) and takes it off again (3069); each answer fills
// the panel (its G balance and slot); a guest's magic mirror on both players (3046 of 101198)
// puts the guest's preset outfit off; a guest's mirror on himself (3042 of kind 19) adds its line.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "2DControl/CtlLabel.h"
#include "2DControl/lists/CtlTextList.h"
#include "avatar/RoomAvatar.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "state/StateFactory.h"
#include "state/lobby/LobbyUi.h"
#include "state/room/RoomPeerHarness.h"
#include "state/room/StateRoom.h"
#include "support/RoomMsgWriter.h"
#include "support/StarterRootTest.h"
#include "support/net/TestPeer.h"
#include "system/QelMain.h"

namespace roomitemspeertest {

struct SSeen {
    std::string balanceAfterBuy, balanceAfterDrop;
    int attackAfterBuy = -1, attackAfterDrop = -1;
    bool mirrorRestored = false, mirrorShown = false, line = false;
};
SSeen g_seen;

std::string Label(const char* name)
{
    auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(lobbyui::Find(name));
    return label ? label->GetText() : "?";
}

bool ChatHas(const std::string& text)
{
    auto* list = dynamic_cast<Ctl2D::CCtlTextList*>(lobbyui::Find("AllChatList"));
    std::string row;
    for (int32_t r = 0; list && r < list->GetRowCount(); ++r)
        if (list->GetItemText(r, 0, row) && row == text)
            return true;
    return false;
}

class CItemRoom : public CStateRoom {
public:
    void MainStep() override
    {
        if (!roompeer::Guard())
            return;
        CStateRoom::Update();
        // The first frame sent the seat item request; the smoke's icon is clicked after it.
        if (!m_clicked) {
            m_clicked = true;
            OnItemPanelClick(0, lobbyui::Find("type3"), 0);
        }
    }
    void OnNetMsg(CMsg* msg) override
    {
        CStateRoom::OnNetMsg(msg);
        const CPlayerInfo* own = CPlayerInfoMgr::Get() ? CPlayerInfoMgr::Get()->GetOwnInfo() : nullptr;
        const CRoomSession* room = CRoomSession::Get();
        if (!msg || !own || !room)
            return;
        switch (msg->GetID()) {
        case 3066:
            g_seen.balanceAfterBuy = Label("GB_remain");
            g_seen.attackAfterBuy = own->m_room.attackItem;
            OnItemPanelClick(0, lobbyui::Find("sellattack"), 0);
            break;
        case 3070:
            g_seen.balanceAfterDrop = Label("GB_remain");
            g_seen.attackAfterDrop = own->m_room.attackItem;
            break;
        case 3046:
            g_seen.mirrorRestored = room->seatPlayers[1] && room->seatPlayers[1]->m_room.presetOutfit == 255;
            g_seen.mirrorShown = GetSeatActor(0) && GetSeatActor(0)->m_nItemId == 101198 && GetSeatActor(1) &&
                                 GetSeatActor(1)->m_nItemId == 101198;
            break;
        case 3042: g_seen.line = ChatHas("ann使用梦幻魔镜……把自己变回了原形~"); break;
        default: break;
        }
    }

private:
    bool m_clicked = false;
};

class RoomItemsPeer : public roompeer::CRoomPeerTest<CItemRoom> {
protected:
    void SetUp() override
    {
        CRoomPeerTest::SetUp();
        g_seen = SSeen();
        roompeer::MakeOwnRecordOnEntry(1000);
    }
    static SRoomSeatSpec Player(uint8_t seat, const char* name, uint8_t sex, uint8_t preset)
    {
        SRoomSeatSpec s;
        s.seat = seat;
        s.state = 1;
        s.player.name = name;
        s.player.sex = sex;
        s.player.presetOutfit = preset;
        return s;
    }
    // An item-battle room: "me" (seat 0, the host) and "ann" (seat 1) in preset outfit 2.
    static CMsg IntoRoom()
    {
        SIntoRoomSpec spec;
        spec.header.localSeat = 0;
        spec.header.hostSeat = 0;
        spec.header.levelBand = 255;
        spec.header.gameMode = 5;
        spec.seats = {Player(0, "me", 1, 255), Player(1, "ann", 0, 2)};
        return MakeIntoRoomAck(spec);
    }
};

TEST_F(RoomItemsPeer, PanelRequestsAndRoomItems)
{
    CTestPeer peer;
    roompeer::OpenRoomScript(peer, IntoRoom());
    // The smoke: 3065 {01}; the answer: result 0, item 1, 900 G.
    peer.Expect(MakeBytes(3065, {0x01}));
    peer.Send(MakeBytes(3066, {0, 0, 0, 0, 0x01, 0x84, 0x03, 0, 0}));
    // Taken off: 3069 without body; the answer: result 0, item 0, 1000 G.
    peer.Expect(CMsg(3069));
    peer.Send(MakeBytes(3070, {0, 0, 0, 0, 0x00, 0xE8, 0x03, 0, 0}));
    // ann's mirror on seats 0 and 1.
    CMsg mirror(3046);
    mirror.WriteString("ann").Write(uint32_t(101198)).Write(uint32_t(0x03));
    peer.Send(mirror);
    // ann's mirror on herself: unused byte, kind 19, mask 2, user seat 1, the six values.
    peer.Send(MakeBytes(3042, {0, 19, 0x02, 0, 0, 0, 1, 0, 3, 0, 0, 0, 0}));
    peer.Send(CMsg(3010));
    roompeer::RunClient(peer, m_hooks);
    EXPECT_EQ(g_seen.attackAfterBuy, 1);
    EXPECT_EQ(g_seen.balanceAfterBuy, "900 G");
    EXPECT_EQ(g_seen.attackAfterDrop, 0);
    EXPECT_EQ(g_seen.balanceAfterDrop, "1000 G");
    EXPECT_TRUE(g_seen.mirrorRestored);
    EXPECT_TRUE(g_seen.mirrorShown);
    EXPECT_TRUE(g_seen.line);
}

} // namespace roomitemspeertest
