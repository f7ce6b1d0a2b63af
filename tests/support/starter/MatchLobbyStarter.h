#pragma once
// Our own layout of the match lobby (`MatchLobby\QelLobby.xml`) with every control the state
// looks up (the hidden room panels and stage marks included), and the pictures of its folder
// `MatchLobby\`: the screen's colour blocks and the six frame lists the state takes by name.
// Tests load them from disk; the starter set puts them into its UI package.
#include <string>
#include <utility>
#include <vector>

#include "support/starter/LoginLayouts.h"

namespace testsupport {

constexpr const char* kMatchLobbyLayoutMember = "MatchLobby\\QelLobby.xml";
constexpr const char* kMatchLobbyPopMenuMember = "MatchLobby\\MatchLobbyPopMenu.xml";
// The tip window of the chat's send button (the loudspeaker count).
constexpr const char* kMatchLobbyTipMember = "Tips\\MatchLobbyTip.xml";
constexpr const char* kMatchLobbySpreadMenuMember = "MatchLobby\\SpreadPopMenu.xml";
// The name plate the demo and the tests wear: its dress row and its picture in Item2D_PackUse\.
constexpr int32_t kMatchLobbyPlateItem = 200001;
constexpr const char* kMatchLobbyPlateFile = "mlobby_plate.an";

std::string MatchLobbyLayout();
// The chat's pop menu on this screen: the lobby's, its pictures in `MatchLobby\`.
std::string MatchLobbyPopMenuLayout();
// The pop menu of a user row: `Pop_SPMenu` with the seven `PopBtn_` entries.
std::string MatchLobbySpreadMenuLayout();
std::string MatchLobbyTipLayout();
const std::vector<SFrontDoorPicture>& MatchLobbyPictures();
const std::vector<std::string>& MatchLobbyFolders();
// Writes the pictures as loose files below `root`/Datas/UI.
bool WriteMatchLobbyPictures(const std::string& root);

// Boxes and colours the pixel test looks for.
struct SMatchLobbyBox {
    int x, y, w, h;
};
SMatchLobbyBox MatchLobbyProfileBox();
SMatchLobbyBox MatchLobbyUserListBox();
SMatchLobbyBox MatchLobbyCountdownBox(); // the minutes and seconds labels
constexpr uint32_t kMatchLobbyProfileColour = 0xFF284860u;
constexpr uint32_t kMatchLobbyListColour = 0xFF302040u;
constexpr uint32_t kMatchLobbyTimeColour = 0xFF601818u;

} // namespace testsupport
