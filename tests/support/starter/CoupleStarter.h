#pragma once
// Our own data of the couple game's photo (the song state's finale and the replay's photo
// moment): the two photo tracks of `Datas\Camera.bin`, `Couple\TakePhoto.cv` (the camera flies
// from the finale's fixed view to the couple in the middle of the stage) and
// `Couple\lovertest.cv` (the same towards the item pose further back). The photo frame dialog's
// layout and pictures are the replay's (ReplayLayouts.h).
#include <cstdint>
#include <vector>

class ArchiveWriter;

namespace testsupport {

constexpr uint32_t kCouplePhotoTrackMs = 2000;

// Track 0 TakePhoto.cv, 1 lovertest.cv.
std::vector<uint8_t> CouplePhotoTrack(int track);
// Both as members "Camera\Couple\...".
void AddCoupleStarterFiles(ArchiveWriter& archive);

} // namespace testsupport
