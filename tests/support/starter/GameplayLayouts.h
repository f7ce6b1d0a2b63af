#pragma once
// Our layouts of the song screen (and of the match's normal look): one per layout file, each with every
// control and effect any mode needs of it, a marker label `LayoutMark` whose text is the file's
// own path, and the pictures they name. Tests load them from disk; the starter set puts them
// into its UI package.
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// Member name (below the UI package, '\' separated) and layout text, for the sixteen files.
std::vector<std::pair<std::string, std::string>> GameplayScreenLayouts();
// The gift windows of the six slots: `GamePlay\HongBao\WinHonbbao%d.xml` (red envelopes) and
// `WinLover%d.xml` (flowers), each with the slot's windows and its three effects; with
// `pictures` the windows show the gift pictures and count with the digit strips of
// `GameplayPictures` (the starter set), without them they stand bare (tests without pictures).
std::vector<std::pair<std::string, std::string>> GameplayGiftWindows(bool pictures = false);
// The chat's pop menu on the song screen (`GamePlay\ChatSysMgr\RoomPopMenu.xml`): the chat-mode
// menu with its four entries, which the chat manager loads when the song attaches its chat.
std::pair<std::string, std::string> GameplayChatPopMenu();
// One layout; `leaveOut` names a control or effect left out (to test the screen's check). With
// `pictures` (the starter set, which has `GameplayPictures`) the plain song's own score
// (`myscore` of `gameplay\PlayNormal\GamePlayNormal.xml`) draws its value with the score's digit
// strip; without them it has no digit positions.
std::string GameplayScreenLayout(const std::string& member, const std::string& leaveOut = "", bool pictures = false);
// The plain song's layout file.
constexpr const char* kGameplayNormalLayout = "gameplay\\PlayNormal\\GamePlayNormal.xml";

// The picture our gameplay layouts name in every layout folder (a 32 x 32 block).
constexpr const char* kGameplayPicture = "gameplay_block";
// The stage screen's bars and marker: a picture of their own over a clear back, so that a
// filled part shows apart from the cells behind.
constexpr const char* kStageBarPicture = "stage_bar";       // 200 x 12, the bars' size
constexpr const char* kStageMarkerPicture = "stage_marker"; // 8 x 24, the marker's
constexpr uint32_t kStageBarColour = 0xFF30D030u;
// The digit strip of our layouts' number labels.
constexpr const char* kGameplayDigits = "gameplay_digits.an";

} // namespace testsupport
