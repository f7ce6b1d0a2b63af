#pragma once
// The room's event dialogs of the starter set: the cheer target (`Cheerbanddlg\Cheerbanddlg.xml`)
// and the prize wheel (`GamePlayDlg\TurnPlateDlg.xml`), with the pictures of their folders.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "support/starter/LoginLayouts.h"

namespace testsupport {

constexpr const char* kCheerbandLayoutMember = "Cheerbanddlg\\Cheerbanddlg.xml";
constexpr const char* kTurnPlateLayoutMember = "GamePlayDlg\\TurnPlateDlg.xml";
constexpr int kCheerbandX = 280, kCheerbandY = 160, kCheerbandW = 240, kCheerbandH = 260;
constexpr int kCheerbandListX = 20, kCheerbandListY = 40, kCheerbandListW = 200, kCheerbandRowH = 24;
// The plate that turns about its centre.
constexpr int kTurnPlateX = 300, kTurnPlateY = 150, kTurnPlateSide = 200;

std::vector<std::pair<std::string, std::string>> EventDialogLayouts();
// The folder of the prize wheel's pictures, which no screen loads before the wheel.
const std::vector<std::string>& EventDialogFolders();
const std::vector<SFrontDoorPicture>& EventDialogPictureList();
// Writes the layouts and pictures below `folder`/Datas/UI as the client reads loose files.
void WriteEventDialogFiles(const std::string& folder);

} // namespace testsupport
