// The star academy from the starter set with its speed-up panel open over it, drawn by the UI
// manager on OpenGL and read back: with 59 minutes 59 seconds of the upgrade left the panel
// shows the five option pictures beside their captions on its own panel, the academy's window
// around it, and the list offers finishing at once for 600 M coins.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "2DControl/lists/CtlReportList.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/superstar/SuperStarCompany.h"
#include "data/superstar/SuperStarData.h"
#include "dialog/DlgControls.h"
#include "dialog/StarterDialogPixels.h"
#include "dialog/superstar/SpeedUpPanel.h"
#include "dialog/superstar/SuperStarAcademyDlg.h"
#include "platform/clock/TimeSource.h"
#include "state/superstar/StarAgencyTimers.h"
#include "support/render/NearColour.h"
#include "support/starter/SuperStarAcademyStarter.h"
#include "system/render/UIPicMgr.h"
#include "system/services/TimerTable.h"

namespace academy_pixel_test {

TEST(AcademyPixels, TheSpeedUpPanelOverTheAcademyAtAnHourLeft)
{
    using namespace testsupport;
    plat::clock::FakeTimeSource clock{1000};
    CTimerTable timers(&clock);
    staragency::CreateTimerGroups(timers);
    timers.SetCountdown(CSuperStarAcademyDlg::kGroupUpgrade, 3599);
    CSuperStarData data;
    CSuperStarCompany company;
    auto record = std::make_unique<CompanyRecord>();
    record->academyLevel = 1;
    record->level = 4;
    company.SetCompany(std::move(record));
    std::string cost;
    DrawStarterDialog(
        "SuperStarDialog\\AcademyDlg\\",
        [](CPlayerInfoMgr& players) {
            players.GetOwnInfo()->m_mCoins = 1500;
            ASSERT_TRUE(CUIPicMgr::Get()->LoadPics(CSpeedUpPanel::kFolder, 0));
        },
        [] { return new CSuperStarAcademyDlg; },
        [&cost](CDlgBase& dlg) {
            auto& academy = static_cast<CSuperStarAcademyDlg&>(dlg);
            // The upgrade counts down: its speed-up button opens the panel.
            ASSERT_TRUE(FindDlgCtl("UpgradeSpeedUp") && FindDlgCtl("UpgradeSpeedUp")->IsVisible());
            academy.OnUpgradeSpeedUp(0, nullptr, 0);
            dlg.Run();
            auto* list = dynamic_cast<Ctl2D::CCtlReportList*>(FindDlgCtl("SP:CostList"));
            ASSERT_NE(list, nullptr);
            list->GetItemText(0, 1, cost);
        },
        [](const ScreenPixels& px) {
            for (int i = 0; i < 5; ++i) {
                const int x = kSpeedUpX + kSpeedUpListX + CSpeedUpPanel::kPictureDx + 8;
                const int y = kSpeedUpY + kSpeedUpListY + i * kSpeedUpRowH + CSpeedUpPanel::kPictureDy + 8;
                EXPECT_TRUE(NearColour(PixelAt(px, x, y), SpeedUpWordColour(i), 12)) << i << " " << std::hex << PixelAt(px, x, y);
            }
            EXPECT_TRUE(NearColour(PixelAt(px, kSpeedUpX + kSpeedUpW - 10, kSpeedUpY + 170), kSpeedUpPanelColour, 12))
                << std::hex << PixelAt(px, kSpeedUpX + kSpeedUpW - 10, kSpeedUpY + 170);
            EXPECT_TRUE(NearColour(PixelAt(px, kAcademyX + 40, kAcademyY + kAcademyH - 12), kAcademyPanelColour, 12))
                << std::hex << PixelAt(px, kAcademyX + 40, kAcademyY + kAcademyH - 12);
        },
        "/tmp/academy_speed_up.png");
    EXPECT_EQ(cost, "600M币");
}

} // namespace academy_pixel_test
