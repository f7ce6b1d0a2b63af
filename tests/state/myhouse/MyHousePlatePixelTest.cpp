// The own house's head name plate drawn on OpenGL as the client draws a house frame and read
// back: after the server's VIP level 3 (17009 {0, 3}) the plate shows the player's name (orange, above level 195)
// and the `Item2D_Pack\Vip3.an` badge in its colour; level 0 draws no level-3 badge. The test
// sets the plate into the free lower middle of the screen (under the welcome notice it would be
// hidden), since the drawing of its controls is what is checked here.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "2DControl/CtlLabel.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "net/Msg.h"
#include "state/DancerPixels.h"
#include "state/myhouse/StateMyHouse.h"
#include "support/LoginFixture.h"
#include "support/render/ClientFrame.h"
#include "support/starter/RoomLayout.h"
#include "system/render/UIPicMgr.h"

namespace myhouseplatepixeltest {

constexpr uint8_t kMan = 1;
constexpr uint16_t kOrangeNameLevel = 200;
constexpr uint32_t kOrangeName = 0xFFFF7600u;
// Three bold glyphs of 14 pixels light some dozens of pixels; an empty label none.
constexpr int kNamePixels = 20;
// The 24 x 24 badge fitted into its 32 x 32 view.
constexpr int kBadgePixels = 300;

class MyHousePlatePixels : public testsupport::DancerPixels {
protected:
    CStateMyHouse* EnterWithVipLevel(int32_t level)
    {
        // Above level 195 the name is drawn orange, which tells its glyphs from the white level
        // text beside it.
        CPlayerInfo own = Player("新舞者", kMan);
        own.m_level = kOrangeNameLevel;
        m_fx->players->AddOrUpdatePlayer(own, true, true);
        // The client's start loads the common folders (the VIP badges' Item2D_Pack\ among them).
        m_pics->PreloadCommonPics();
        auto* house = new CStateMyHouse;
        m_fx->Enter(house);
        Steps(*house, 2);
        CMsg vip(17009);
        const int32_t body[2] = {0, level};
        vip.WriteData(body, int(sizeof body));
        vip.Clear();
        house->OnNetMsg(&vip);
        Steps(*house, 2);
        return house;
    }
    std::vector<uint32_t> PlateFrame(CStateMyHouse& house)
    {
        const CStateMyHouse::SPlate& plate = house.GetPlate();
        plate.panel->m_x = 400.0f;
        plate.panel->m_y = 520.0f;
        return Frame(house);
    }
};

TEST_F(MyHousePlatePixels, ThePlateShowsTheNameAndTheVipBadge)
{
    CStateMyHouse* house = EnterWithVipLevel(3);
    const CStateMyHouse::SPlate& plate = house->GetPlate();
    ASSERT_TRUE(plate.panel && plate.name && plate.vip);
    ASSERT_TRUE(plate.panel->IsVisible());
    const std::vector<uint32_t> px = PlateFrame(*house);
    EXPECT_GT(testsupport::CountNearIn(px, plate.name, kOrangeName, 40), kNamePixels);
    EXPECT_GT(testsupport::CountNearIn(px, plate.vip, testsupport::RoomVipBadgeColour(3)), kBadgePixels);
}

TEST_F(MyHousePlatePixels, WithoutAVipLevelNoBadgeIsDrawn)
{
    CStateMyHouse* house = EnterWithVipLevel(0);
    const CStateMyHouse::SPlate& plate = house->GetPlate();
    ASSERT_TRUE(plate.panel && plate.vip);
    const std::vector<uint32_t> px = PlateFrame(*house);
    EXPECT_EQ(testsupport::CountNearIn(px, plate.vip, testsupport::RoomVipBadgeColour(3)), 0);
}

} // namespace myhouseplatepixeltest
