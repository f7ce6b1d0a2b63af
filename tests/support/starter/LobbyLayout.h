#pragma once
// Our own layout of the channel lobby (`Lobby\QelLobby.xml`) with every control the lobby state
// binds, and the pictures it names: the screen's colour blocks and the frame lists the lobby
// takes by name (gender and seat icons, name mark, level pictures, pet expressions). Tests load
// them from disk; the starter set puts them into its UI package.
#include <string>
#include <vector>

#include "support/starter/LoginLayouts.h"

namespace testsupport {

std::string LobbyLayout();
// The pictures of the lobby's folders (`Lobby\` and `PetExpr\`).
const std::vector<SFrontDoorPicture>& LobbyPictures();
// UI folders of the lobby that no other starter list holds.
const std::vector<std::string>& LobbyFolders();

// Writes the lobby's pictures as loose files below `root`/Datas/UI (one texture each, named
// under its folder as the controls look them up).
bool WriteLobbyPictures(const std::string& root);
// Writes any list of such pictures, folder by folder, with their folders' tables.
bool WritePictureList(const std::string& root, const std::vector<SFrontDoorPicture>& list);

// Geometry of the room slots (for the pixel tests): slot n's box.
struct SLobbyBox {
    int x, y, w, h;
};
SLobbyBox LobbyRoomSlotBox(int slot);
SLobbyBox LobbyUserListBox();
// Colours of the blocks the pixel test looks for.
constexpr uint32_t kLobbySlotColour = 0xFF40A060u;  // a waiting room's details window
constexpr uint32_t kLobbyEmptyColour = 0xFF504858u; // an empty slot
constexpr uint32_t kLobbyListColour = 0xFF202848u;  // the user list's back
constexpr uint32_t kLobbyMaleColour = 0xFF3070F0u;  // gender icon, male
constexpr uint32_t kLobbyFemaleColour = 0xFFF04080u;

} // namespace testsupport
