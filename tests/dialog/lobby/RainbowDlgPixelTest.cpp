// The rainbow task dialog from the starter set, drawn by the UI manager on OpenGL and read back:
// at colour 3 the first four cups show in their colours, the other three not at all.
#include <gtest/gtest.h>

#include "data/player/PlayerInfoMgr.h"
#include "dialog/lobby/RainbowDlg.h"
#include "support/render/NearColour.h"
#include "dialog/StarterDialogPixels.h"
#include "support/starter/RainbowDlgLayout.h"

namespace rainbow_pixel_test {

TEST(RainbowDlgPixels, ColourThreeShowsTheFirstFourCups)
{
    using namespace testsupport;
    DrawStarterDialog(
        "RainbowDlg\\", [](CPlayerInfoMgr& players) { players.m_rainbowLevel = 3; }, [] { return new CRainbowDlg; },
        [](CDlgBase&) {},
        [](const ScreenPixels& px) {
            for (int cup = 0; cup < 7; ++cup) {
                const int x = kRainbowX + kRainbowCupX + cup * kRainbowCupStep + kRainbowCupSide / 2;
                const int y = kRainbowY + kRainbowCupY + kRainbowCupSide / 2;
                const uint32_t at = PixelAt(px, x, y);
                const uint32_t expected = cup <= 3 ? RainbowCupColour(cup) : kRainbowPanelColour;
                EXPECT_TRUE(NearColour(at, expected, 8)) << cup << " " << std::hex << at;
            }
        },
        "/tmp/rainbow_dialog.png");
}

} // namespace rainbow_pixel_test
