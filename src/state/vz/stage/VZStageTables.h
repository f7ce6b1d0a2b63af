#pragma once
// The fixed places of the second play style's stage that the normal song's tables lack: the
// family mode's front and waiting places with their headings, and the after-results show's row.
// The play formation and the team places are the normal song's (gameplay::StagePosition,
// gameplay::TeamSidePosition).
#include <cstdint>

#include "platform/math/Vector.h"

namespace vzstage {

// Side 0 (A) or 1 (B) of the family mode.
plat::math::Vector3 FamilyFrontPlace(int side);
float FamilyFrontHeading(int side);
// Waiting place 0..2 of a side and its heading.
plat::math::Vector3 FamilyWaitPlace(int side, int index);
float FamilyWaitHeading(int side, int index);
// The headings are 16-bit table values read as unsigned degrees (0xFFB0 is 65456 degrees).
inline float HeadingOfTableValue(uint16_t value) { return float(value); }

// Show place of dancer `index` of `count` dancers (1..6); false outside the table.
bool ShowPosition(int count, int index, plat::math::Vector3& out);

// The front place of team `team` (0..2) in team mode 1..3; false where the mode has no such team.
bool TeamFrontPlace(int teamMode, int team, plat::math::Vector3& out);

// The front place of the play formation of `count` dancers on stage variant `variant`; a variant
// above 2 uses 0 (logged by the caller); false for a count outside 1..6.
bool PlayFrontPlace(int variant, int count, plat::math::Vector3& out);

} // namespace vzstage
