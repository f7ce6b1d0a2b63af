#pragma once
// Our layout and pictures of the refine dialog (`RefineDlg\`): the browser window with the grid
// of six recipe cells, the preview and the material tabs, and the refinement window with the
// stone slots; the six frame lists the dialog reads. The starter set carries them; tests also
// write them as loose files.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "support/starter/LoginLayouts.h"

class ArchiveWriter;

namespace testsupport {

constexpr const char* kRefineLayoutMember = "RefineDlg\\RefineDlg.xml";
// Colours of the pictures a pixel test tells apart.
constexpr uint32_t kRefineFrameColour = 0xFF4A3A6Au;
constexpr uint32_t kRefineQuestionColour = 0xFFE0E020u;
constexpr uint32_t kRefineUpBoardColour = 0xFF20A0E0u;
constexpr uint32_t kRefineEmptyBoardColour = 0xFF808080u;
// Where cell k (1..6) of the grid stands on the screen, and its size.
void RefineCellPlace(int k, int* x, int* y);
constexpr int kRefineCellW = 80, kRefineCellH = 80;

std::string RefineLayout();
// The layout's pictures. `RefineDlg\` is a common folder whose tables the starter set writes
// once for all its pictures, so the archive takes these through that folder's tables.
const std::vector<SFrontDoorPicture>& RefinePictureList();
// The six frame lists and their frames.
std::vector<std::pair<std::string, std::vector<uint8_t>>> RefineFrameFiles();

// The layout and the frame lists (the pictures come with the folder's tables).
void AddRefineData(ArchiveWriter& archive);
// Writes the layout and the pictures below `folder`/Datas/UI as the client reads loose files.
void WriteRefineFiles(const std::string& folder);
// Writes the pictures as loose files of a picture folder (`uiFolder` ends with a backslash)
// with that folder's tables holding these pictures alone.
void WriteLooseFolderPictures(const std::string& folder, const std::string& uiFolder,
                              const std::vector<SFrontDoorPicture>& pictures);

} // namespace testsupport
