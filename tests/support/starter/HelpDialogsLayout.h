#pragma once
// The help pages and the trojan scan of the starter set: the server selection's help
// (`LobbyselHelp\LobbyselHelp.xml`), the room's mode help (`MoveUpHelp\MoveUpHelp.xml`, one page
// window per mode in a colour of its own) and the log-in's scan dialog (`virus\virusDlg.xml`).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "support/starter/LoginLayouts.h"

namespace testsupport {

constexpr const char* kLobbyselHelpLayoutMember = "LobbyselHelp\\LobbyselHelp.xml";
constexpr const char* kMoveUpHelpLayoutMember = "MoveUpHelp\\MoveUpHelp.xml";
constexpr const char* kVirusLayoutMember = "virus\\virusDlg.xml";

constexpr int kLobbyselHelpX = 200, kLobbyselHelpY = 120, kLobbyselHelpW = 400, kLobbyselHelpH = 320;
constexpr int kMoveUpHelpX = 200, kMoveUpHelpY = 110, kMoveUpHelpW = 400, kMoveUpHelpH = 340;
// Every page window lies at the same place inside the help panel.
constexpr int kHelpPageX = 20, kHelpPageY = 20, kHelpPageW = 360, kHelpPageH = 250;
constexpr int kVirusX = 170, kVirusY = 90, kVirusW = 460, kVirusH = 420;
constexpr int kVirusListW = 420, kVirusRowH = 20, kVirusRows = 6;

// The page windows of the mode help and their colours, so that a look at the screen tells
// which page is up.
struct SHelpPage {
    const char* window;
    uint32_t colour;
};
const std::vector<SHelpPage>& MoveUpHelpPages();

std::vector<std::pair<std::string, std::string>> HelpDialogLayouts();
const std::vector<SFrontDoorPicture>& HelpDialogPictureList();
// The scan dialog's pictures, in the common folder virus\ that the start loads and keeps.
size_t VirusPictureCount();
// Writes the layouts and pictures below `folder`/Datas/UI as the client reads loose files.
void WriteHelpDialogFiles(const std::string& folder);

} // namespace testsupport
