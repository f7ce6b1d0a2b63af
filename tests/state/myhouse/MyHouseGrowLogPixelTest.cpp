// The own house's garden log page drawn on OpenGL as the client draws a house frame and read
// back: the plant menu's log opened by its clicks, the server's two lines (a friend watered, a
// friend took fruit) show the watered tree's picture (green) on the first line and the raided
// one's (red) on the second.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "2DControl/CtlBase.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/GardenData.h"
#include "net/Msg.h"
#include "state/DancerPixels.h"
#include "state/lobby/LobbyUi.h"
#include "state/myhouse/StateMyHouse.h"
#include "support/LoginFixture.h"
#include "support/render/ClientFrame.h"

namespace myhousegrowlogpixeltest {

constexpr uint8_t kMan = 1;
// The starter's log pictures: 30 x 30, a good part of them in their first colour.
constexpr uint32_t kWatered = 0xFF40D040u;
constexpr uint32_t kRaided = 0xFFE04040u;
constexpr int kPicturePixels = 200;

class MyHouseGrowLogPixels : public testsupport::DancerPixels {
protected:
    CGardenData m_garden;
};

TEST_F(MyHouseGrowLogPixels, TheLogPageShowsBothPictures)
{
    m_garden.inMyHouse = 1;
    m_fx->players->AddOrUpdatePlayer(Player("新舞者", kMan), true, true);
    auto* house = new CStateMyHouse;
    m_fx->Enter(house);
    Steps(*house, 2);
    // The help window stands over the middle of the screen as the house opens.
    lobbyui::Show("Win_help", false);
    m_fx->Click("plant");
    m_fx->Click("plantLog");
    CMsg log(13093);
    log.Write(int32_t(2)).WriteString("amy").Write(uint8_t(18)).Write(uint8_t(0)).WriteString("12:30");
    log.WriteString("bob").Write(uint8_t(19)).Write(uint8_t(1)).WriteString("12:31");
    log.Clear();
    house->OnNetMsg(&log);
    Steps(*house, 2);
    Ctl2D::CCtlBase* first = m_fx->Ctl("Lab_GrowSysLogPicture_1");
    Ctl2D::CCtlBase* second = m_fx->Ctl("Lab_GrowSysLogPicture_2");
    ASSERT_TRUE(first && second);
    ASSERT_TRUE(first->IsVisible() && second->IsVisible());
    const std::vector<uint32_t> px = Frame(*house);
    EXPECT_GT(testsupport::CountNearIn(px, first, kWatered), kPicturePixels);
    EXPECT_EQ(testsupport::CountNearIn(px, first, kRaided), 0);
    EXPECT_GT(testsupport::CountNearIn(px, second, kRaided), kPicturePixels);
    EXPECT_EQ(testsupport::CountNearIn(px, second, kWatered), 0);
}

} // namespace myhousegrowlogpixeltest
