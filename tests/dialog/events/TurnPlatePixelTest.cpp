// The prize wheel from the starter set, drawn by the UI manager on OpenGL and read back once it
// has come to rest for prize 2. The plate picture runs from yellow at its top to blue at its
// bottom, so the yellow end shows where the plate's sector 0 pointed and how far it turned.
#include <gtest/gtest.h>

#include <cmath>

#include "2DControl/effects/EftCircumgyrate.h"
#include "dialog/StarterDialogPixels.h"
#include "dialog/events/TurnPlateDlg.h"
#include "support/FakeLocalTime.h"
#include "support/starter/EventDialogsLayout.h"
#include "system/InstanceMgr.h"
#include "ui/QelUIMgr.h"

namespace turn_plate_pixel_test {

// How yellow a pixel is: the plate's top colour has much red, its bottom colour little.
int Red(uint32_t argb) { return int((argb >> 16) & 0xFF); }

TEST(TurnPlatePixels, ThePlateRestsOnSectorTwo)
{
    using namespace testsupport;
    float restAngle = -1.0f;
    DrawStarterDialog(
        CTurnPlateDlg::kPicFolder, [](CPlayerInfoMgr&) {},
        [] {
            auto* plate = new CTurnPlateDlg;
            plate->SetResult(2);
            return plate;
        },
        [&](CDlgBase& dlg) {
            auto& plate = static_cast<CTurnPlateDlg&>(dlg);
            auto* clock = static_cast<CFakeLocalTime*>(CInstanceMgr::Get()->GetLocalTime());
            // Frames of 10 ms until the plate has stopped (1000 + 3000 + 3500 ms), then a few more.
            for (int frame = 0; frame < 1000 && !(plate.IsStopping() && !plate.IsSpinning()); ++frame) {
                clock->now += 10;
                dlg.Run();
                CQelUIMgr::Get()->Update();
            }
            ASSERT_TRUE(plate.IsStopping() && !plate.IsSpinning());
            for (int frame = 0; frame < 20; ++frame) {
                clock->now += 10;
                dlg.Run();
                CQelUIMgr::Get()->Update();
            }
            auto* cirwin = dynamic_cast<Ctl2D::CEftCircumgyrate*>(CQelUIMgr::Get()->FindEffect("Cirwin"));
            ASSERT_NE(cirwin, nullptr);
            EXPECT_TRUE(cirwin->IsAtRest());
            restAngle = cirwin->m_angle;
        },
        [](const ScreenPixels& px) {
            // Sample the six sector directions 70 pixels from the plate's centre, starting at
            // the top and going clockwise on the screen: the yellow end is two sectors on.
            const float cx = kTurnPlateX + kTurnPlateSide / 2.0f, cy = kTurnPlateY + kTurnPlateSide / 2.0f;
            int yellowest = -1, most = -1;
            for (int sector = 0; sector < 6; ++sector) {
                const float a = float(sector) * 1.0471976f;
                const int x = int(std::lround(cx + 70.0f * std::sin(a)));
                const int y = int(std::lround(cy - 70.0f * std::cos(a)));
                const int red = Red(PixelAt(px, x, y));
                if (red > most) {
                    most = red;
                    yellowest = sector;
                }
            }
            EXPECT_EQ(yellowest, 2);
            EXPECT_GT(most, 0xC0);
            // The top, where the plate's yellow end began, is now on the blue side.
            EXPECT_LT(Red(PixelAt(px, int(cx), int(cy - 70.0f))), 0x80);
        },
        "/tmp/turn_plate.png");
    EXPECT_NEAR(restAngle, CTurnPlateDlg::RestAngle(2), 1e-4);
}

} // namespace turn_plate_pixel_test
