#pragma once
// The house waiting room's furniture places for the walk: where a dancer sits or lies on each
// place 0..7 of the three house scenes (39, 40, 41), and where it stands up again, refusing
// other scenes and places (the tables are the house room's own).
#include <cstdint>

#include "platform/math/Vector.h"

namespace roomfurniture {

constexpr int kPlaces = 8; // the house tables' places

// True for the three house scenes whose furniture the tables know.
bool IsHouseScene(int32_t scene);
// The point of a place on a house scene's furniture; false (the point left) for a scene that is
// not a house scene or a place past 7.
bool PlaceOf(int32_t scene, uint8_t place, plat::math::Vector3* at);
// The point where a dancer leaving the place stands; false as above.
bool StandUpOf(int32_t scene, uint8_t place, plat::math::Vector3* at);

} // namespace roomfurniture
