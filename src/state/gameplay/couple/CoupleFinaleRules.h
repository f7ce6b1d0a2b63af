#pragma once
// The fixed rules of the couple finale: which pose a presented couple plays by its ratio and the
// chart's size, which pose a couple item asks for, and where each pose puts the two partners
// after they stand in the middle of the stage.
#include <cstdint>

#include "platform/math/Vector.h"

namespace gameplay {

// A pose of the finale: no pose (`category` -1: the couple is passed over), a fixed position,
// or a position drawn by the pose rule; `burst` asks for the big heart.
struct SCouplePose {
    int category = -1;
    bool byRule = false;
    bool burst = false;
};

// The score pose of ratio `r` (compared with 32-bit float constants) and note-count class
// `noteClass` (0, 1, 2; any other value counts as 0).
SCouplePose ScorePose(float r, uint8_t noteClass);
// The pose category of a couple item: 38, 39 or 40 for 100892..100894, else -1.
int ItemPoseCategory(int32_t item);

// Moves a partner (already centred) to its place in pose `category` at `position`.
void PlaceForPose(plat::math::Vector3& at, float& heading, int category, uint32_t position, bool partnerA);

} // namespace gameplay
