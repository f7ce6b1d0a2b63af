#pragma once
// Our own camera lists of the song stages (`Datas\Camera.bin`): every stage's main list (the
// lists 0 to 73 of the camera manager's table but the show time's, 9) holds one still camera,
// `Camera\stage_front.cdt`, that looks at the stage's front from the audience, so that the
// dancers stand in the upper middle of the screen, over the second play style's arrow display
// (its judge bar and boards from y 350) and right of the first style's note panel. Without them
// a song keeps whatever view the default camera had last (the community hall's), where the
// second style's dancers stood behind its boards.
#include <cstdint>
#include <vector>

class ArchiveWriter;

namespace testsupport {

// The still camera's eye and target: it looks along the stage from in front of it, aimed left of
// the middle, so that the dancers (who stand a little left of it) come out right of the screen's
// middle, clear of the first style's note panel on the left.
constexpr float kStageCameraEye[3] = {-90, 40, -380};
constexpr float kStageCameraTarget[3] = {-90, 12, 0};
constexpr int kStageCameraLists = 74;

std::vector<uint8_t> StageFrontCamera();
// The camera and every main list that names it.
void AddStageCameras(ArchiveWriter& archive);

} // namespace testsupport
