#pragma once
// Our layouts of the second play style's song screen: one screen layout per mode's file (nine:
// the eight-key synchronised modes share one) with every control and effect the mode's screen
// looks up, a marker label `LayoutMark` whose text is the file's own path, the player windows
// `WinPlayer%d.xml` of each mode's folder (six seats), the festive events' gift windows in
// `GamePlay_VZ\HongBao\`, and the chat's pop menu of the song (`GamePlay_VZ\ChatSysMgr\`).
// Tests load them from disk; the starter set puts them into its UI package.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

std::vector<std::pair<std::string, std::string>> VZGameplayLayouts();
// One screen layout; `leaveOut` names a control or effect left out (to test the screen's check).
std::string VZGameplayScreenLayout(const std::string& member, const std::string& leaveOut = "");
// One screen layout without any of the controls and effects `leaveOut` names.
std::string VZGameplayScreenLayoutWithout(const std::string& member, const std::vector<std::string>& leaveOut);
// The screen layouts as the starter set has them: their numbers (the score, the streak, the
// gauge's bonus, the teams' scores) count in the score's digit strip `score_digits.an`, which the
// starter set's song folders carry.
std::vector<std::pair<std::string, std::string>> VZGameplayScreensWithDigits();
// The festive gift windows of the six seats (`GamePlay_VZ\HongBao\WinHonbbao%d.xml`, `WinLover%d.xml`);
// with `pictures` the thrown gifts and the crow show the festive folder's pictures (the starter set
// has them; VZGameplayLayouts leaves them bare).
std::vector<std::pair<std::string, std::string>> VZGameplayGiftWindows(bool pictures);

// The pictures of the folders the song state registers (every mode's folder, the chat's, the two
// statistics folders and the festive one): the holders' empty picture and the block of our
// layouts in each, and the gift overlays' envelopes, flowers and digit strips in the festive one.
struct SGameplayPicture;
const std::vector<SGameplayPicture>& VZGameplayPictures();
// Member name below the UI package and bytes of those pictures and their folders' tables.
std::vector<std::pair<std::string, std::vector<uint8_t>>> VZGameplayPictureFiles();

// The picture every one of our song-screen layouts shows in its folders (a 32 x 32 block).
constexpr const char* kVZGameplayPicture = "vzplay_block";

} // namespace testsupport
