// The carnival hub from the starter set, drawn by the UI manager on OpenGL and read back: on page
// 1 of the strip its four entry buttons show entries 2 to 5 in their own colours.
#include <gtest/gtest.h>

#include "dialog/StarterDialogPixels.h"
#include "dialog/angel/CarnieDlg.h"
#include "support/render/NearColour.h"
#include "support/starter/PlayZoneStarter.h"

namespace carnie_pixel_test {

TEST(CarnieDlgPixels, PageOneShowsEntriesTwoToFive)
{
    using namespace testsupport;
    DrawStarterDialog(
        "angel\\", [](CPlayerInfoMgr&) {}, [] { return new CCarnieDlg; },
        [](CDlgBase& dlg) {
            auto& hub = static_cast<CCarnieDlg&>(dlg);
            hub.OnScroll(nullptr, 1);
            ASSERT_EQ(hub.GetPage(), 1);
        },
        [](const ScreenPixels& px) {
            for (int button = 0; button < 4; ++button) {
                int x = 0, y = 0;
                PlayZoneStripButtonMiddle(button, x, y);
                const uint32_t at = PixelAt(px, x, y);
                EXPECT_TRUE(NearColour(at, PlayZoneStripColour(2 + button, 1), 8)) << button << " " << std::hex << at;
                EXPECT_FALSE(NearColour(at, PlayZoneStripColour(button, 1), 8)) << button;
            }
        },
        "/tmp/carnie_dialog.png");
}

} // namespace carnie_pixel_test
