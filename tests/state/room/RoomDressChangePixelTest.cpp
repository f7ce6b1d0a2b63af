// A seated dancer of the starter set before and after a dress change (3024), drawn on OpenGL as
// the client draws a room frame and read back: the guest in seat 1 stands in her default coat's
// colour, and after the message in the coat of preset outfit 3, in place.
#include <gtest/gtest.h>

#include <vector>

#include "avatar/RoomAvatar.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "state/DancerPixels.h"
#include "state/room/StateRoom.h"
#include "support/LoginFixture.h"
#include "support/render/ClientFrame.h"
#include "support/render/NearColour.h"
#include "support/render/ScenePixels.h"
#include "support/starter/StarterDancers.h"

namespace roomdresschangepixeltest {

constexpr uint8_t kMan = 1, kWoman = 0;
constexpr float kOwnX = -25.0f, kGuestX = 25.0f;
constexpr int32_t kWomanPresetCoat = 1455; // the coat of the women's preset outfit 3

class RoomDressChangePixels : public testsupport::DancerPixels {
protected:
    int CoatPixels(const std::vector<uint32_t>& px, uint32_t colour) const
    {
        return testsupport::CountNearSpot(px, *m_h.cameras, kGuestX, 63.0f, 0.0f, colour);
    }
    CPlayerInfo m_guest;
};

TEST_F(RoomDressChangePixels, GuestsNewCoatShowsInPlace)
{
    m_fx->players->AddOrUpdatePlayer(Player("me", kMan), true, true);
    m_guest = Player("ann", kWoman);
    CRoomSession& room = *m_fx->room;
    room.localSeat = room.hostSeat = 0;
    room.seatStates[0] = room.seatStates[1] = 1;
    room.seatPlayers[0] = m_fx->players->GetOwnInfo();
    room.seatPlayers[1] = &m_guest;
    auto* state = new CStateRoom;
    m_fx->Enter(state);
    for (auto [seat, x] : {std::pair{0, kOwnX}, {1, kGuestX}})
        if (CRoomAvatar* actor = state->GetSeatActor(seat))
            actor->SetPosition({x, 0, 0});
    Steps(*state, 3);
    const uint32_t plainCoat = testsupport::StarterPartColour(kWoman, 2);
    const uint32_t presetCoat = testsupport::StarterPresetCoatColour(3, kWoman);
    ASSERT_NE(plainCoat, presetCoat);
    const std::vector<uint32_t> before = Frame(*state);
    EXPECT_GT(CoatPixels(before, plainCoat), 100);
    EXPECT_EQ(CoatPixels(before, presetCoat), 0);

    CMsg dress(3024);
    dress.Write(uint8_t(1)).Write(uint8_t(0)).Write(uint8_t(0)).Write(int32_t(0)).Write(int32_t(0x7FFFFFFF));
    dress.Write(int32_t(0)).Write(int32_t(0)).Write(int32_t(6));
    for (int32_t id : {900007, 900008, kWomanPresetCoat, 900010, 900011, 900012})
        dress.Write(id);
    dress.Clear();
    state->OnNetMsg(&dress);
    Steps(*state, 1);
    const std::vector<uint32_t> after = Frame(*state);
    EXPECT_GT(CoatPixels(after, presetCoat), 100);
    EXPECT_EQ(CoatPixels(after, plainCoat), 0);
    ASSERT_NE(state->GetSeatActor(1), nullptr);
    EXPECT_NEAR(state->GetSeatActor(1)->m_vPos.x, kGuestX, 0.01f) << "re-dressed where it stood";
}

} // namespace roomdresschangepixeltest
