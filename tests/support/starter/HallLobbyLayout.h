#pragma once
// Our own lobby view of the community hall: the window `lobby` of the hall's screen with every
// control and effect the lobby view looks up (the room area with its six rows, the chat area,
// the player lists and their tabs, the own panel with its list view, the lower bar with the
// building shortcuts), and the list pictures of `StateCommunityHall\` that the lobby view fetches
// on its first entry.
#include <string>
#include <vector>

#include "support/starter/LoginLayouts.h"

namespace testsupport {

class LayoutWriter;

// Writes the window `lobby` (800 x 540 at the screen's top left) into the hall's screen; the
// names of its controls and effects are added to the two lists.
void WriteHallLobbyView(LayoutWriter& w, std::vector<std::string>& controls, std::vector<std::string>& effects);
const std::vector<SFrontDoorPicture>& HallLobbyPictures();
// The player pop menu of the lists, `StateCommunityHall\SpreadPopMenu.xml`: the window
// `Pop_SPMenu` with its twelve entries in one column.
constexpr const char* kHallSpreadMenuMember = "StateCommunityHall\\SpreadPopMenu.xml";
std::string HallSpreadMenuLayout();
// The screen box of room row r (0..5) of the lobby view.
struct SHallRowBox {
    int x, y, w, h;
};
SHallRowBox HallLobbyRowBox(int r);

} // namespace testsupport
