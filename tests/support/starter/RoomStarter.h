#pragma once
// What the room (state 6) needs of the starter set until its screen exists: the picture folders
// it loads that no other starter list holds, the small loading pictures `LoadingS_1.png` to
// `LoadingS_4.png` of the package `Datas\Loading.bin`, one colour each, and the lobby's
// background scene (`BG\BG_Lobby\` with an empty `BG_Lobby.xml`), which the ways out of the room
// ask for while they lead to the lobby.
#include <cstdint>
#include <string>
#include <vector>

class ArchiveWriter;

namespace testsupport {

struct SGameplayPicture;

// UI folders of the room that no other starter list holds.
const std::vector<std::string>& RoomFolders();

constexpr uint32_t kRoomLoadingWidth = 200;
constexpr uint32_t kRoomLoadingHeight = 100;
// The colour of `LoadingS_<n>.png` (n = 1..4), with a white frame one pixel wide.
uint32_t RoomLoadingColour(int n);
// The room's pictures of several frames, in folders of their own: `Bubble2\` (the speech
// bubbles of the eleven size classes, their size icons) and `AngelBadge\` (16 small and 16 big
// badges, the 15 badge effects and the empty one).
const std::vector<SGameplayPicture>& RoomFramePictures();
constexpr uint32_t kRoomBubbleColour = 0xF0FFFFF0u;
// The stage scene of a plain room, whose walk mask the starter set holds.
constexpr int32_t kRoomStageScene = 52;
// Adds the room's frame pictures, `Loading\LoadingS_1.png` .. `_4.png`, the lobby background's
// layout and the room stage's walk mask (every cell walkable).
void AddRoomStarterFiles(ArchiveWriter& archive);

} // namespace testsupport
