#pragma once
// Our layout and pictures of the security password's dialog (`SecurityPassword\`): a framed
// window "SecurityPassword" with a prompt, the masked box "SecPassword" and the buttons "OK" and
// "Cancel", centred on the 800 x 600 screen. The starter set carries them; tests also write
// them as loose files.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class ArchiveWriter;

namespace testsupport {

constexpr const char* kSecurityPasswordLayoutMember = "SecurityPassword\\SecurityPassword.xml";
// Where the window, the box and the buttons stand on the screen.
struct SSecurityPasswordPlaces {
    int windowX = 250, windowY = 220, windowW = 300, windowH = 160;
    int editX = 290, editY = 280, editW = 220, editH = 24;
    int okX = 290, cancelX = 430, buttonY = 330, buttonW = 80, buttonH = 28;
};
constexpr uint32_t kSecurityPasswordFrameColour = 0xFF3A4F7Au;
constexpr uint32_t kSecurityPasswordButtonColour = 0xFFB0C4E8u;

std::string SecurityPasswordLayout();
// Member name (below the UI package) and bytes of the folder's tables and pictures.
std::vector<std::pair<std::string, std::vector<uint8_t>>> SecurityPasswordPictures();

void AddSecurityPasswordData(ArchiveWriter& archive);
// Writes the layout and the pictures below `folder`/Datas/UI as the client reads loose files.
void WriteSecurityPasswordFiles(const std::string& folder);

} // namespace testsupport
