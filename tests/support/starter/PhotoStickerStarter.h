#pragma once
// The photo-sticker booth of the starter set (`PhotoSticker\PhotoSticker.xml`): the posing stage
// on the left (the background stretched behind `Avt_Host` and `Avt_Partner`, side by side), the
// pose, background, move and mirror buttons under it, the chat at the bottom left, the costume
// tabs, the nine-cell grid with its scroll bar and the chosen background on the right, 预览, 拍照
// and 退出 at the bottom right; the preview window over the middle (`lbl_Avt_photo` over
// `lbl_Avt_photo_BG`, 关闭). The twenty backgrounds `PhotoSticker\PS_BG_<n>.png` (408 x 280,
// one colour each; 1 is the house photo's pink).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "support/starter/LoginLayouts.h"

class ArchiveWriter;

namespace testsupport {

constexpr const char* kPhotoStickerLayoutMember = "PhotoSticker\\PhotoSticker.xml";
// The stage: the background label and the two shows, each half of it.
constexpr int kPhotoStageX = 20, kPhotoStageY = 44, kPhotoStageW = 480, kPhotoStageH = 330;
// The preview window and its pictures inside it.
constexpr int kPhotoPreviewX = 180, kPhotoPreviewY = 120, kPhotoPreviewW = 440, kPhotoPreviewH = 350;
constexpr int kPhotoPreviewPicX = 16, kPhotoPreviewPicY = 16;
// Buttons by name and their centres on the 800 x 600 screen (the walk and the tests press them).
struct SPhotoStickerButton {
    const char* name;
    int x, y, w, h;
    const char* caption;
};
const std::vector<SPhotoStickerButton>& PhotoStickerButtons();
// The costume cells (3 x 3, 80 x 96, 84 and 100 apart from their first at (520, 152)) and the
// colour of the frame round each cell's clear middle, its click area's own face.
constexpr int kPhotoCellX = 520, kPhotoCellY = 152, kPhotoCellW = 80, kPhotoCellH = 96, kPhotoCellStepX = 84, kPhotoCellStepY = 100;
constexpr uint32_t kPhotoCellFrameColour = 0xFFD070A0u;
// The colour of background n (0..19).
uint32_t PhotoStickerBackgroundColour(int index);

std::string PhotoStickerLayout();
const std::vector<SFrontDoorPicture>& PhotoStickerPictures();
// The backgrounds but 1 (the house starter writes the house photo's own).
void AddPhotoStickerBackgrounds(ArchiveWriter& archive);

} // namespace testsupport
