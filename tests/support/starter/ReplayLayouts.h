#pragma once
// The replay's screens and pictures in the starter set, and the demo's saved replay:
//
//   replay\replay.xml       the button "Exit", the key window "ShortCutWin" and the four UI
//                           effects the special events start
//   replay\recordavi.xml    the label "label_avi" shown while a video is recorded
//   replay\, Hearts\, PhotoFrameDlg\   the four picture folders' pictures ("arrow\" is the song
//                           screen's) with the holders' "empty.an"
//   record/<kStarterReplayFile>   a two-player replay of song 101, made by our recorder
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "support/starter/GameplayPictures.h"

namespace testsupport {

constexpr const char* kStarterReplayFile = "130425120000.rec";
constexpr uint32_t kStarterReplayEndMs = 8000; // the song-end event, from the recorder's start

std::string ReplayScreenLayout();
std::string ReplayRecordLayout();
// The five pictures of `Hearts\` (the couples' meters; the starter set's small heart has one
// frame, a test may give it more to see the hearts' own appearance).
std::vector<SGameplayPicture> HeartPictures(uint32_t smallHeartFrames = 1);
// Member name below the UI package and bytes: the two layouts, the pictures and their tables.
std::vector<std::pair<std::string, std::vector<uint8_t>>> ReplayFiles();
// The replay's file bytes (two players of song 101 at seats 0 and 1, a few events, the end).
std::vector<uint8_t> StarterReplayBytes();
// Writes it as `folder`/record/<kStarterReplayFile>; false when it could not be written.
bool WriteStarterReplay(const std::string& folder);

} // namespace testsupport
