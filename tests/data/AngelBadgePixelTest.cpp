// The angel badges on screen (OpenGL, read back): the condition's badge effect (124), one
// coloured square drawn by the effect manager through the screen camera, at its three places;
// a rank's small badge in a picture control.
#include <gtest/gtest.h>

#include <vector>

#include "2DControl/CtlStatic.h"
#include "data/player/AngelBadgeMgr.h"
#include "data/player/AngelChallenge.h"
#include "state/gameplay/EffectPixelFixture.h"
#include "support/TempCwd.h"
#include "support/render/Ui2DHarness.h"
#include "support/starter/GameplayPictures.h"
#include "system/files/Package.h"
#include "system/render/UIPicMgr.h"
#include "system/options/GameOption.h"

namespace angelbadgepixel {

constexpr uint32_t kBadgeColour = 0x00FF80;

class AngelBadgePixels : public effectpixels::EffectPixelTest {
protected:
    void SetUp() override
    {
        EffectPixelTest::SetUp();
        Lit(124, kBadgeColour, true);
    }
};

// At z = 0 a unit is 0.8 pixels: x 430 is screen x 744, y 108, 50 and 20 are screen y 214, 260
// and 284; the square of scale 100 is 80 pixels wide.
TEST_F(AngelBadgePixels, EffectAtItsThreePlaces)
{
    if (!OnOpenGL())
        QEL_NO_DISPLAY();
    CGameOption options;
    options.SetPlayerEffect(true);
    struct SCase {
        int placement;
        int y;
    };
    for (const SCase& c : {SCase{0, 214}, SCase{1, 260}, SCase{2, 284}, SCase{7, 284}}) {
        SCOPED_TRACE(c.placement);
        {
            CAngelCondition condition;
            condition.PlayEffect(c.placement);
            const std::vector<uint32_t> img = Frame();
            ASSERT_EQ(img.size(), 800u * 600u);
            EXPECT_EQ(At(img, 744, c.y), kBadgeColour);
            EXPECT_EQ(At(img, 710, c.y), kBadgeColour);
            EXPECT_EQ(At(img, 744, c.y - 35), kBadgeColour);
            EXPECT_EQ(At(img, 744, c.y - 45), 0u) << "above the square";
            EXPECT_EQ(At(img, 690, c.y), 0u) << "left of the square";
            EXPECT_EQ(At(img, 400, 300), 0u);
        }
        // The condition's end stops its effect.
        EXPECT_EQ(At(Frame(), 744, c.y), 0u);
    }
}

} // namespace angelbadgepixel

namespace angelbadgepixel {

// The small badge of rank 3 in a picture control: frame 2 of `Angel_Badge_Small.an`, drawn where
// the control stands.
TEST(AngelSmallBadgePixels, RankThreeShowsItsFrame)
{
    testsupport::CUi2DHarness h;
    if (!h.Start(plat::gfx::BackendKind::OpenGL))
        QEL_NO_DISPLAY();
    auto* clock = new testsupport::CFakeLocalTime; // owned by the instance manager
    CInstanceMgr instance(nullptr, clock, nullptr);
    CTempCwd cwd;
    const testsupport::SGameplayPicture small{"AngelBadge\\", "Angel_Badge_Small.an", 24, 24, 16, 0xFF2040C0u};
    testsupport::WriteUIFiles(cwd.Path(), testsupport::PictureFolderFiles(
                                              {small, {"AngelBadge\\", "Angel_Badge_Big.an", 48, 48, 16, 0xFFF0C040u}}));
    CUIPicMgr pics;
    SetCurrentPackage(CUIPicMgr::kPackage);
    ASSERT_TRUE(pics.LoadPics("AngelBadge\\", 0));
    ResetCurrentPackage();
    Ctl2D::CCtlStatic root;
    const Ctl2D::SRectI screen{0, 0, 800, 600};
    root.Create(nullptr, &screen, nullptr, -1);
    auto* badge = new Ctl2D::CCtlStatic(); // the root owns it
    const Ctl2D::SRectI place{100, 100, 24, 24};
    badge->Create(nullptr, &place, &root, -1);
    CAngelBadgeMgr mgr;
    ASSERT_TRUE(mgr.ShowSmallBadge(3, badge));
    root.Update();
    h.DrawFrame(&root);
    const std::vector<uint32_t> img = testsupport::ReadTarget(h.device);
    ASSERT_EQ(img.size(), 800u * 600u);
    const uint32_t colour = testsupport::GameplayPictureColour(small, 2) & 0xFFFFFF;
    auto at = [&](int x, int y) { return img[size_t(y) * 800 + size_t(x)] & 0xFFFFFF; };
    EXPECT_EQ(at(112, 112), colour);
    EXPECT_EQ(at(101, 101), colour);
    EXPECT_EQ(at(122, 122), colour);
    EXPECT_EQ(at(98, 112), 0u);
    EXPECT_EQ(at(112, 126), 0u);
    EXPECT_NE(colour, testsupport::GameplayPictureColour(small, 0) & 0xFFFFFF) << "another frame than the first";
}

} // namespace angelbadgepixel
