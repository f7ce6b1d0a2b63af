// The clips the room starts on a seat's dancer over the starter set's clips, as the client runs
// a room frame: the greeting of a new baby (3062) and the idle after a re-dress (3024) take over
// from the clip that plays, cross-faded, and the dancer is drawn in its coat after each.
#include <gtest/gtest.h>

#include <vector>

#include "avatar/AvatarModel.h"
#include "avatar/RoomAvatar.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "state/DancerPixels.h"
#include "state/room/StateRoom.h"
#include "support/LoginFixture.h"
#include "support/render/ClientFrame.h"
#include "support/render/ScenePixels.h"
#include "support/starter/StarterDancers.h"
#include "system/motion/AnimController.h"

namespace roomclipspixeltest {

constexpr uint8_t kMan = 1, kWoman = 0;
constexpr float kOtherX = 25.0f;

class RoomClipsPixels : public testsupport::DancerPixels {
protected:
    // The local man in seat 0, a woman in seat 2 at x 25.
    CStateRoom* EnterWithAnn()
    {
        m_fx->players->AddOrUpdatePlayer(Player("me", kMan), true, true);
        m_other = Player("ann", kWoman);
        CRoomSession& room = *m_fx->room;
        room.localSeat = room.hostSeat = 0;
        room.seatStates[0] = room.seatStates[2] = 1;
        room.seatPlayers[0] = m_fx->players->GetOwnInfo();
        room.seatPlayers[2] = &m_other;
        auto* state = new CStateRoom;
        m_fx->Enter(state);
        if (CRoomAvatar* actor = state->GetSeatActor(2))
            actor->SetPosition({kOtherX, 0, 0});
        Run(*state, 3);
        return state;
    }
    void Run(CStateRoom& state, int frames)
    {
        for (int i = 0; i < frames; ++i) {
            m_fx->clock->now += 50;
            Steps(state, 1);
        }
    }
    static void Deliver(CStateRoom& state, CMsg m)
    {
        m.Clear();
        state.OnNetMsg(&m);
    }
    static bool CrossFades(CRoomAvatar* actor)
    {
        CAnimController* c = actor && actor->GetModel() ? actor->GetModel()->GetAnimController() : nullptr;
        return c && c->IsPlaying() && (c->GetFlags() & ANIM_BLENDING) != 0;
    }
    int CoatPixels(const std::vector<uint32_t>& px) const
    {
        return testsupport::CountNearSpot(px, *m_h.cameras, kOtherX, 63.0f, 0.0f, testsupport::StarterPartColour(kWoman, 2));
    }
    CPlayerInfo m_other;
};

TEST_F(RoomClipsPixels, GreetingAndRedressIdleCrossFade)
{
    CStateRoom* state = EnterWithAnn();
    CRoomAvatar* ann = state->GetSeatActor(2);
    ASSERT_NE(ann, nullptr);
    ASSERT_FALSE(CrossFades(ann));
    // A boy baby arrives: the dancer greets it.
    CMsg baby(3062);
    baby.Write(uint8_t(2)).Write(int32_t(9)).WriteString("bb");
    baby.Write(uint32_t(1100000)).Write(uint8_t(1)).Write(uint16_t(30)).Write(uint8_t(80)).Write(uint8_t(60));
    Deliver(*state, baby);
    EXPECT_TRUE(CrossFades(ann)) << "the greeting";
    Run(*state, 40);
    ASSERT_FALSE(CrossFades(ann));
    // The same dress again (3024, the default items): the new idle.
    CMsg dress(3024);
    dress.Write(uint8_t(2)).Write(uint8_t(0)).Write(uint8_t(0)).Write(int32_t(0)).Write(int32_t(0x7FFFFFFF));
    dress.Write(int32_t(0)).Write(int32_t(0)).Write(int32_t(0));
    Deliver(*state, dress);
    EXPECT_TRUE(CrossFades(ann)) << "the re-dress idle";
    Run(*state, 2);
    EXPECT_GT(CoatPixels(Frame(*state)), 100);
}

} // namespace roomclipspixeltest
