#pragma once
// Our layout and pictures of the compose dialog (`RefineExDlg\`): the three material places with
// their get and special buttons, the final item, the help, refine, compose and close buttons;
// the owned and missing pictures of the demo's event items. The starter set carries them; tests
// also write them as loose files.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "support/starter/LoginLayouts.h"

class ArchiveWriter;

namespace testsupport {

constexpr const char* kRefineExLayoutMember = "RefineExDlg\\RefineExDlg.xml";
// The demo's event: three materials and the final item they make.
constexpr int32_t kComposeMaterialIds[3] = {101301, 101302, 101303};
constexpr int32_t kComposeFinalId = 101304;
// Colours of an owned and of a missing item picture, which a pixel test tells apart.
constexpr uint32_t kComposeHaveColour = 0xFF30D060u;
constexpr uint32_t kComposeNoneColour = 0xFF707070u;
// Where the material places and the final item stand on the screen, and their size.
void ComposeItemPlace(int n, int* x, int* y); // n = 1..3 materials, 0 the final item
constexpr int kComposeItemSide = 64;

std::string RefineExLayout();
const std::vector<SFrontDoorPicture>& RefineExPictureList();
// The item pictures' frame lists and frames.
std::vector<std::pair<std::string, std::vector<uint8_t>>> RefineExItemFiles();

void AddRefineExData(ArchiveWriter& archive);
void WriteRefineExFiles(const std::string& folder);

} // namespace testsupport
