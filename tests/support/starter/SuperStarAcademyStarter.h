#pragma once
// Our own layouts of the star academy (`SuperStarDialog\AcademyDlg\AcademyDlg.xml`: the star list
// with its stop buttons, paging, the upgrade row, the two classroom buttons, the classroom window)
// and of the speed-up panel (`SuperStarDialog\SpeedUpDlg\SpeedUpDlg.xml`, set into the academy's
// layout as `SP`), captioned as a player reads them; their pictures (the five option pictures
// `Word0.an` .. `Word4.an` beside captions saying what each option buys) and the academy table
// `AcademyInfo.txt` of the data package.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class ArchiveWriter;

namespace testsupport {

struct SFrontDoorPicture;

constexpr const char* kAcademyLayoutMember = "SuperStarDialog\\AcademyDlg\\AcademyDlg.xml";
constexpr const char* kSpeedUpLayoutMember = "SuperStarDialog\\SpeedUpDlg\\SpeedUpDlg.xml";
// Where the academy and the panel stand on the 800 x 600 screen.
constexpr int kAcademyX = 60, kAcademyY = 50, kAcademyW = 680, kAcademyH = 470;
constexpr int kSpeedUpX = 240, kSpeedUpY = 130, kSpeedUpW = 320, kSpeedUpH = 300;
// The star list inside the academy: rows of kAcademyRowH, kAcademyRows of them.
constexpr int kAcademyListX = 14, kAcademyListY = 150, kAcademyRowH = 24, kAcademyRows = 8;
// The price list inside the panel.
constexpr int kSpeedUpListX = 120, kSpeedUpListY = 50, kSpeedUpRowH = 30;
constexpr uint32_t kAcademyPanelColour = 0xFF2C3E66u, kSpeedUpPanelColour = 0xFF503070u;
// The colour of option picture i (0..4).
uint32_t SpeedUpWordColour(int i);

// (member, text) of both layouts.
std::vector<std::pair<std::string, std::string>> AcademyLayouts();
const std::vector<SFrontDoorPicture>& AcademyPictures();
// Five academy levels: company level, cost, seconds, study cap.
std::string AcademyInfoText();
void AddAcademyData(ArchiveWriter& archive);
// Writes the layouts and pictures below `folder`/Datas/UI as loose files (dialog tests).
void WriteAcademyFiles(const std::string& folder);

} // namespace testsupport
