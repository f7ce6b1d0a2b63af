#pragma once
// The stage match's fixed tables: the computer dancers' portraits by name and the five places
// to which out dancers walk.
#include <cstdint>

#include "platform/math/Vector.h"

namespace stage {

// Portrait frames of `touxiang.an`: 0 and 1 the player by sex, 2..5 the computer dancers.
constexpr int kPortraitFrames = 6;
// The portrait frame of a computer dancer's name, -1 for any other name (the layout's picture
// stays).
int ComputerPortraitFrame(const char* name);

constexpr int kLeaveSlots = 5;
// The stage position of leave slot 0..4; false (and the origin) for another slot.
bool LeaveSlotPosition(int32_t slot, plat::math::Vector3& out);

} // namespace stage
