#pragma once
// Our layouts of the song selection dialog (`RoomDlg\MusicSelDlg.xml`) and its favourites menu
// (`RoomDlg\MusicPop.xml`) with every control the dialog looks up, their pictures in the room's
// dialog folder `RoomDlg\`, the play-mode frames `RoomDlg\label_wyx.an` (13 frames), the
// special-mode and scene frames, and the detail area's pictures below `Music\Icons\` and
// `Music\Labels\` (none, random and the demo song's); the second play style's modes
// `RoomDlg\label_vz.an` (9) and the plimo mode `RoomDlg\label_pli.an`, with their songs'
// pictures below `VZMusic\` and `plimomusic\`.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class ArchiveWriter;

namespace testsupport {

struct SFrontDoorPicture;

constexpr const char* kMusicSelDlgMember = "RoomDlg\\MusicSelDlg.xml";
constexpr const char* kMusicPopMember = "RoomDlg\\MusicPop.xml";
// The room name dialog (`RoomDlg\RoomNameEditDlg.xml`) and where its window stands.
constexpr const char* kRoomNameEditMember = "RoomDlg\\RoomNameEditDlg.xml";
constexpr int kRoomNameX = 250, kRoomNameY = 160, kRoomNameW = 300, kRoomNameH = 240;
// Where the dialog's window stands on the screen and where its parts are inside it.
constexpr int kMusicSelX = 100, kMusicSelY = 50, kMusicSelW = 600, kMusicSelH = 500;
constexpr int kMusicSelRowX = 20, kMusicSelRowY = 80, kMusicSelRowW = 230, kMusicSelRowH = 22;
constexpr int kMusicSelOkX = 400, kMusicSelOkY = 460, kMusicSelButtonW = 60, kMusicSelButtonH = 22;
constexpr uint32_t kMusicSelPanelColour = 0xFF281838u;
// The mark pictures' colours (new, hot, recommended, classical), the disk's and the label's.
uint32_t MusicSelMarkColour(int mark);
uint32_t MusicSelPlayModeColour(int frame);
// The frames of `label_vz.an` (9) and `label_pli.an` (1).
uint32_t MusicSelVZModeColour(int frame);
// The second play style's demo record's music file name, and the icons of the other styles.
constexpr const char* kMusicSelVZFile = "vzdemo01";
constexpr uint32_t kMusicSelVZIconColour = 0xFF2060E0u, kMusicSelPliIconColour = 0xFFE06020u;
constexpr uint32_t kMusicSelIconColour = 0xFF20C0A0u, kMusicSelLabelColour = 0xFFE0A020u;
constexpr uint32_t kMusicSelNoneColour = 0xFF404040u, kMusicSelRandomColour = 0xFFC040C0u;

std::string MusicSelDlgLayout();
std::string MusicPopLayout();
std::string RoomNameEditLayout();
// Pictures of `RoomDlg\` at the sizes the controls show them (the folder's tables name them).
const std::vector<SFrontDoorPicture>& MusicSelPictureList();
// Members below the UI package: the layouts, frame lists and the picture files they name.
std::vector<std::pair<std::string, std::vector<uint8_t>>> MusicSelFiles();
void AddMusicSelStarterFiles(ArchiveWriter& archive);
// Loose files for tests: the members and `RoomDlg\`'s tables.
void WriteMusicSelFiles(const std::string& folder);

} // namespace testsupport
