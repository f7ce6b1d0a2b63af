// The family mode's places and the after-results show's row.
#include "state/vz/stage/VZStageTables.h"

#include "state/gameplay/GameplayTables.h"

using plat::math::Vector3;

namespace {

const Vector3 kFamilyFront[2] = {{-20, 0, 20}, {20, 0, 20}};
const uint16_t kFamilyFrontHeading[2] = {0xFFB0, 0xFEED};
const Vector3 kFamilyWait[2][3] = {{{-70, 0, -25}, {-60, 0, 25}, {-50, 0, 75}}, {{70, 0, -25}, {60, 0, 25}, {50, 0, 75}}};
const uint16_t kFamilyWaitHeading[2][3] = {{0xFFAB, 0xFFB0, 0xFFB5}, {0xFEED, 0xFEE8, 0xFEE3}};

const Vector3 kShow[6][6] = {
    {{12, 0, 40}},
    {{-10, 0, 40}, {30, 0, 40}},
    {{12, 0, 40}, {-26, 0, 2}, {47, 0, 2}},
    {{-10, 0, 40}, {30, 0, 40}, {-35, 0, -11}, {55, 0, -11}},
    {{12, 0, 40}, {-26, 0, 21}, {47, 0, 2}, {-56, 0, -33}, {77, 0, -33}},
    {{-10, 0, 40}, {30, 0, 40}, {-44, 0, 2}, {65, 0, 2}, {-70, 0, -33}, {90, 0, -33}},
};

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
    if (count < 1 || count > 6 || index < 0 || index >= count)
        return false;
    out = kShow[count - 1][index];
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
