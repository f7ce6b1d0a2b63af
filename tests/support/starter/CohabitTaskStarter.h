#pragma once
// The shared house's task board (`CohabitDlg\CohabitCreateDlg\CohabitTaskDlg.xml`) and the
// hall's roommate search (`CohabitDlg\CohabitCollectDlg\SearchRoommate.xml`) of the starter set,
// with every control the dialogs look up; their pictures in `CohabitDlg\`, which the hall and
// the rooms load.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

struct SFrontDoorPicture;

constexpr const char* kCohabitTaskLayoutMember = "CohabitDlg\\CohabitCreateDlg\\CohabitTaskDlg.xml";
constexpr const char* kSearchRoommateLayoutMember = "CohabitDlg\\CohabitCollectDlg\\SearchRoommate.xml";
// The task board's window on the 800 x 600 screen; its buttons (centres on the screen) for the
// walk and the tests.
constexpr int kCohabitTaskX = 230, kCohabitTaskY = 140, kCohabitTaskW = 340, kCohabitTaskH = 300;
// The search's window; its post list inside it (rows kSearchRowH high).
constexpr int kSearchX = 60, kSearchY = 50, kSearchW = 680, kSearchH = 500;
constexpr int kSearchListX = 20, kSearchListY = 50, kSearchListW = 400, kSearchListH = 300, kSearchRowH = 24;
// The post list's columns: empty, sex, poster, extra, title.
constexpr int kSearchColumnWidths[5] = {0, 24, 110, 90, 176};
constexpr uint32_t kCohabitTaskPanelColour = 0xFF4A3A60u, kSearchPanelColour = 0xFF3A4A60u;
constexpr uint32_t kSearchMaleColour = 0xFF3070F0u, kSearchFemaleColour = 0xFFF060A0u;

// A button of the two layouts by name: its centre on the screen.
struct SCohabitButtonPlace {
    const char* name;
    int x, y;
};
const std::vector<SCohabitButtonPlace>& CohabitTaskButtonPlaces();

std::vector<std::pair<std::string, std::string>> CohabitTaskLayouts();
const std::vector<SFrontDoorPicture>& CohabitTaskPictureList();

} // namespace testsupport
