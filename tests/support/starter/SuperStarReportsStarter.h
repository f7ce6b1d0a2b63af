#pragma once
// Our own layouts of the agency's three report dialogs, captioned as a player reads them: the day
// report (`SuperStarDialog\DailyGradeDlg\DailyGradeDlg.xml`: four charts, the calendar, the grade
// standard), the rankings (`SuperStarDialog\RankDlg\RankDlg.xml`) and the customers
// (`SuperStarDialog\CustomerDlg\CustomerDlg.xml`); their pictures (the chart's `Dot.an` and
// `Line.an`, the calendar's `Date.an`, `DateMask.an` and grade pictures `1.an`..`8.an`, the empty
// seat `bg_wuren.an`) and the customer table `CustomerInfo.txt` with the waiting motion.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class ArchiveWriter;

namespace testsupport {

struct SFrontDoorPicture;

constexpr const char* kDailyGradeLayoutMember = "SuperStarDialog\\DailyGradeDlg\\DailyGradeDlg.xml";
constexpr const char* kRankLayoutMember = "SuperStarDialog\\RankDlg\\RankDlg.xml";
constexpr const char* kCustomerLayoutMember = "SuperStarDialog\\CustomerDlg\\CustomerDlg.xml";
// Where the windows stand on the 800 x 600 screen, and their charts and slots inside them.
constexpr int kDailyGradeX = 20, kDailyGradeY = 40, kDailyGradeW = 760, kDailyGradeH = 420;
constexpr int kChartX = 10, kChartY = 70, kChartW = 440, kChartH = 280;
constexpr int kRankX = 150, kRankY = 70, kRankW = 500, kRankH = 450;
constexpr int kCustomerX = 40, kCustomerY = 50, kCustomerW = 720, kCustomerH = 440;
// Slot k of the customer page: row k / 5, column k % 5.
constexpr int kCustomerSlotX = 15, kCustomerSlotY = 45, kCustomerSlotW = 104, kCustomerSlotH = 160;
// The colour of grade picture g (1..8).
uint32_t GradeColour(int grade);
constexpr uint32_t kDotColour = 0xFFFF3030u, kLineColour = 0xFF2050FFu, kChartPanelColour = 0xFFF0E8D0u;

std::vector<std::pair<std::string, std::string>> SuperStarReportLayouts();
const std::vector<SFrontDoorPicture>& SuperStarReportPictures();
// Kinds 0..2 by purchase level: the values needed at levels 1, 2 and 3.
std::string CustomerInfoText();
void AddSuperStarReportData(ArchiveWriter& archive);
// Writes the layouts and pictures below `folder`/Datas/UI as loose files (dialog tests).
void WriteSuperStarReportFiles(const std::string& folder);

} // namespace testsupport
