#pragma once
// Our layout of the own house (state 15): the screen `My3dHouse\MyHouseEx.xml` with every
// control the house looks up (a name table with readable captions: the menu bar along the top
// right, the house menu and its furniture buttons on the left, the garden's panels, the help
// window, the place and music labels, the scene area under them all), its effects, the pictures
// of `My3dHouse\` and `MyHousePlant\`, and house scene 50 (floor, walk mask and its two
// objects as boxes).
#include <cstdint>
#include <string>
#include <vector>

#include "support/starter/LoginLayouts.h"

class ArchiveWriter;

namespace testsupport {

constexpr const char* kMyHouseLayoutMember = "My3dHouse\\MyHouseEx.xml";
constexpr const char* kMyHousePlantMenuMember = "My3dHouse\\Plant_PopMenu.xml";
// 返回 (houseexit) at the top right, 80 x 28.
constexpr int kMyHouseExitX = 712, kMyHouseExitY = 6;

const std::vector<std::string>& MyHouseControls();
std::string MyHouseLayout();
// The plant menu (plantLog, plantPlant).
std::string MyHousePlantMenuLayout();
const std::vector<std::string>& MyHouseFolders();
const std::vector<SFrontDoorPicture>& MyHousePictures();
// House scene 50 and its package.
void AddMyHouseStarterFiles(ArchiveWriter& archive);

} // namespace testsupport
