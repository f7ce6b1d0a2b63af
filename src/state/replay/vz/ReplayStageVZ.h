#pragma once
// The fixed choices of the second style's replay (state 19), as pure functions: the picture
// folder of a mode, the class of its play-mode engine and the camera lists of a stage.
#include <cstdint>
#include <vector>

#include "state/vz/play/VZPlayTables.h"

class CVZMode;

namespace vzreplay {

// "GamePlay_VZ\VZ_Normal\" ... of modes 0..9 (3 and 4 share Sync8); nullptr for any other.
const char* ModeFolder(uint8_t mode);

// The engine of a recorded mode: 1 free, 2..4 synchronised, 5 and 6 crazy, 7 and 8 companion,
// every other value (the family mode 9 too) the normal one.
enum EModeClass { MODE_NORMAL, MODE_FREE, MODE_SYNC, MODE_CRAZY, MODE_PET };
EModeClass ModeClass(uint8_t mode);
CVZMode* CreateReplayMode(uint8_t mode);

// The camera-file index of a scene for a player count: the scene's own list (one higher with
// four to six players), else 6 for one player, 1 for none to three, 0 for four to six; 0 above
// six players. Scenes 32..34 load several lists.
std::vector<uint32_t> CameraIndices(int32_t scene, uint32_t players);
// Every load in order; the pet modes take the pet opening's cameras for the Part of the scenes
// that have them.
std::vector<vzplay::SCameraLoad> CameraLoads(uint8_t mode, int32_t scene, uint32_t players);

} // namespace vzreplay
