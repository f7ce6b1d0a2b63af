#pragma once
// Our layout of the shared house (state 26): the screen `My3dHouse\MyCohabitHouseEx.xml` with
// every control the house looks up (the bar along the top right, the house menu on the left, the
// district and place labels at the top left, the chat at the bottom left, the help window, the
// two photo shows, the scene area under them all), its effects, the task marker's three pictures
// in `My3dHouse\` and the house settings' folder `CohabitHouseSetDlg\`. The house scenes 39 to 41
// come from the house room's starter files.
#include <string>
#include <vector>

#include "support/starter/LoginLayouts.h"

namespace testsupport {

constexpr const char* kCohabitHouseLayoutMember = "My3dHouse\\MyCohabitHouseEx.xml";
// The chat's menu of the shared house (the song screen's chat menu).
constexpr const char* kCohabitHouseChatMenuMember = "My3dHouse\\CohabitHousePopMenu.xml";
// The player menu over a resident: the room's player menu (`Pop_SPMenu`, its ten items 27 apart)
// on the house's button picture.
constexpr const char* kCohabitHousePlayerMenuMember = "My3dHouse\\PopMenu.xml";
// 返回 (houseexit) at the top right, 80 x 28.
constexpr int kCohabitHouseExitX = 712, kCohabitHouseExitY = 6;
// 隐藏界面 (uihide) and 显示界面 (uidisplay), 80 x 24.
constexpr int kCohabitHouseHideX = 380, kCohabitHouseShowX = 464, kCohabitHouseToggleY = 40;
// The help window's 确定 (helpOk) and 关闭 (helpColse), 80 x 28.
constexpr int kCohabitHouseHelpOkX = 310, kCohabitHouseHelpCloseX = 410, kCohabitHouseHelpY = 300;
// The house name's label (housename): 240 x 20.
constexpr int kCohabitHouseNameX = 10, kCohabitHouseNameY = 28;
// The chat line (ChatEdit): 300 x 22.
constexpr int kCohabitHouseChatX = 16, kCohabitHouseChatY = 566;

const std::vector<std::string>& CohabitHouseControls();
std::string CohabitHouseLayout();
const std::vector<std::string>& CohabitHouseFolders();
const std::vector<SFrontDoorPicture>& CohabitHousePictures();

} // namespace testsupport
