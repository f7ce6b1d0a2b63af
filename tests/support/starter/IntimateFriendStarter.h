#pragma once
// Our layout of the close-friend dialog (`IntimateFriend\IntimateFriend.xml`: the eight screens,
// the seven screen buttons, the navigation, the name and letter boxes, the ring list of eleven,
// the page (both avatars and names, points, stars, vow, ring) with the badge list of five and
// the badge panel `merryHonour`, the hall bar, the name chooser, the music banner, the fox), its
// pictures in `IntimateFriend\` (panel, buttons, the star pictures `PatchStar1.an` to
// `PatchStar6.an` and `empty.an`, the badge buttons `buttonHonour1.an` and `buttonHonour2.an`),
// and the stand-in fox (`petavatar\1000238_feixing_one_1.hrc` and `.msh`).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "support/starter/LoginLayouts.h"

class ArchiveWriter;

namespace testsupport {

std::pair<std::string, std::string> IntimateFriendLayout();
const std::vector<SFrontDoorPicture>& IntimateFriendPictures();
// The fox's skeleton and mesh into the pet avatar package.
void AddIntimateFriendFox(ArchiveWriter& archive);

constexpr uint32_t kIntimatePanelColour = 0xFF603050u;

} // namespace testsupport
