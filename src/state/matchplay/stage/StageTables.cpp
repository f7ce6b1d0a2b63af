/*
 * Two fixed lookups for the stage match, one by exact name and one by slot index, that hold no
 * state and report an unknown key through their result.
 */
#include "state/matchplay/stage/StageTables.h"

#include <cstring>

namespace stage {

int ComputerPortraitFrame(const char* name)
{
    struct SRow {
        const char* name;
        int frame;
    };
    static constexpr SRow kRows[] = {
        {"天线宝宝—小波", 2}, {"天线宝宝—拉拉", 3}, {"天线宝宝—迪西", 4}, {"天线宝宝—丁丁", 5}};
    if (!name)
        return -1;
    for (const SRow& r : kRows)
        if (std::strcmp(r.name, name) == 0)
            return r.frame;
    return -1;
}

bool LeaveSlotPosition(int32_t slot, plat::math::Vector3& out)
{
    static constexpr float kSlots[kLeaveSlots][3] = {
        {-145, 0, 145}, {-114, 0, 189}, {-36, 0, 225}, {35, 0, 227}, {160, 0, 130}};
    // Both ends are checked before the table is indexed: slot 4 gives (160, 0, 130), slot 5 the
    // origin.
    if (slot < 0 || slot >= kLeaveSlots) {
        out = plat::math::Vector3{0, 0, 0};
        return false;
    }
    out = plat::math::Vector3{kSlots[slot][0], kSlots[slot][1], kSlots[slot][2]};
    return true;
}

} // namespace stage
