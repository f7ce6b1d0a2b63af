#pragma once
// Our layouts and pictures of the lobby's room dialogs: room creation
// (`lobbydlg\RoomCreateDlg\RoomCreateDlg.xml`), room password (`StateCommunityHall\PasswordDlg.xml`),
// quick enter (`StateCommunityHall\QuickEnter.xml`), room information
// (`StateCommunityHall\RoomInFormationDlg.xml`) and its pop menu (`RoomInFormationPop.xml`),
// with every control the dialogs look up; their panels and buttons, the sex pictures
// `RoomInfoMale.an` and `RoomInfoFemale.an`, and the level emblems `levelEmblem\level_pic191.an`
// .. `level_pic195.an`; and the small dialogs of OptionDlgLayout.h (options, friend notice, add
// friend, boss notice), and the shared house's task board and roommate search (CohabitTaskStarter.h).
// The starter set carries them; tests also write them as loose files.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class ArchiveWriter;

namespace testsupport {

struct SFrontDoorPicture;

constexpr const char* kRoomCreateLayoutMember = "lobbydlg\\RoomCreateDlg\\RoomCreateDlg.xml";
constexpr const char* kRoomPasswordLayoutMember = "StateCommunityHall\\PasswordDlg.xml";
constexpr const char* kQuickEnterLayoutMember = "StateCommunityHall\\QuickEnter.xml";
constexpr const char* kRoomInfoLayoutMember = "StateCommunityHall\\RoomInFormationDlg.xml";
constexpr const char* kRoomInfoPopMember = "StateCommunityHall\\RoomInFormationPop.xml";

// Where the room information stands on the screen, its player list, and the list's rows.
constexpr int kRoomInfoX = 200, kRoomInfoY = 120, kRoomInfoW = 400, kRoomInfoH = 360;
constexpr int kRoomInfoListX = 10, kRoomInfoListY = 130, kRoomInfoListW = 380, kRoomInfoListH = 180, kRoomInfoRowH = 28;
// The list's columns: name (hidden), sex, a gap, level, name.
constexpr int kRoomInfoColumnWidths[5] = {0, 24, 8, 48, 300};
constexpr uint32_t kRoomInfoPanelColour = 0xFF304860u, kRoomInfoListColour = 0xFF203040u;
constexpr uint32_t kRoomInfoMaleColour = 0xFF3070F0u, kRoomInfoFemaleColour = 0xFFF060A0u;
constexpr int kRoomInfoSexSide = 16, kRoomInfoEmblemW = 40, kRoomInfoEmblemH = 20;
// Emblem n (191..195) of `levelEmblem\`.
uint32_t LevelEmblemColour(int level);

std::string RoomCreateLayout();
std::string RoomPasswordLayout();
std::string QuickEnterLayout();
std::string RoomInfoLayout();
std::string RoomInfoPopMenu();
// The pictures, in the folders `lobbydlg\` (the room creation's, named below
// `roomcreatedlg\`), `StateCommunityHall\` and `levelEmblem\`.
const std::vector<SFrontDoorPicture>& LobbyDialogPictureList();
// How many of them lie in the common folders (all but `StateCommunityHall\` and `CohabitDlg\`:
// preloaded), and how
// many of those the common unload drops (`levelEmblem\`, `TheBossDlg\`).
size_t LobbyDialogCommonPictureCount();
size_t LobbyDialogUnloadedPictureCount();

void AddLobbyDialogData(ArchiveWriter& archive);
// Writes the layouts and pictures below `folder`/Datas/UI as the client reads loose files.
void WriteLobbyDialogFiles(const std::string& folder);

} // namespace testsupport
