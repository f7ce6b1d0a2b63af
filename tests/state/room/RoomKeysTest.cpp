// The room's keys on the starter room screen: the arrows' walk requests (4033) against bytes
// written out here, the next frame's stop-then-walk, the keys that start or get ready, the
// relayed walks of the others (4034), the end of a pairing, the house furniture left before a
// walk, and the room item's use (3044) with the magic mirror's question.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "2DControl/CtlEdit.h"
#include "avatar/RoomAvatar.h"
#include "system/stage/StageScene.h"
#include "net/Msg.h"
#include "state/room/RoomSeatsFixture.h"
#include "support/RoomMsgWriter.h"

namespace roomkeystest {

using namespace roomtest;
using Bytes = std::vector<uint8_t>;

constexpr uint32_t kUp = 200, kLeft = 203, kRight = 205, kDown = 208;

Bytes Walk(uint8_t direction, uint8_t standing, float x, float y, float z)
{
    return WalkBody(direction, standing, x, y, z);
}

class RoomKeys : public RoomSeatsOnScreen {
protected:
    // Enters and puts the local dancer at (10, 0, 20).
    void EnterAt()
    {
        Enter();
        ASSERT_NE(room->GetLocalActor(), nullptr);
        room->GetLocalActor()->SetPosition({10.0f, 0.0f, 20.0f});
        from = net->m_sent.size();
    }
    void Down(uint32_t key) { room->OnRoomKeyDown(key, 0, nullptr); }
    void Up(uint32_t key) { room->OnRoomKeyUp(key, 0, nullptr); }
    // The bodies of the messages of an id sent since `from` (then `from` moves on).
    std::vector<Bytes> Taken(uint16_t id)
    {
        std::vector<Bytes> out;
        for (size_t i = from; i < net->m_sent.size(); ++i)
            if (net->m_sent[i].GetID() == id) {
                const CMsg& m = net->m_sent[i];
                out.emplace_back(m.GetBody(), m.GetBody() + m.GetBodySize());
                EXPECT_EQ(net->m_flags[i], id == CStateRoom::kMsgWalk ? 0 : 1) << id;
            }
        from = net->m_sent.size();
        return out;
    }
    size_t from = 0;
};

// A press stops (nothing to stop yet), the next frame stands and walks; up while left is held
// stands at once and again on the next frame, then walks up; releasing left changes nothing;
// releasing up stands.
TEST_F(RoomKeys, HeldArrowsSendStandThenWalk)
{
    EnterAt();
    CRoomAvatar* actor = room->GetLocalActor();
    Down(kLeft);
    EXPECT_EQ(room->GetWantedDirection(), 1);
    EXPECT_TRUE(room->IsWalkStartPending());
    EXPECT_TRUE(Taken(4033).empty());
    Frame();
    EXPECT_EQ(Taken(4033), (std::vector<Bytes>{Walk(0, 1, 10, 0, 20), Walk(1, 0, 10, 0, 20)}));
    EXPECT_TRUE(actor->m_bWalking);
    EXPECT_FALSE(room->IsWalkStartPending());
    Down(kUp);
    EXPECT_EQ(Taken(4033), (std::vector<Bytes>{Walk(1, 1, 10, 0, 20)}));
    Frame();
    EXPECT_EQ(Taken(4033), (std::vector<Bytes>{Walk(1, 1, 10, 0, 20), Walk(0, 0, 10, 0, 20)}));
    Up(kLeft);
    Frame();
    EXPECT_TRUE(Taken(4033).empty());
    EXPECT_TRUE(actor->m_bWalking);
    Up(kUp);
    EXPECT_EQ(Taken(4033), (std::vector<Bytes>{Walk(0, 1, 10, 0, 20)}));
    EXPECT_FALSE(actor->m_bWalking);
    EXPECT_EQ(fx->room->lastUpdatedSeat, 0);
    Frame();
    EXPECT_TRUE(Taken(4033).empty());
}

// The pair lock keeps the arrows from the dancer; a paired dancer's arrow ends the pair on both
// seats; a dancer in an action does not walk until it ends.
TEST_F(RoomKeys, PairsAndActionsHoldTheWalk)
{
    Other(2, "ann");
    EnterAt();
    room->SetPairLock(1);
    Down(kRight);
    EXPECT_EQ(room->GetWantedDirection(), -1);
    room->SetPairLock(0);
    room->SetPartnerSeat(0, 2);
    room->SetPartnerSeat(2, 0);
    room->GetSeatActor(0)->SetPaired();
    room->GetSeatActor(2)->SetPaired();
    Down(kRight);
    EXPECT_EQ(room->GetPartnerSeat(0), -1);
    EXPECT_EQ(room->GetPartnerSeat(2), -1);
    EXPECT_EQ(room->GetSeatActor(0)->m_nPaired, 0);
    EXPECT_EQ(room->GetSeatActor(2)->m_nPaired, 0);
    room->GetLocalActor()->m_bActionRunning = 1;
    room->UpdateLocalWalk();
    EXPECT_TRUE(Taken(4033).empty());
    EXPECT_TRUE(room->IsWalkStartPending());
    room->GetLocalActor()->m_bActionRunning = 0;
    room->UpdateLocalWalk();
    EXPECT_EQ(Taken(4033), (std::vector<Bytes>{Walk(0, 1, 10, 0, 20), Walk(3, 0, 10, 0, 20)}));
}

// Enter starts (host) or gets ready for the dance mat's players only; F1 does it for every
// playing seat but in a server-7 room; nothing for an onlooker.
struct SStartKeyCase {
    const char* what;
    uint8_t localSeat;
    uint8_t hostSeat;
    uint8_t playSide;
    uint16_t lineKind;
    uint32_t key; // pressed and released
    int starts, readies;
};

class RoomStartKeys : public RoomKeys, public ::testing::WithParamInterface<SStartKeyCase> {};

TEST_P(RoomStartKeys, StartOrReady)
{
    const SStartKeyCase& c = GetParam();
    fx->room->lineKind = c.lineKind;
    fx->room->localSeat = c.localSeat;
    fx->room->hostSeat = c.hostSeat;
    own->m_playSide = c.playSide;
    if (c.localSeat != 0) {
        Seat(c.localSeat, own);
        fx->room->seatPlayers[0] = nullptr;
        fx->room->seatStates[0] = 0;
    }
    Enter();
    Down(c.key);
    Up(c.key);
    EXPECT_EQ(int(room->starts.size()), c.starts) << c.what;
    EXPECT_EQ(room->readies, c.readies) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Keys, RoomStartKeys,
                         ::testing::Values(SStartKeyCase{"Enter, dance mat, host", 0, 0, 0, 0, 28, 1, 0},
                                           SStartKeyCase{"Enter, dance mat, guest", 1, 0, 0, 0, 28, 0, 1},
                                           SStartKeyCase{"Enter, keyboard", 0, 0, 1, 0, 28, 0, 0},
                                           SStartKeyCase{"Enter, onlooker", 8, 0, 0, 0, 28, 0, 0},
                                           SStartKeyCase{"F1, host", 0, 0, 1, 0, 59, 1, 0},
                                           SStartKeyCase{"F1, guest", 1, 0, 1, 0, 59, 0, 1},
                                           SStartKeyCase{"F1, server 7", 0, 0, 1, 7, 59, 0, 0},
                                           SStartKeyCase{"F1, onlooker", 8, 0, 1, 0, 59, 0, 0}));

// An onlooker's arrows pan the camera until any key is released.
TEST_F(RoomKeys, OnlookerArrowsPan)
{
    fx->room->localSeat = 8;
    Seat(8, own);
    fx->room->seatPlayers[0] = nullptr;
    fx->room->seatStates[0] = 0;
    Enter();
    const float z = room->GetOnlookerFocus()[2];
    Down(kUp);
    fx->clock->now += 100;
    Frame();
    EXPECT_GT(room->GetOnlookerFocus()[2], z);
    Up(kLeft);
    const float after = room->GetOnlookerFocus()[2];
    fx->clock->now += 100;
    Frame();
    EXPECT_EQ(room->GetOnlookerFocus()[2], after);
    EXPECT_TRUE(Taken(4033).empty());
}

// 4034 walks another playing seat from its point; the local seat's is stored nowhere; seat 7's,
// a frozen dancer's and a point not finite are ignored.
TEST_F(RoomKeys, RelayedWalks)
{
    CPlayerInfo* ann = Other(2, "ann");
    CPlayerInfo* bea = Other(7, "bea");
    EnterAt();
    auto moved = [](uint8_t seat, uint8_t direction, uint8_t standing, float x, float z) {
        CMsg m(4034);
        m.Write(seat).Write(direction).Write(standing).Write(x).Write(0.0f).Write(z);
        return m;
    };
    Deliver(moved(2, 3, 0, 30.0f, 40.0f));
    EXPECT_EQ(ann->m_room.seat.walkDirection, 3);
    EXPECT_EQ(ann->m_room.seat.walking, 0);
    EXPECT_EQ(ann->m_room.seat.x, 30.0f);
    EXPECT_TRUE(room->GetSeatActor(2)->m_bWalking);
    EXPECT_EQ(room->GetSeatActor(2)->m_nDirection, 3);
    EXPECT_EQ(fx->room->lastUpdatedSeat, 2);
    const SSeatValues ownBefore = own->m_room.seat;
    Deliver(moved(0, 2, 0, 99.0f, 99.0f));
    EXPECT_EQ(own->m_room.seat.x, ownBefore.x);
    EXPECT_FALSE(room->GetLocalActor()->m_bWalking);
    Deliver(moved(7, 1, 0, 50.0f, 50.0f));
    EXPECT_EQ(fx->room->lastUpdatedSeat, 7);
    EXPECT_EQ(bea->m_room.seat.x, 0.0f);
    Deliver(moved(2, 1, 1, std::numeric_limits<float>::quiet_NaN(), 1.0f));
    EXPECT_EQ(ann->m_room.seat.x, 30.0f);
    EXPECT_EQ(ann->m_room.seat.walking, 0);
    room->GetSeatActor(2)->Freeze();
    Deliver(moved(2, 0, 1, 1.0f, 1.0f));
    EXPECT_EQ(ann->m_room.seat.x, 30.0f);
    Deliver(MakeBytes(4034, {2, 1}));
    EXPECT_EQ(ann->m_room.seat.x, 30.0f);
}

// An arrow on the sofa stands the dancer up first: the flags back, 4125, the stand-up spot of
// the place in the house scene; with no place known (a sofa request still waiting) it stands
// where it is.
TEST_F(RoomKeys, ArrowLeavesTheFurnitureFirst)
{
    fx->room->houseRoom = 1;
    fx->room->houseByteB = 1;
    EnterAt();
    CRoomAvatar* actor = room->GetLocalActor();
    const int32_t scene = room->GetStage() ? room->GetStage()->GetSceneNumber() : -1;
    actor->m_bModelHold = 1;
    own->m_room.furniturePlace = 3;
    actor->m_byCostume[2] = 9;
    Down(kLeft);
    Frame();
    EXPECT_EQ(actor->m_bModelHold, 0);
    EXPECT_EQ(actor->m_byCostume[2], room->GetSavedItemByte(2, 0));
    EXPECT_EQ(CountSent(4125), 1u);
    EXPECT_TRUE(Taken(4033).empty());
    ASSERT_EQ(scene, 39);
    EXPECT_EQ(actor->m_vPos.x, -34.0f);
    EXPECT_EQ(actor->m_vPos.z, 88.0f);
    Frame();
    EXPECT_EQ(Taken(4033).size(), 2u);
}

// A sofa request still waiting (busy, no place anywhere yet): the dancer stands where it is.
TEST_F(RoomKeys, ArrowWithNoFurniturePlaceStandsWhereItIs)
{
    fx->room->houseRoom = 1;
    fx->room->houseByteB = 1;
    EnterAt();
    CRoomAvatar* actor = room->GetLocalActor();
    actor->m_bModelHold = 1;
    own->m_room.furniturePlace = 255;
    Down(kDown);
    Frame();
    EXPECT_EQ(actor->m_bModelHold, 0);
    EXPECT_EQ(CountSent(4125), 1u);
    EXPECT_EQ(actor->m_vPos.x, 10.0f);
    EXPECT_EQ(actor->m_vPos.z, 20.0f);
}

// F4: an onlooker is told he cannot; the letter goes out at once; the mirror asks first and its
// Yes sends the mask of the seated playing seats; another item opens the cheer dialog while the
// slot is usable.
TEST_F(RoomKeys, F4UsesTheRoomItem)
{
    Other(2, "ann");
    Other(5, "bea");
    own->m_room.roomItemId = 100956;
    own->m_room.roomItemCount = 1;
    EnterAt();
    Up(62);
    CMsg letter(3044);
    letter.WriteString("me").Write(int32_t(100956));
    EXPECT_EQ(Taken(3044), (std::vector<Bytes>{Bytes(letter.GetBody(), letter.GetBody() + letter.GetBodySize())}));

    own->m_room.roomItemId = 101198;
    Up(62);
    EXPECT_EQ(fx->NoticeKind(), 6);
    EXPECT_EQ(fx->NoticeText(), "您确定要对所有玩家使用该道具么？");
    EXPECT_TRUE(Taken(3044).empty());
    fx->Click("Dialog-Yes");
    CMsg mirror(3044);
    mirror.WriteString("me").Write(int32_t(101198)).Write(int32_t(0x25));
    EXPECT_EQ(Taken(3044), (std::vector<Bytes>{Bytes(mirror.GetBody(), mirror.GetBody() + mirror.GetBodySize())}));
    room->OnMirrorForAllAnswer(4);
    EXPECT_TRUE(Taken(3044).empty());

    own->m_room.roomItemId = 100928;
    room->RefreshRoomItemSlot();
    ASSERT_TRUE(room->IsRoomItemUsable());
    Up(62);
    EXPECT_NE(room->GetDialog(RDLG_CHEER), nullptr);
    // Nothing while a dialog is open.
    own->m_room.roomItemId = 100956;
    Up(62);
    EXPECT_TRUE(Taken(3044).empty());
}

TEST_F(RoomKeys, OnlookerCannotUseTheRoomItem)
{
    fx->room->localSeat = 9;
    Seat(9, own);
    own->m_room.roomItemId = 100956;
    Enter();
    from = net->m_sent.size();
    Up(62);
    EXPECT_EQ(fx->NoticeKind(), 1);
    EXPECT_EQ(fx->NoticeText(), "对不起，旁观玩家无法使用该道具~");
    EXPECT_TRUE(Taken(3044).empty());
}

// In the chat box the arrows walk nobody (the chat takes them for its typed lines).
TEST_F(RoomKeys, ChatBoxTakesTheArrows)
{
    EnterAt();
    auto* edit = dynamic_cast<Ctl2D::CCtlEdit*>(fx->ui->FindCtl("ChatEdit"));
    ASSERT_NE(edit, nullptr);
    edit->TakeFocus();
    Down(kLeft);
    EXPECT_EQ(room->GetWantedDirection(), -1);
    Frame();
    EXPECT_TRUE(Taken(4033).empty());
}

} // namespace roomkeystest
