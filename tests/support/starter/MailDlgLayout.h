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
