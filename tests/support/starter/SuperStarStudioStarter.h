#pragma once
// Our own layouts of the agency's research room (`SuperStarDialog\ResearchRoomDlg\
// ResearchRoomDlg.xml`: the technology list, the chosen technology's description, price and
// length, the research under way with its speed-up and cancel buttons, the room's upgrade row)
// and of its recording studio (`SuperStarDialog\ManufactureDlg\ManufactureDlg.xml`: the star
// list with a product button column per product, the speed-up buttons and bars, the setting
// window with its duration drop-down), each with the speed-up panel set in as `SP`, captioned as
// a player reads them; their pictures (the technology icons `Technology<i>.an`, the products'
// `Product<k>.an`, `Word<k>.an` and bars `Progress<k>.an`) and the tables `ResearchRoomInfo.txt`
// and `TechnologyInfo.txt` of the data package.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class ArchiveWriter;

namespace testsupport {

struct SFrontDoorPicture;

constexpr const char* kResearchRoomLayoutMember = "SuperStarDialog\\ResearchRoomDlg\\ResearchRoomDlg.xml";
constexpr const char* kManufactureLayoutMember = "SuperStarDialog\\ManufactureDlg\\ManufactureDlg.xml";
// Where the two windows stand on the 800 x 600 screen.
constexpr int kResearchX = 60, kResearchY = 50, kResearchW = 680, kResearchH = 470;
constexpr int kStudioX = 40, kStudioY = 50, kStudioW = 720, kStudioH = 470;
// The technology list inside the research room: rows of kResearchRowH, kResearchRows of them.
constexpr int kResearchListX = 14, kResearchListY = 110, kResearchRowH = 24, kResearchRows = 10;
// The star list inside the studio, and its row buttons (one column per group).
constexpr int kStudioListX = 14, kStudioListY = 100, kStudioRowH = 24, kStudioRows = 8;
constexpr int kStudioColumns[9] = {84, 40, 44, 40, 40, 40, 54, 92, 54};
constexpr int kStudioButtonX = 506, kStudioButtonW = 44, kStudioButtonStep = 48;
constexpr int kStudioBarX = 656, kStudioBarW = 52, kStudioBarH = 10;
// The setting window and its duration drop-down (rows of kStudioTimeRowH).
constexpr int kSettingX = 200, kSettingY = 130, kSettingW = 400, kSettingH = 300;
constexpr int kStudioTimeX = 110, kStudioTimeY = 68, kStudioTimeRowH = 20;
constexpr uint32_t kResearchPanelColour = 0xFF2E4A3Cu, kStudioPanelColour = 0xFF4A3A2Eu;
// The colour of technology icon i and of product k's pictures (1..3).
uint32_t TechnologyIconColour(int i);
uint32_t ProductColour(int k);

// (member, text) of both layouts.
std::vector<std::pair<std::string, std::string>> StudioLayouts();
const std::vector<SFrontDoorPicture>& StudioPictures();
// Four room levels (company level, cost, seconds) and six technology rows (two technologies of
// three levels, as TechnologyEffect.txt of the starter set has them).
std::string ResearchRoomInfoText();
std::string TechnologyInfoText();
void AddStudioData(ArchiveWriter& archive);
// Writes the layouts and pictures below `folder`/Datas/UI as loose files (dialog tests).
void WriteStudioFiles(const std::string& folder);

} // namespace testsupport
