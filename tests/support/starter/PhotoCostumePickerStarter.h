#pragma once
// Our costume picker panel inside the photo booth's layout (`PhotoSticker\PhotoSticker.xml`):
// a window `Win_Costume` holding the category tabs `btn_0`..`btn_15` (check boxes; each tab's
// tag, its "value", is its number; tabs 4 and 7..15 are hidden by the booth, so they carry no
// caption of their own), the 3 x 3 grid of previews `avt_normal_0..8` under their click areas
// `btn_normal_0..8` (tag = cell number) and the scroll bar `scl_scroll` at the grid's right.
// The booth's layout calls PhotoCostumePickerPanel where the panel stands; its pictures go with
// the booth's folder (PhotoCostumePickerPictures).
#include <cstdint>
#include <string>
#include <vector>

class LayoutWriter;

namespace testsupport {

struct SFrontDoorPicture;

// The panel's size; tab row at the top, the grid below it.
constexpr int kCostumePanelW = 250, kCostumePanelH = 330;
constexpr int kCostumeTabW = 38, kCostumeTabH = 24, kCostumeTabStepX = 40;
constexpr int kCostumeGridY = 32, kCostumeCellW = 70, kCostumeCellH = 94, kCostumeCellStep = 74, kCostumeCellStepY = 98;
// The players' words on the shown tabs (row = tag): 上衣, 裤子, 鞋子, 手持, 眼镜, 发型, 表情.
const char* CostumeTabCaption(int tab);

// Writes the panel at (x, y) of the current element. `buttonPicture` is the booth's button picture.
void PhotoCostumePickerPanel(LayoutWriter& w, int x, int y, const char* buttonPicture);
// The panel's own pictures in `folder` (the grid's cell frame `pc_cell`, the clear click area
// `pc_clear`).
std::vector<SFrontDoorPicture> PhotoCostumePickerPictures(const char* folder);
// A screen holding only the panel (the picker's tests), with its pictures and a button picture
// `pc_button` in PhotoSticker\.
std::string PhotoCostumePickerTestLayout();
const std::vector<SFrontDoorPicture>& PhotoCostumePickerTestPictures();

} // namespace testsupport
