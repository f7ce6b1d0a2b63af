#pragma once
// Our layout of the chat's pop menu in the channel lobby and the community hall
// (`StateCommunityHall\LobbyPopMenu.xml`): the chat mode menu with its four entries and the
// expression panel with its pages, page buttons and the first page's picks. The chat hides both
// until they are asked for.
#include <string>
#include <utility>
#include <vector>

#include "support/starter/LoginLayouts.h"

namespace testsupport {

// Member name below the UI package and layout text.
std::pair<std::string, std::string> ChatPopMenuLayout();
// The pictures it names, in `StateCommunityHall\`.
const std::vector<SFrontDoorPicture>& ChatPopMenuPictures();

} // namespace testsupport
