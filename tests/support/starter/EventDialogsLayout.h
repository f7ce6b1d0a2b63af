#pragma once
// The room's event dialogs of the starter set: the cheer target (`Cheerbanddlg\Cheerbanddlg.xml`),
// the prize wheel (`GamePlayDlg\TurnPlateDlg.xml`) and the invitation (`InviteDlg\InviteDlg.xml`,
// with the sex labels `LabMan.an`, `LabWoman.an`), with the pictures of their folders.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "support/starter/LoginLayouts.h"

namespace testsupport {

constexpr const char* kCheerbandLayoutMember = "Cheerbanddlg\\Cheerbanddlg.xml";
constexpr const char* kTurnPlateLayoutMember = "GamePlayDlg\\TurnPlateDlg.xml";
constexpr const char* kInviteLayoutMember = "InviteDlg\\InviteDlg.xml";
// The invitation: three tabs of lists with the columns name (hidden), gap, sex, gap, level, name.
constexpr int kInviteX = 200, kInviteY = 100, kInviteW = 400, kInviteH = 400;
constexpr int kInviteListX = 10, kInviteListY = 30, kInviteListW = 360, kInviteRowH = 24, kInviteRows = 10;
constexpr int kInviteColumnWidths[6] = {0, 4, 20, 4, 60, 272};
constexpr uint32_t kInviteManColour = 0xFF3070F0u, kInviteWomanColour = 0xFFF060A0u;
// The labels differ in size as well, so that a test tells them apart by their cells.
constexpr int kInviteManSide = 16, kInviteWomanSide = 14;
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
