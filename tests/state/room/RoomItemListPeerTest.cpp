// The own item list and a guest's dress change over TLS with the scripted peer, the router, the
// room session and the room state of the real system root on the starter set: the room's first
// mail list asks for the item lists (7000, 7017), the peer answers 7017 with a 7018 written by
// hand (three small loudspeakers worn in slot 4): the chat send button's tip counts them, the
// record holds the loudspeaker, and the local dancer wears the coat its record now names; a 3024
// for the guest in seat 1 puts the same coat on him.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/CtlTipWindow.h"
#include "avatar/AvatarModel.h"
#include "avatar/RoomAvatar.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "net/Msg.h"
#include "state/lobby/LobbyUi.h"
#include "state/room/RoomPeerHarness.h"
#include "state/room/StateRoom.h"
#include "support/RoomMsgWriter.h"
#include "system/scene/MeshInstance.h"

namespace roomitemlistpeertest {

constexpr int32_t kPresetCoat = 1450; // the starter set's coat of the men's preset outfit 3
constexpr int kCoatSlot = 2;

struct SSeen {
    std::string tip;
    int32_t speaker = 0;
    bool ownCoatChanged = false, guestCoatBefore = false, guestCoatAfter = false;
};
SSeen g_seen;

class CListRoom : public CStateRoom {
public:
    void OnNetMsg(CMsg* msg) override
    {
        CPlayerInfo* own = CPlayerInfoMgr::Get() ? CPlayerInfoMgr::Get()->GetOwnInfo() : nullptr;
        if (msg && own && msg->GetID() == 7018) {
            // The bag changed the own coat before the server's list came.
            m_ownCoat = Coat(0);
            own->m_wornItems[kCoatSlot] = kPresetCoat;
        }
        if (msg && msg->GetID() == 3024)
            g_seen.guestCoatBefore = Coat(1) != nullptr && Coat(1) == Coat(0);
        CStateRoom::OnNetMsg(msg);
        if (!msg || !own)
            return;
        if (msg->GetID() == 7018) {
            Ctl2D::CCtlBase* send = lobbyui::Find("ChatSendButton");
            auto* tip = send ? dynamic_cast<Ctl2D::CCtlTipWindow*>(send->m_tipWnd) : nullptr;
            g_seen.tip = tip && tip->GetCaption() ? tip->GetCaption()->GetText() : "<none>";
            g_seen.speaker = own->m_itemSlots[3].item;
            g_seen.ownCoatChanged = Coat(0) != nullptr && Coat(0) != m_ownCoat;
        }
        if (msg->GetID() == 3024)
            g_seen.guestCoatAfter = Coat(1) != nullptr && Coat(1) == Coat(0);
    }

private:
    // The mesh a seat's dancer shows as its coat (null without one).
    const CMesh* Coat(int seat) const
    {
        CRoomAvatar* actor = GetSeatActor(seat);
        CAvatarModel* model = actor ? actor->GetModel() : nullptr;
        const CMeshInstance* part = model ? model->GetPart(kCoatSlot) : nullptr;
        return part ? part->GetMesh() : nullptr;
    }
    const CMesh* m_ownCoat = nullptr;
};

class RoomItemListPeer : public roompeer::CRoomPeerTest<CListRoom> {
protected:
    void SetUp() override
    {
        CRoomPeerTest::SetUp();
        g_seen = SSeen();
        roompeer::MakeOwnRecordOnEntry(1000);
    }
    static SRoomSeatSpec Player(uint8_t seat, const char* name)
    {
        SRoomSeatSpec s;
        s.seat = seat;
        s.state = 1;
        s.player.name = name;
        s.player.sex = 1;
        return s;
    }
    // A plain room: "me" (seat 0, the host) and "bob" (seat 1), both men in their default parts.
    static CMsg IntoRoom()
    {
        SIntoRoomSpec spec;
        spec.header.localSeat = 0;
        spec.header.hostSeat = 0;
        spec.header.levelBand = 255;
        spec.seats = {Player(0, "me"), Player(1, "bob")};
        return MakeIntoRoomAck(spec);
    }
};

TEST_F(RoomItemListPeer, ItemListAndAGuestsDressChange)
{
    CTestPeer peer;
    roompeer::OpenRoomScript(peer, IntoRoom());
    // The first mail list (empty) asks for the item lists.
    peer.Send(MakeBytes(6001, {0, 0, 0, 0, 0}));
    peer.Expect(MakeBytes(7000, {0, 0, 0, 0})).Expect(CMsg(7017));
    peer.Send(MakeBytes(7018, {0, 0, 0, 0,             // certificate item
                               0,                      // no new mail
                               1, 0, 0, 0,             // one entry
                               0x04, 0x00,             // slot 4
                               0xA0, 0x86, 0x01, 0x00, // item 100000
                               0x03, 0x00,             // three of them
                               0, 0, 0, 0, 0, 0,       // byte, time text, byte, text
                               0, 0,                   // value
                               1}));                   // worn
    // bob's dress change: seat 1, four values, no sticker, no extra item, six items.
    CMsg dress(3024);
    dress.Write(uint8_t(1)).Write(uint8_t(0)).Write(uint8_t(0)).Write(int32_t(0)).Write(int32_t(INT_MAX));
    dress.Write(int32_t(0)).Write(int32_t(0)).Write(int32_t(6));
    for (int32_t id : {900001, 900002, kPresetCoat, 900004, 900005, 900006})
        dress.Write(id);
    peer.Send(dress);
    peer.Send(CMsg(3010));
    roompeer::RunClient(peer, m_hooks);
    EXPECT_EQ(g_seen.tip, "剩余小喇叭个数: 3");
    EXPECT_EQ(g_seen.speaker, 100000);
    EXPECT_TRUE(g_seen.ownCoatChanged);
    EXPECT_FALSE(g_seen.guestCoatBefore);
    EXPECT_TRUE(g_seen.guestCoatAfter);
}

} // namespace roomitemlistpeertest
