#pragma once
// Our layout and pictures of the mail dialog (`MailDlg\`): the list page with the list, the
// read pane, the stationery backgrounds, the gift preview, the buttons of reading, answering and
// deleting, and the (hidden) write and pet-naming forms, on the 800 x 600 screen; the read and
// unread icons `MailDlg26.an` and `MailDlg27.an`. The starter set carries them; tests also write
// them as loose files.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class ArchiveWriter;

namespace testsupport {

constexpr const char* kMailDlgLayoutMember = "MailDlg\\MailDlg.xml";
constexpr uint32_t kMailFrameColour = 0xFF30445Cu;
constexpr uint32_t kMailButtonColour = 0xFFC8D8F0u;
constexpr uint32_t kMailReadIconColour = 0xFF80C080u;
constexpr uint32_t kMailUnreadIconColour = 0xFFF0C040u;
// Where the read pane's text label stands on the screen.
constexpr int kMailTextX = 400, kMailTextY = 170, kMailTextW = 360, kMailTextH = 200;
// Where the read pane's stationery backgrounds stand (screen), and the height of their two
// pictures (the first at the pane's top, the second at its bottom).
constexpr int kMailPaneX = 395, kMailPaneY = 100, kMailPaneW = 365, kMailPaneH = 340, kMailStationeryH = 40;
// The colour of stationery n's picture `part` (1, 2; the write form's 1 to 3).
uint32_t MailStationeryColour(int stationery, int part, bool writeForm);
// The stationery pictures (members of Datas.bin below `Item2D\`) and their bytes.
std::vector<std::pair<std::string, std::vector<uint8_t>>> MailStationeryPictures();

std::string MailDlgLayout();
struct SFrontDoorPicture;
// The dialog's pictures in the common folder `maildlg\`, which the starter set's folder tables take.
const std::vector<SFrontDoorPicture>& MailDlgPictureList();
// Member name (below the UI package) and bytes of the folder's own tables and pictures (loose files).
std::vector<std::pair<std::string, std::vector<uint8_t>>> MailDlgPictures();

void AddMailDlgData(ArchiveWriter& archive);
// Writes the layout and the pictures below `folder`/Datas/UI as the client reads loose files.
void WriteMailDlgFiles(const std::string& folder);

} // namespace testsupport
