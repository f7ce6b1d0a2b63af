// The shop's loading picture, drawn by OpenGL on the test display as the shop is built and read
// back: the small picture that the random number names sits in the bottom right corner.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/gfx/Device.h"
#include "state/StateServices.h"
#include "state/shop/StateShop.h"
#include "support/TempCwd.h"
#include "support/render/GfxTestDevice.h"
#include "support/render/PixelDisplay.h"
#include "support/render/TestRenderSystem.h"
#include "support/starter/RoomStarter.h"
#include "support/starter/StarterData.h"
#include "system/base/RuntimeRand.h"
#include "system/files/ArcFile.h"
#include "system/files/Package.h"
#include "system/render/RenderSysD3D.h"
#include "system/render/StateRenderHooks.h"

namespace shoppixeltest {

// Compares the three low colour bytes, each within 6 steps, and ignores the top byte: 0x80 against
// 0x86 passes, 0x87 fails.
bool Near(uint32_t got, uint32_t want)
{
    for (int shift : {0, 8, 16})
        if (std::abs(int((got >> shift) & 0xFF) - int((want >> shift) & 0xFF)) > 6)
            return false;
    return true;
}

class ShopLoadingPixels : public ::testing::Test {
protected:
    void SetUp() override
    {
        rs = testsupport::StartTestRenderSystem(plat::gfx::BackendKind::OpenGL, m_driver);
        if (!rs)
            QEL_NO_DISPLAY();
        ASSERT_TRUE(testsupport::WriteStarterData(cwd.Path()));
        CArcFile::StartArc("Datas");
        SaveStartDirectory();
        // The services keep a plain pointer to this fixture's member, so it has to be in place
        // before a shop is built and cleared again in TearDown.
        GetStateServices().render = &m_hooks;
    }
    // GoogleTest runs this even when SetUp stopped early, so rs can still be null here.
    void TearDown() override
    {
        GetStateServices().render = nullptr;
        CArcFile::StopArc();
        ResetCurrentPackage();
        testsupport::StopTestRenderSystem(rs);
        m_driver.Restore();
    }

    CTempCwd cwd;
    testsupport::CDisplayDriverChoice m_driver;
    std::unique_ptr<CRenderSysD3D> rs;
    CStateRenderHooks m_hooks;
};

TEST_F(ShopLoadingPixels, LoadingPictureBottomRight)
{
    for (uint32_t seed : {3u, 99u}) {
        RuntimeSrand(seed);
        // A second generator with the same seed foretells the shop's pick, 1 to 4; this holds only
        // while the shop's choice comes from the first draw after RuntimeSrand.
        const int n = CRuntimeRand(seed).Next() % 4 + 1;
        // Construction alone must draw the picture, as no MainStep runs before the read-back. The
        // shop dies at the end of each pass, while the render hooks are still set.
        std::unique_ptr<CStateShop> shop(new CStateShop);
        ASSERT_EQ(shop->GetLoadingPictures().size(), 1u);
        ASSERT_NE(shop->GetLoadingPictures()[0], 0u);
        const std::vector<uint32_t> img = testsupport::ReadTarget(rs->GetDevice());
        ASSERT_EQ(img.size(), 800u * 600u);
        const uint32_t colour = testsupport::RoomLoadingColour(n);
        const int left = 800 - int(testsupport::kRoomLoadingWidth), top = 600 - int(testsupport::kRoomLoadingHeight);
        // Pixels lie row by row, 800 to a row; this one is well inside the picture.
        EXPECT_TRUE(Near(img[size_t(top + 50) * 800 + size_t(left + 100)], colour)) << n;
        EXPECT_TRUE(Near(img[size_t(597) * 800 + 797], colour)) << n;
        // Three pixels left of the picture's edge its colour must be gone, which catches a picture
        // drawn too wide or too far left.
        EXPECT_FALSE(Near(img[size_t(top + 50) * 800 + size_t(left - 3)], colour)) << n;
    }
}

} // namespace shoppixeltest
