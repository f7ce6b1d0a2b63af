#pragma once
// Our layout and pictures of the player's card (`PlayerInformationDlg\`): every control the
// dialog looks up (header, views, action buttons, the five pages of `playerTab`, the bag,
// promoter, angel, zodiac and rights-game windows), captioned in words a player reads, the pop
// menu `PopMenu.xml`, the level emblems `level_pic191.an` .. `level_pic195.an`, the default
// background, the fame, MVP and charm pictures, the angel names and the angel effects of
// `AngelBadge\`. The starter set carries them; tests also write them as loose files.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class ArchiveWriter;

namespace testsupport {

struct SFrontDoorPicture;

constexpr const char* kPlayerInfoLayoutMember = "PlayerInformationDlg\\PlayerInformationDlg_man.xml";
constexpr const char* kPlayerInfoPopMenuMember = "PlayerInformationDlg\\PopMenu.xml";
// Where the card stands on the 800 x 600 screen.
constexpr int kPlayerInfoX = 100, kPlayerInfoY = 40, kPlayerInfoW = 600, kPlayerInfoH = 520;
// The card's dancer (`AvatarShow`) inside the card: a narrow, tall box, so that the card's framing
// shows the whole starter dancer.
constexpr int kPlayerInfoAvatarX = 464, kPlayerInfoAvatarY = 98, kPlayerInfoAvatarW = 72, kPlayerInfoAvatarH = 232;
// Where the level emblem and the first charm star stand on the screen, and their size.
constexpr int kPlayerInfoEmblemX = kPlayerInfoX + 200, kPlayerInfoEmblemY = kPlayerInfoY + 40, kPlayerInfoEmblemSide = 24;
// The windows over the card take the card's place, one at a time.
// The honour window (its grid's first cell inside it) and a badge's picture.
constexpr int kPlayerInfoHonourX = kPlayerInfoX, kPlayerInfoHonourY = kPlayerInfoY, kPlayerInfoHonourGridX = 10, kPlayerInfoHonourGridY = 230;
constexpr int kPlayerInfoBadgeSide = 36;
constexpr uint32_t kPlayerInfoBadgeColour = 0xFFE0C020u;
// The constellation page: the star window, a star and a lit star's glow.
constexpr int kPlayerInfoStarWindowX = kPlayerInfoX, kPlayerInfoStarWindowY = kPlayerInfoY;
constexpr uint32_t kPlayerInfoStarColour = 0xFFF0E060u, kPlayerInfoStarGlowColour = 0xFFFF8030u;
// The picture of sign 0..11 (`Datas\Item2D\Detail<n>.an`).
uint32_t PlayerInfoSignColour(int sign);
constexpr int kPlayerInfoCharmX = kPlayerInfoX + 20, kPlayerInfoCharmY = kPlayerInfoY + 300, kPlayerInfoCharmSide = 12;
// The default background (`PlayerInformationDlg0_man.an`), a charm star, and emblem n (191..195).
constexpr uint32_t kPlayerInfoBackColour = 0xFF3C5A78u;
constexpr uint32_t kPlayerInfoCharmColour = 0xFFFF40A0u;
uint32_t PlayerInfoEmblemColour(int level);
// The study-point exchange window over the card, and the picture of exchange kind 0..3.
constexpr int kPlayerInfoExchangeX = kPlayerInfoX, kPlayerInfoExchangeY = kPlayerInfoY;
constexpr uint32_t kPlayerInfoPanelColour = 0xFF283848u;
// The frame round a cell button's clear middle (achievements, medals, badges), and a chosen cell's.
constexpr uint32_t kPlayerInfoCellFrameColour = 0xFF8098B0u, kPlayerInfoCellChosenColour = 0xFFFFD040u;
uint32_t PlayerInfoExchangeColour(int kind);

std::string PlayerInfoLayout();
// `Effort.txt` of the data package: ten achievements (ids 0, 1, 2, 20, 21, 40, 60, 100, 160, 280).
std::string PlayerInfoEffortTable();
std::string PlayerInfoPopMenu();
// The card's pictures, in the common folders `PlayerInformationDlg\`, `RightsGame\` and
// `AngelBadge\`.
const std::vector<SFrontDoorPicture>& PlayerInfoPictureList();
// How many of them lie in the common folders `PlayerInformationDlg\` and `RightsGame\`
// (preloaded with them).
size_t PlayerInfoCommonPictureCount();
// Member name (below the UI package) and bytes of the folder's tables and pictures (loose files).
std::vector<std::pair<std::string, std::vector<uint8_t>>> PlayerInfoPictures();

void AddPlayerInfoData(ArchiveWriter& archive);
// Writes the layouts and pictures below `folder`/Datas/UI as the client reads loose files.
void WritePlayerInfoFiles(const std::string& folder);

} // namespace testsupport
