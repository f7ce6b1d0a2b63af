// The head-up display drawn by OpenGL and read back: three boards under the white overlay of
// the bar's start (added to the board), a row of four keys with two just typed, and the judge bar
// with the ball at the bar's start and the light stretched to 1.75 of its width.
#include <gtest/gtest.h>

#include <vector>

#include "2DControl/batch/2DBatch.h"
#include "platform/gfx/Device.h"
#include "state/vz/mode/VZHudImages.h"
#include "support/render/GfxTestDevice.h"
#include "support/render/NearColour.h"
#include "support/render/PixelDisplay.h"
#include "system/render/RenderSysD3D.h"
#include "support/vz/VZHudEnv.h"

namespace vz_hud_pixel_test {

using testsupport::NearColour;
using testsupport::VZHudPictureColour;

uint32_t Added(uint32_t a, uint32_t b)
{
    uint32_t out = 0;
    for (int shift : {0, 8, 16})
        out |= std::min<uint32_t>(((a >> shift) & 0xFF) + ((b >> shift) & 0xFF), 0xFF) << shift;
    return out;
}

TEST(VZHudPixels, BoardsTypedRowBallAndLightAtTheStartOfTheBar)
{
    testsupport::CVZHudEnv env;
    if (!env.Start(plat::gfx::BackendKind::OpenGL))
        QEL_NO_DISPLAY();
    CVZHud hud;
    VZStep row = testsupport::StepOf("2468", env.clock->now - 1000);
    row.matched = 1;
    VZStep typed = testsupport::StepOf("24");
    typed.times[0] = typed.times[1] = env.clock->now; // press frame 0
    hud.SetRows({row}, typed);

    env.ui.rs->BeginScene();
    env.ui.rs->Clear(3, 0xFF000000, 1.0f, 0);
    env.ui.Begin2D();
    hud.DrawRows(0.0f, 3, 0);
    hud.DrawJudgeBar(0.0f);
    hud.EndDraw();
    env.ui.batch->Flush();
    env.ui.rs->EndScene();
    const std::vector<uint32_t> img = testsupport::ReadTarget(env.ui.device);
    ASSERT_EQ(img.size(), 800u * 600u);
    auto at = [&](int x, int y) { return img[size_t(y) * 800 + size_t(x)] & 0xFFFFFFu; };

    // Boards 0..2: the base with the white overlay added (full alpha at the pulse peak).
    const uint32_t board = Added(VZHudPictureColour(VZIMG_BOARD_NORMAL), VZHudPictureColour(VZIMG_BOARD_LIGHT));
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(NearColour(at(300, 410 + 52 * i), board)) << i << std::hex << " " << at(300, 410 + 52 * i);
        EXPECT_TRUE(NearColour(at(700, 410 + 52 * i), board)) << i;
    }
    EXPECT_TRUE(NearColour(at(245, 400), VZHudPictureColour(VZIMG_BOARD_LIGHT))) << "the overlay starts 3 left";
    // Keys at 387 - 17 x 4 = 319, 34 apart: two pressing, two waiting.
    const uint32_t pressing = VZHudPictureColour(VZIMG_PUSH), waiting = VZHudPictureColour(VZIMG_NORMAL);
    const int keyX[] = {319, 353, 387, 421};
    for (int k = 0; k < 4; ++k)
        EXPECT_TRUE(NearColour(at(keyX[k] + 3, 376), k < 2 ? pressing : waiting)) << k << std::hex << " " << at(keyX[k] + 3, 376);
    EXPECT_TRUE(NearColour(at(351, 376), board)) << "the gap between keys";
    // The judge bar, the light 1.75 wide about its centre (427..511), the ball at 493.
    EXPECT_TRUE(NearColour(at(400, 360), VZHudPictureColour(VZIMG_JUDGE_BAR)));
    EXPECT_TRUE(NearColour(at(430, 368), VZHudPictureColour(VZIMG_JUDGE_LIGHT)));
    EXPECT_TRUE(NearColour(at(490, 368), VZHudPictureColour(VZIMG_JUDGE_LIGHT)));
    EXPECT_TRUE(NearColour(at(500, 360), VZHudPictureColour(VZIMG_JUDGE_BALL)));
    EXPECT_TRUE(NearColour(at(520, 360), VZHudPictureColour(VZIMG_JUDGE_BAR)));
    EXPECT_TRUE(NearColour(at(380, 360), 0)) << "nothing left of the bar";
}

} // namespace vz_hud_pixel_test
