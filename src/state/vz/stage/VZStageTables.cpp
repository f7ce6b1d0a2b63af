// The family mode's places and the after-results show's row.
#include "state/vz/stage/VZStageTables.h"

#include "state/gameplay/GameplayTables.h"
#include "state/gameplay/songend/GameplayAwardTables.h"

using plat::math::Vector3;

namespace {

// Side 1 mirrors side 0 in x and keeps its z, both here and in the waiting places.
const Vector3 kFamilyFront[2] = {{-20, 0, 20}, {20, 0, 20}};
// Kept unsigned on purpose of the lookup: 0xFEED is used as 65261 degrees. Read as signed it would
// be -275, which is 16 degrees off, since 65536 is not a multiple of 360.
const uint16_t kFamilyFrontHeading[2] = {0xFFB0, 0xFEED};
const Vector3 kFamilyWait[2][3] = {{{-70, 0, -25}, {-60, 0, 25}, {-50, 0, 75}}, {{70, 0, -25}, {60, 0, 25}, {50, 0, 75}}};
const uint16_t kFamilyWaitHeading[2][3] = {{0xFFAB, 0xFFB0, 0xFFB5}, {0xFEED, 0xFEE8, 0xFEE3}};

// Anything but 1 counts as side 0, so the lookups stay inside their arrays.
int Side(int side) { return side == 1 ? 1 : 0; }
int Index(int index) { return index >= 0 && index < 3 ? index : 0; }

} // namespace

namespace vzstage {

Vector3 FamilyFrontPlace(int side) { return kFamilyFront[Side(side)]; }
float FamilyFrontHeading(int side) { return HeadingOfTableValue(kFamilyFrontHeading[Side(side)]); }
Vector3 FamilyWaitPlace(int side, int index) { return kFamilyWait[Side(side)][Index(index)]; }
float FamilyWaitHeading(int side, int index) { return HeadingOfTableValue(kFamilyWaitHeading[Side(side)][Index(index)]); }

bool ShowPosition(int count, int index, Vector3& out)
{
    // The show's row is the normal song's award row.
    gameplay::SAwardPos p;
    if (!gameplay::AwardPosition(count, index, &p))
        return false;
    // Written on success only; a false return leaves the caller's vector as it was.
    out = Vector3(p.x, p.y, p.z);
    return true;
}

bool TeamFrontPlace(int teamMode, int team, Vector3& out)
{
    return gameplay::TeamSidePosition(teamMode, team, 0, out);
}

bool PlayFrontPlace(int variant, int count, Vector3& out)
{
    return gameplay::StagePosition(variant >= 0 && variant <= 2 ? variant : 0, count, 0, out);
}

} // namespace vzstage
