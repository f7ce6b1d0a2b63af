// The after-results gift show of the second play style drawn on OpenGL as the client draws a
// frame and read back, over the starter set: the two dancers of the song stand in the show's
// line-up before its fixed camera; the local dancer has opened the two gifts it received (one
// red-envelope row each under it, the giver's name in the row) and the other dancer, who received
// nothing, has the crow over its head.
#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/CtlStatic.h"
#include "avatar/DancerVZ.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "note/chart/SongListMgr.h"
#include "note/chart/SongRecord.h"
#include "platform/input/NumLock.h"
#include "state/DancerPixels.h"
#include "state/StateServices.h"
#include "state/gameplay/GameplayRoomValues.h"
#include "state/gameplay/songend/GiftSceneControls.h"
#include "state/vz/play/StateGamePlayVZ.h"
#include "state/vz/stage/VZStageTables.h"
#include "support/FakeLocalTime.h"
#include "support/LoginFixture.h"
#include "support/render/ClientFrame.h"
#include "support/render/NearColour.h"
#include "support/render/ScenePixels.h"
#include "support/starter/GameplayPictures.h"
#include "support/starter/StarterDancers.h"
#include "support/starter/VZGameplayLayouts.h"
#include "VZPlayFixture.h"
#include "VZPlayPixels.h"

namespace vzgiftshowpixeltest {

using vzplaypixels::CQuietState;
using vzplaypixels::kMan;
using vzplaypixels::kWoman;
using vzplaypixels::OnScreen;
using vzplaypixels::PictureColour;

class VZGiftShowPixels : public vzplaypixels::VZPlayPixels {
protected:
    void SetUp() override
    {
        VZPlayPixels::SetUp();
        GameplayRoomValues().eventValue = 1; // the red envelopes
    }
};

TEST_F(VZGiftShowPixels, TwoOpenedRowsAndACrowOverTheLineUp)
{
    CQuietState* st = EnterReady();
    ASSERT_EQ(st->GetPlayPhase(), CStateGamePlay_VZ::PLAY_READY);
    ASSERT_EQ(st->GetDancerCount(), 2u);
    ASSERT_EQ(st->Screen().gifts.giftTheme, 1);
    // A fan among the onlookers gave P0 a big and a small envelope; P1 received nothing.
    st->m_vGifts = {gameplay::MakeGiftRecord(100966, "Fan", "P0", 2), gameplay::MakeGiftRecord(100965, "Fan", "P0", 1)};
    st->MatchGifts();
    ASSERT_TRUE(st->IsStageShow());
    // 3000 ms to the givers, 1300 ms to the flights, then a row every 1500 ms.
    for (int i = 0; i < 1000 && st->GetShowStep() != 3; ++i)
        Step(*st, 50);
    ASSERT_EQ(st->GetShowStep(), 3);
    ASSERT_EQ(st->GetGiftRow(), 2u);
    const std::vector<uint32_t> px = Frame(*st);
    ASSERT_EQ(px.size(), 800u * 600u);

    // The line-up: each dancer in its coat's colour at its place of the show's row of two.
    for (int i = 0; i < 2; ++i) {
        plat::math::Vector3 at;
        ASSERT_TRUE(vzstage::ShowPosition(2, i, at));
        const uint8_t sex = i == 0 ? kMan : kWoman;
        EXPECT_GT(testsupport::CountNearSpot(px, *m_h.cameras, at.x, 63.0f, at.z, testsupport::StarterPartColour(sex, 2)), 100)
            << "dancer " << i;
    }

    // The local dancer's two opened rows, row 1 above row 0 and over it: the opened envelopes
    // (big in row 0, small in row 1) in red, each row with the giver's name.
    const gameplay::SGiftScene own = gameplay::GiftSceneOf(st->Screen().gifts.gift[0]);
    ASSERT_TRUE(own.rowPicture[0][0] && own.rowPicture[1][1] && own.rowText[0] && own.rowText[1]);
    EXPECT_TRUE(own.rowPicture[0][0]->IsVisible());
    EXPECT_TRUE(own.rowPicture[1][1]->IsVisible());
    EXPECT_FALSE(own.rowPicture[0][1]->IsVisible());
    EXPECT_FALSE(own.rowPicture[2][0]->IsVisible() || own.rowPicture[2][1]->IsVisible()) << "two gifts, two rows";
    const uint32_t red = PictureColour("dahongbaoopen.an");
    ASSERT_EQ(red, PictureColour("xiaohongbaoopen.an"));
    const Ctl2D::SRectI row0 = OnScreen(own.rowPicture[0][0]), row1 = OnScreen(own.rowPicture[1][1]);
    ASSERT_LT(row1.top, row0.top);
    constexpr int kW = 60, kH = 80; // the opened envelope's picture
    const int band = row0.top - row1.top;
    EXPECT_GT(testsupport::CountNear(px, row1.left, row1.top, row1.left + kW, row0.top, red), kW * band * 9 / 10)
        << "row 1 above row 0";
    EXPECT_GT(testsupport::CountNear(px, row0.left, row1.top + kH, row0.left + kW, row0.top + kH, red),
              kW * band * 9 / 10)
        << "row 0 below row 1";
    for (int r = 0; r < 2; ++r) {
        EXPECT_EQ(own.rowText[r]->GetText(), "Fan");
        EXPECT_GT(testsupport::CountNearIn(px, own.rowText[r], own.rowText[r]->GetTextColor()), 5) << "row " << r;
    }

    // The crow over P1's head, none over P0's.
    const gameplay::SGiftScene other = gameplay::GiftSceneOf(st->Screen().gifts.gift[1]);
    ASSERT_NE(other.noGift, nullptr);
    ASSERT_TRUE(other.noGift->IsVisible());
    EXPECT_FALSE(own.noGift && own.noGift->IsVisible());
    const uint32_t crow = PictureColour("wuya.an");
    const Ctl2D::SRectI c = OnScreen(other.noGift);
    EXPECT_GT(testsupport::CountNear(px, c.left, c.top, c.left + 60, c.top + 60, crow, 8), 60 * 60 * 9 / 10);
    plat::math::Vector3 at;
    ASSERT_TRUE(vzstage::ShowPosition(2, 1, at));
    const plat::math::Vector3 head = testsupport::ScreenSpot(*m_h.cameras, at.x, testsupport::kStarterHeadHeight, at.z);
    EXPECT_LT(std::abs((c.left + c.right) / 2 - int(head.x)), 30) << "over P1";
    EXPECT_LT(c.top, int(head.y)) << "above the head";
    ASSERT_TRUE(vzstage::ShowPosition(2, 0, at));
    const plat::math::Vector3 ownHead = testsupport::ScreenSpot(*m_h.cameras, at.x, testsupport::kStarterHeadHeight, at.z);
    EXPECT_LT(testsupport::CountNear(px, int(ownHead.x) - 30, c.top, int(ownHead.x) + 30, c.top + 60, crow, 8), 100)
        << "no crow over P0";
}

} // namespace vzgiftshowpixeltest
