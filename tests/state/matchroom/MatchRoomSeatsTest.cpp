// The match room's seats on the starter layout: every seat built once with its labels (name and
// level in the team colour, title, arrow), onlookers at their places, the seat messages through
// the router (3009, 3022, 3024, 3047, 3055, 4093) and the seat choice 3008 by its bytes.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "2DControl/CtlLabel.h"
#include "2DControl/CtlStatic.h"
#include "avatar/DressTable.h"
#include "avatar/RoomAvatar.h"
#include "MatchRoomFixture.h"
#include "state/room/RoomSeatTables.h"
#include "state/room/WalkRequest.h"
#include "system/scene/CameraMgr.h"
#include "system/scene/SceneMgr.h"

namespace matchroomseats_test {

using namespace matchroomtest;

// The scene and camera managers outlive the room, whose actors take their models out of the
// scene when they go.
struct SSceneHolder {
    CSceneMgr scene;
    CCameraMgr cameras;
};

class MatchRoomSeats : protected SSceneHolder, public MatchRoom {
protected:
    ~MatchRoomSeats() override { GetDressTable().Clear(); }
    CPlayerInfo* Player(int seat, const char* name, uint8_t team, uint8_t sex, uint16_t level)
    {
        CPlayerInfo* p = Seat(seat, name, team, sex);
        p->m_level = level;
        return p;
    }
    std::string Text(Ctl2D::CCtlLabel* label) const { return label ? label->GetText() : "<none>"; }
    // As the router hands a message on: the room session reads it first, then the state.
    void Route(const CMsg& m)
    {
        CMsg copy = m;
        copy.Clear();
        const bool allowed = fx.room->OnNetMsg(&copy);
        copy.Clear();
        if (allowed)
            state->OnNetMsg(&copy);
    }
};

TEST_F(MatchRoomSeats, EverySeatIsBuiltWithItsLabels)
{
    Player(0, "me", 1, 1, 196);
    Player(1, "ann", 0, 0, 0xFFFF)->m_room.title = 20;
    Player(8, "bob", 2, 1, 195)->m_room.title = 255;
    Enter(0);
    ASSERT_NE(state->GetSeatActor(0), nullptr);
    ASSERT_NE(state->GetSeatActor(1), nullptr);
    ASSERT_NE(state->GetSeatActor(8), nullptr);
    EXPECT_EQ(state->GetSeatActor(2), nullptr);
    EXPECT_EQ(state->GetOwnActor(), state->GetSeatActor(0));
    const SMatchOverhead& me = state->GetOverhead(0);
    EXPECT_EQ(Text(me.name), "me");
    EXPECT_EQ(Text(me.level), "LV: S1");
    EXPECT_EQ(me.level->GetTextColor(), roomseats::TeamColour(1));
    EXPECT_TRUE(me.container->IsVisible());
    EXPECT_TRUE(me.arrow->IsVisible()) << "the own seat's arrow";
    const SMatchOverhead& ann = state->GetOverhead(1);
    EXPECT_EQ(Text(ann.level), "???");
    EXPECT_EQ(Text(ann.title), "不显示");
    EXPECT_EQ(ann.title->GetTextColor(), 0xffffc871u);
    EXPECT_FALSE(ann.arrow->IsVisible());
    const SMatchOverhead& bob = state->GetOverhead(8);
    EXPECT_EQ(Text(bob.level), "LV: 195");
    EXPECT_EQ(Text(bob.title), "");
    EXPECT_FALSE(state->GetOverhead(2).container->IsVisible());
    // The onlooker stands at its seat's place; the speech bubble follows the player's sex.
    const CRoomAvatar* onlooker = state->GetSeatActor(8);
    EXPECT_FLOAT_EQ(onlooker->m_vPos.x, -70);
    EXPECT_FLOAT_EQ(onlooker->m_vPos.z, 202);
    EXPECT_NE(state->GetSeatActor(0)->GetChatInput(), nullptr);
    EXPECT_EQ(onlooker->GetChatInput(), nullptr);
    // The stage scene 52 and the room's camera.
    ASSERT_NE(state->GetStage(), nullptr);
    EXPECT_EQ(cameras.GetActiveCamera(), state->GetCamera());
    EXPECT_EQ(Label("AvatarName1"), "ann");
}

TEST_F(MatchRoomSeats, SeatMoveFromTwoToEight)
{
    Player(0, "me", 0, 1, 10);
    Player(2, "ann", 0, 0, 10);
    Enter(0);
    ASSERT_NE(state->GetSeatActor(2), nullptr);
    CMsg move(3022); // seats, host seat, room style
    move.Write(uint8_t(2)).Write(uint8_t(8)).Write(uint8_t(0)).Write(uint8_t(0));
    Route(move);
    EXPECT_EQ(state->GetSeatActor(2), nullptr);
    ASSERT_NE(state->GetSeatActor(8), nullptr);
    EXPECT_FLOAT_EQ(state->GetSeatActor(8)->m_vPos.x, -70);
    EXPECT_FLOAT_EQ(state->GetSeatActor(8)->m_vPos.z, 202);
    EXPECT_FALSE(Shown("AvatarName2")) << "seat 2 shows no name plate";
    EXPECT_TRUE(Shown("AvatarName0"));
    // A seat past the room's changes nothing.
    CMsg bad(3022);
    bad.Write(uint8_t(8)).Write(uint8_t(16)).Write(uint8_t(0)).Write(uint8_t(0));
    Route(bad);
    EXPECT_NE(state->GetSeatActor(8), nullptr);
}

// A seat's stored walking state goes on wherever the seat is placed: when the room is built, when
// a player enters (3004), after the seats changed (3014) and after a seat move (3022).
TEST_F(MatchRoomSeats, AStoredWalkGoesOnWhereverTheSeatIsPlaced)
{
    auto walking = [](CPlayerInfo* p, uint8_t direction) {
        p->m_room.seat.walking = walkrequest::kWalking;
        p->m_room.seat.walkDirection = direction;
        p->m_room.seat.x = 40;
    };
    auto toState = [this](CMsg m) {
        m.Clear();
        state->OnNetMsg(&m);
    };
    auto expectWalking = [this](int seat, uint8_t direction, const char* when) {
        const CRoomAvatar* actor = state->GetSeatActor(seat);
        ASSERT_NE(actor, nullptr) << when;
        EXPECT_TRUE(actor->m_bWalking) << when;
        EXPECT_EQ(actor->m_nDirection, direction) << when;
    };
    Player(0, "me", 0, 1, 10);
    CPlayerInfo* ann = Player(1, "ann", 0, 0, 10);
    walking(ann, 3);
    Enter(0);
    expectWalking(1, 3, "built");
    // A player who stands is not set walking.
    EXPECT_FALSE(state->GetSeatActor(0)->m_bWalking);
    walking(Player(2, "bob", 0, 1, 10), 2);
    CMsg entered(3004);
    entered.Write(uint8_t(0)).Write(uint8_t(2));
    toState(entered);
    expectWalking(2, 2, "entered");
    walking(ann, 5);
    toState(CMsg(3014));
    expectWalking(1, 5, "seats changed");
    CMsg move(3022); // seats, host seat, room style
    move.Write(uint8_t(1)).Write(uint8_t(4)).Write(uint8_t(0)).Write(uint8_t(0));
    Route(move);
    EXPECT_EQ(state->GetSeatActor(1), nullptr);
    expectWalking(4, 5, "moved");
}

TEST_F(MatchRoomSeats, DoubleClickOnASeatAreaAsksForTheSeat)
{
    Player(0, "me", 0, 1, 10);
    Enter(0);
    net->m_sent.clear();
    state->OnSeatDoubleClick(0, fx.Ctl("AvatarCtl3"), 0);
    ASSERT_EQ(SentIds(), (std::vector<uint16_t>{3008}));
    EXPECT_EQ(Body(net->m_sent[0]), (Bytes{2}));
    state->OnSeatDoubleClick(0, fx.Ctl("leaveroom"), 0);
    EXPECT_EQ(net->m_sent.size(), 1u) << "no seat area sends nothing";
}

CMsg DressMessage(uint8_t seat, int32_t badge, const std::vector<int32_t>& items, int32_t count)
{
    CMsg m(3024);
    m.Write(seat).Write(uint8_t(0)).Write(uint8_t(0)).Write(int32_t(0)).Write(badge).Write(int32_t(0)).Write(int32_t(0));
    m.Write(count);
    for (int32_t id : items)
        m.Write(id);
    return m;
}

TEST_F(MatchRoomSeats, DressChangeFillsTheSlotsByCategory)
{
    GetDressTable().Get(30001).m_nPartCode = 12;
    GetDressTable().Get(30002).m_nPartCode = 151;
    GetDressTable().Get(30003).m_nPartCode = 157;
    Player(0, "me", 0, 1, 10);
    CPlayerInfo* ann = Player(1, "ann", 0, 0, 10);
    Enter(0);
    Route(DressMessage(1, 0x7FFFFFFF, {30001, 30002, 30003, 16569, 8448}, 5));
    EXPECT_EQ(ann->m_wornItems[12], 30001);
    EXPECT_EQ(ann->m_wornItems[1], 30002);
    EXPECT_EQ(ann->m_wornItems[7], 30003);
    EXPECT_EQ(ann->m_wornItems[0], 900007) << "an empty slot takes the default part";
    EXPECT_EQ(ann->m_itemFlags[7], 1) << "flag 8";
    EXPECT_EQ(ann->m_itemFlags[0], 0) << "flag 1 cleared by the hand costume";
    EXPECT_EQ(state->GetSeatActor(1)->m_byCostume[7], 1);
    // A count past the body, a seat past the room, an empty seat: nothing changes.
    Route(DressMessage(1, 0x7FFFFFFF, {30001}, 1000));
    Route(DressMessage(16, 0x7FFFFFFF, {30001}, 1));
    Route(DressMessage(3, 0x7FFFFFFF, {30001}, 1));
    EXPECT_EQ(ann->m_wornItems[1], 30002);
    // The effect card goes into the record.
    CMsg card(3055);
    card.Write(uint8_t(1)).Write(int32_t(101000));
    Route(card);
    EXPECT_EQ(ann->m_effectItem, 101000);
}

TEST_F(MatchRoomSeats, TitlesByNameAndTheOwnTitleAnswer)
{
    Player(0, "me", 0, 1, 10);
    Player(1, "ann", 0, 0, 10);
    Enter(0);
    CMsg other(3047);
    other << "ann";
    other.Write(uint8_t(120));
    Route(other);
    EXPECT_EQ(Text(state->GetOverhead(1).title), "不显示");
    EXPECT_EQ(state->GetOverhead(1).title->GetTextColor(), 0xffff7487u);
    CMsg nobody(3047);
    nobody << "an";
    nobody.Write(uint8_t(1));
    Route(nobody);
    EXPECT_EQ(Text(state->GetOverhead(1).title), "不显示") << "only an exact name";
    CMsg refused(4093);
    refused.Write(uint8_t(1)).Write(uint8_t(1));
    Route(refused);
    EXPECT_EQ(Text(state->GetOverhead(0).title), "");
    CMsg ack(4093);
    ack.Write(uint8_t(0)).Write(uint8_t(1));
    Route(ack);
    EXPECT_EQ(Text(state->GetOverhead(0).title), "新新人类");
}

TEST_F(MatchRoomSeats, APlayerWhoLeftLosesTheSeat)
{
    Player(0, "me", 0, 1, 10);
    Player(3, "ann", 0, 0, 10);
    Enter(0);
    ASSERT_NE(state->GetSeatActor(3), nullptr);
    fx.room->seatStates[3] = 3;
    CMsg states(3009); // the session has taken the seat states already
    state->OnNetMsg(&states);
    EXPECT_EQ(state->GetSeatActor(3), nullptr);
    EXPECT_FALSE(state->GetOverhead(3).container->IsVisible());
}

} // namespace matchroomseats_test
