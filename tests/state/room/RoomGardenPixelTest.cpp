// The garden of a house room drawn on OpenGL as the client draws a room frame: in house scene 40
// of the starter set the first pot holds a sprout (green) and, after the owner's watering answer
// 13044, its indicator shows the water picture (blue) over it; the second pot stays an empty pot,
// and a press on it through the screen picks it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "data/player/PlayerInfoMgr.h"
#include "data/room/CohabitRoomSession.h"
#include "data/room/GardenData.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "system/input/InputEvent.h"
#include "ui/QelUIMgr.h"
#include "state/DancerPixels.h"
#include "state/room/StateRoom.h"
#include "support/LoginFixture.h"
#include "support/render/NearColour.h"
#include "support/render/ScenePixels.h"
#include "support/starter/HouseStarter.h"
#include "system/stage/HousePots.h"
#include "system/stage/StageScene.h"

namespace roomgardenpixeltest {

class RoomGardenPixels : public testsupport::DancerPixels {
protected:
    // Pixels of a hue within `radius` of a world point's screen spot. The pots and plants are
    // lit (darker than their pictures), the indicators are not.
    template <class Hue>
    int Near(const std::vector<uint32_t>& px, const plat::math::Vector3& at, Hue hue, int radius = 20) const
    {
        const plat::math::Vector3 spot = testsupport::ScreenSpot(*m_h.cameras, at.x, at.y, at.z);
        int n = 0;
        for (int y = int(spot.y) - radius; y <= int(spot.y) + radius; ++y)
            for (int x = int(spot.x) - radius; x <= int(spot.x) + radius; ++x)
                if (x >= 0 && x < 800 && y >= 0 && y < 600) {
                    const uint32_t c = px[size_t(y) * 800 + size_t(x)];
                    n += hue(int(c >> 16 & 255), int(c >> 8 & 255), int(c & 255)) ? 1 : 0;
                }
        return n;
    }
    static bool Green(int r, int g, int b) { return g > r + 40 && g > b + 40; }
    static bool Brown(int r, int g, int b) { return r > g + 20 && g > b + 10; }
    static bool Blue(int r, int g, int b) { return b > r + 120 && b > g + 60; }
    CCohabitRoomSession m_house;
    CGardenData m_garden;
};

TEST_F(RoomGardenPixels, PlantedPotAndItsWaterIndicator)
{
    m_fx->players->AddOrUpdatePlayer(Player("me", 1), true, true);
    CRoomSession& room = *m_fx->room;
    room.localSeat = room.hostSeat = 0;
    room.seatStates[0] = 1;
    room.seatPlayers[0] = m_fx->players->GetOwnInfo();
    room.houseRoom = 1;
    room.gameMode = 0; // a house room plays no free mode (the session's own default), whose panel would stand here
    room.roomNumber = 0; // the players' records carry room 0, as the session stamps them
    room.houseByteB = 2;
    room.houseId = m_house.houseId = 7;
    room.localPlayerId = m_house.ownerId = 5; // the owner sees the indicators
    m_house.potStyle = 0;
    m_house.pots[0]->kind = 3; // an apple tree's sprout in the first pot
    m_house.pots[0]->stage = 1;
    auto* state = new CStateRoom;
    m_fx->Enter(state);
    Steps(*state, 2);
    ASSERT_NE(state->GetStage(), nullptr);
    ASSERT_EQ(state->GetStage()->GetSceneNumber(), 40);
    for (int list = 0; list < 6; ++list)
        EXPECT_EQ(state->GetStage()->plantIcons[list].size(), 3u) << "the starter set's indicator pictures, list " << list;

    // The owner waters pot 1: result 0, pot 1, care kind 4, gained 1, total 51, own flag 1.
    CMsg care(13044);
    care.Write(int32_t(0)).Write(uint8_t(1)).Write(uint8_t(4)).Write(int32_t(1)).Write(int32_t(51));
    care.Write(uint8_t(1)).Write(uint8_t(0)).Write(uint8_t(0)).Write(uint8_t(0));
    care.Clear();
    state->OnNetMsg(&care);
    Steps(*state, 2);
    const std::vector<uint32_t> px = Frame(*state);
    ASSERT_EQ(px.size(), 800u * 600u);

    const plat::math::Vector3 pot1 = housepots::kPots40[0], pot2 = housepots::kPots40[1];
    const plat::math::Vector3 box1(pot1.x, testsupport::kHousePotHalf, pot1.z);
    const plat::math::Vector3 box2(pot2.x, testsupport::kHousePotHalf, pot2.z);
    const plat::math::Vector3 spot = testsupport::ScreenSpot(*m_h.cameras, box1.x, box1.y, box1.z);
    ASSERT_TRUE(spot.x > 0 && spot.x < 800 && spot.y > 0 && spot.y < 600) << spot.x << "," << spot.y;
    EXPECT_GT(Near(px, box1, Green), 100) << "the sprout";
    EXPECT_EQ(Near(px, box1, Brown), 0);
    EXPECT_GT(Near(px, box2, Brown), 100) << "the empty pot";
    EXPECT_EQ(Near(px, box2, Green), 0);
    // The indicator hangs over the sprout (35 up, 14 to the front) with the water picture.
    const plat::math::Vector3 sign(pot1.x + 2, 35, pot1.z - 14);
    EXPECT_GT(Near(px, sign, Blue, 10), 50) << "the water picture";
    EXPECT_EQ(Near(px, plat::math::Vector3(pot2.x, 30, pot2.z - 14), Blue, 10), 0);

    // A press on the second pot's box where the screen shows it, in the gap between two rows of
    // the starter layout's cells (a label under the mouse takes the press), picks pot 2.
    const plat::math::Vector3 at = testsupport::ScreenSpot(*m_h.cameras, box2.x, box2.y, box2.z);
    ASSERT_LT(std::abs(at.y - 397.0f), 12.0f);
    // The pointer over the second pot marks it in the scene; off the pots, nothing is marked.
    SInputEvent move;
    move.nType = INPUT_MOUSE_MOVE;
    move.nData = SInputEvent::PackPos(int(at.x), 397);
    m_fx->ui->OnInput(move);
    EXPECT_EQ(state->GetStage()->selectedPot, 1);
    move.nData = SInputEvent::PackPos(int(at.x), 590);
    m_fx->ui->OnInput(move);
    EXPECT_EQ(state->GetStage()->selectedPot, -1);
    SInputEvent press;
    press.nType = INPUT_LBUTTON_DOWN;
    press.nData = SInputEvent::PackPos(int(at.x), 397);
    m_fx->ui->OnInput(press);
    EXPECT_EQ(state->GetSelectedPot(), 2);
}

} // namespace roomgardenpixeltest
