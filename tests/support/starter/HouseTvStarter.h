#pragma once
// Our layouts of the house TV (`MyHouseDlg\HouseTvDlg.xml`) and the house record player
// (`MyHouseDlg\HousePlayerDlg.xml`), with every control the two dialogs look up and captions a
// player reads, and their pictures in `MyHouseDlg\` (one colour each). The TV: the 录像 / 截图
// tabs over a ten-row list of dates on the left with its page arrows, 播放, 录制视频 and 删除 on
// the right and the screenshot view under them. The record player: five tabs, four song rows
// (icon, name, artist, levels, notes, length, one mark, 播放 / 停止) and the page arrows.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace testsupport {

struct SFrontDoorPicture;

constexpr const char* kHouseTvLayoutMember = "MyHouseDlg\\HouseTvDlg.xml";
constexpr const char* kHousePlayerLayoutMember = "MyHouseDlg\\HousePlayerDlg.xml";
constexpr int kHouseTvX = 150, kHouseTvY = 80, kHouseTvW = 500, kHouseTvH = 400;
// The TV's list: rows of 24 pixels from (20, 74) inside the window.
constexpr int kHouseTvListX = 20, kHouseTvListY = 74, kHouseTvListW = 300, kHouseTvRowH = 24;
constexpr int kHousePlayerX = 100, kHousePlayerY = 70, kHousePlayerW = 600, kHousePlayerH = 430;

std::string HouseTvLayout();
std::string HousePlayerLayout();
const std::vector<SFrontDoorPicture>& HouseTvPictures();

// The screenshot the house TV shows: `screensave/` + kStarterScreenshotFile, a 160 x 120 picture
// (an evening sky over a stage with two dancers' shapes), 24-bit BMP as the screenshot key
// writes it.
// A 24-bit BMP of the given size, its pixels 0xRRGGBB from `rgb` (x, y from the top left).
std::vector<uint8_t> BmpBytes(int width, int height, const std::function<uint32_t(int x, int y)>& rgb);
constexpr const char* kStarterScreenshotFile = "20130425_120830.bmp";
bool WriteStarterScreenshot(const std::string& folder);

} // namespace testsupport
