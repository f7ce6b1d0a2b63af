// The day report from the starter set, drawn by the UI manager on OpenGL and read back after an
// answer of three days: the record chart shows its three right-most dots at their heights and
// the two segments joining them; the four days before stay empty.
#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <utility>
#include <vector>

#include "dialog/StarterDialogPixels.h"
#include "dialog/superstar/SuperStarDailyGradeDlg.h"
#include "net/Msg.h"
#include "support/render/NearColour.h"
#include "support/starter/SuperStarReportsStarter.h"

namespace agency_reports_pixel_test {

using namespace testsupport;

// True when a pixel within two of (x, y) is near the colour (a rotated line's edge rounds).
bool NearAround(const ScreenPixels& px, int x, int y, uint32_t colour)
{
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            if (NearColour(PixelAt(px, x + dx, y + dy), colour, 16))
                return true;
    return false;
}

// True when a pixel of the rectangle is near the colour.
bool AnyIn(const ScreenPixels& px, int left, int top, int right, int bottom, uint32_t colour)
{
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (NearColour(PixelAt(px, x, y), colour, 12))
                return true;
    return false;
}

std::time_t MarchThird()
{
    std::tm t{};
    t.tm_year = 2026 - 1900;
    t.tm_mon = 2;
    t.tm_mday = 3;
    t.tm_hour = 12;
    t.tm_isdst = -1;
    return std::mktime(&t);
}

TEST(AgencyReportsPixels, ARecordChartOfThreeDaysWithItsSegments)
{
    CSuperStarDailyGradeDlg::SetClock(&MarchThird);
    DrawStarterDialog(
        "SuperStarDialog\\DailyGradeDlg\\", [](CPlayerInfoMgr&) {}, [] { return new CSuperStarDailyGradeDlg; },
        [](CDlgBase& dlg) {
            // Records: yesterday 300,000, then 10,000, then 700,000 (a scale step of 20万).
            std::vector<uint8_t> body = {3, 0, 0, 0};
            const uint32_t records[3] = {300000, 10000, 700000};
            for (uint32_t r : records) {
                for (uint32_t v : {80u, 100u, r, r, 0u, 0u})
                    for (int i = 0; i < 4; ++i)
                        body.push_back(uint8_t(v >> (8 * i)));
                body.insert(body.end(), {0, 0});
            }
            CMsg msg(CSuperStarDailyGradeDlg::kMsgDaysAck, body.data(), body.size());
            dlg.OnNetMsg(&msg);
            dlg.Run();
        },
        [](const ScreenPixels& px) {
            // The axis is 242 below the chart's top, day k at 66 + 51 k; a value v stands
            // v x 44 / 20 above it.
            const int left = kDailyGradeX + kChartX + 66, axis = kDailyGradeY + kChartY + 242;
            const int x[3] = {left + 5 * 51, left + 6 * 51, left + 7 * 51};
            const int y[3] = {axis - 154, axis - 2, axis - 66};
            for (int i = 0; i < 3; ++i)
                EXPECT_TRUE(NearAround(px, x[i], y[i], kDotColour)) << i << " " << std::hex << PixelAt(px, x[i], y[i]);
            for (int s = 0; s < 2; ++s) {
                const int mx = (x[s] + x[s + 1]) / 2, my = (y[s] + y[s + 1]) / 2;
                EXPECT_TRUE(NearAround(px, mx, my, kLineColour)) << s << " " << std::hex << PixelAt(px, mx, my);
            }
            // The first four days have no dot: the chart's panel shows on the axis.
            for (int k = 1; k <= 4; ++k)
                EXPECT_FALSE(NearAround(px, left + k * 51, axis, kDotColour)) << k;
            EXPECT_TRUE(NearColour(PixelAt(px, left + 2 * 51, axis - 100), kChartPanelColour, 12))
                << std::hex << PixelAt(px, left + 2 * 51, axis - 100);
            // The calendar of March 2026 (the 1st a Sunday): the 1st carries grade 2 (10,000 at
            // 80%), the 2nd, yesterday, grade 3 (300,000 at 80%); today none. Each day's grade
            // cell is 20 wide beside its number's, the rows 40 high from the list's top + 2.
            const int listX = kDailyGradeX + 460 + 5, listY = kDailyGradeY + 70 + 52 + 2;
            auto grade = [&](int k) { return std::make_pair(listX + (2 * k + 1) * 20, listY); };
            EXPECT_TRUE(AnyIn(px, grade(0).first, grade(0).second, grade(0).first + 20, grade(0).second + 40, GradeColour(2)));
            EXPECT_TRUE(AnyIn(px, grade(1).first, grade(1).second, grade(1).first + 20, grade(1).second + 40, GradeColour(3)));
            for (int g = 1; g <= 8; ++g)
                EXPECT_FALSE(AnyIn(px, grade(2).first, grade(2).second, grade(2).first + 20, grade(2).second + 40, GradeColour(g))) << g;
        },
        "/tmp/agency_day_report.png");
    CSuperStarDailyGradeDlg::SetClock(nullptr);
}

} // namespace agency_reports_pixel_test
