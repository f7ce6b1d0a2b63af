#pragma once
// The house room's furniture without the screen: where a sitter sits and stands up in the three
// house scenes, the worn props that forbid the sofa or the bed, and the ten worn-item flags a
// sitter puts off.
#include <cstdint>

#include "platform/math/Math.h"

namespace roomhouse {

constexpr uint16_t kMsgFurniture = 4123;
constexpr int kFurniturePlaces = 8;
// The worn-item flags a sitter puts off, in their save order.
constexpr int kSitterFlagCount = 10;
inline constexpr int kSitterFlags[kSitterFlagCount] = {0, 9, 3, 2, 28, 23, 24, 25, 26, 29};
// The idle category of the pose of place 0 (place p poses with 66 + p).
constexpr uint32_t kPoseCategory = 66;

// Where a sitter of place 0..7 sits in house scene 39, 40 or 41, and where he stands up.
plat::math::Vector3 FurniturePlace(int32_t scene, uint8_t place);
plat::math::Vector3 StandUpPlace(int32_t scene, uint8_t place);
// The heading of a sitter: -90 degrees on places 0 and 2, else 0.
inline float FurnitureHeading(uint8_t place) { return place == 0 || place == 2 ? -90.0f : 0.0f; }
// The refusal of the sofa (`sofa`) or the bed for the prop worn in part slot 8; null when the
// prop allows it.
const char* FurnitureRefusal(int32_t prop, bool sofa);

} // namespace roomhouse
