#pragma once
// Our own data of the couple game's photo (the song state's finale and the replay's photo
// moment): the two photo tracks of `Datas\Camera.bin`, `Couple\TakePhoto.cv` (the camera flies
// from the finale's fixed view to the couple in the middle of the stage) and
// `Couple\lovertest.cv` (the same towards the item pose further back), and the clips of the
// song-end dance and the finale's poses: every clip of the end motions' (10, 11), the score
// poses' and the item poses' categories, for both sexes, is the starter dancers' one-second pose
// (so the dance's and the finale's waits for a motion's end are met). The photo
// frame dialog's layout and pictures are the replay's (ReplayLayouts.h).
#include <cstdint>
#include <vector>

class ArchiveWriter;

namespace testsupport {

constexpr uint32_t kCouplePhotoTrackMs = 2000;

// Track 0 TakePhoto.cv, 1 lovertest.cv.
std::vector<uint8_t> CouplePhotoTrack(int track);
// The motion categories of the song-end dance (10, 11) and the finale's poses (13..16 by
// score, 38..40 by item).
const std::vector<uint32_t>& CoupleStarterPoseCategories();
// Both tracks as members "Camera\Couple\...", the pose clips as "Motion\...".
void AddCoupleStarterFiles(ArchiveWriter& archive);

} // namespace testsupport
