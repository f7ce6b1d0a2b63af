/*
 * Two small lookups for the house room: where a sitter is placed, and whether the prop he wears
 * bars him from the furniture. Both place functions go through At, which turns a scene number and
 * a place into a table row, so unknown values still give a usable point. FurnitureRefusal tests
 * the prop against lists of item ranges and returns the text for the first list that holds it. The
 * tables are constant and the functions keep no state, so calls may come in any order.
 */
#include "state/room/RoomHouseTables.h"

#include <iterator>

namespace roomhouse {

namespace {

// Places 0..7 by scene 39, 40, 41.
constexpr float kSit[3][kFurniturePlaces][3] = {
    {{-268, 0, 59}, {-273, 0, 30}, {-241, 0, 61}, {-35, 0, 97}, {-10, 0, 97}, {24, 0, 97}, {56, 0, 95}, {104, 0, 60}},
    {{-268, 0, 59}, {-281, 0, 30}, {-239, 0, 67}, {-35, 0, 97}, {-10, 0, 97}, {24, 0, 97}, {56, 0, 95}, {104, 0, 60}},
    {{-268, 0, 59}, {-265, 0, 14}, {-221, 0, 53}, {-35, 0, 97}, {-10, 0, 97}, {24, 0, 97}, {56, 0, 95}, {104, 0, 60}},
};
// Places 0, 1 and 2 share one standing point per scene, though their sitting points differ.
constexpr float kStand[3][kFurniturePlaces][3] = {
    {{-269, 0, 2}, {-269, 0, 2}, {-269, 0, 2}, {-34, 0, 88}, {-4, 0, 88}, {26, 0, 88}, {35, 0, 88}, {68, 0, 53}},
    {{-264, 0, 2}, {-264, 0, 2}, {-264, 0, 2}, {-43, 0, 90}, {-3, 0, 94}, {29, 0, 94}, {70, 0, 91}, {90, 0, 68}},
    {{-245, 0, -13}, {-245, 0, -13}, {-245, 0, -13}, {-34, 0, 90}, {-4, 0, 90}, {26, 0, 90}, {55, 0, 90}, {95, 0, 59}},
};

// Out-of-range input falls back instead of failing: an unknown scene reads the row of scene 39,
// and a place past 7 reads place 0. Scene 41 with place 8 gives row 2, place 0.
plat::math::Vector3 At(const float (&table)[3][kFurniturePlaces][3], int32_t scene, uint8_t place)
{
    const int s = scene >= 39 && scene <= 41 ? scene - 39 : 0;
    const int p = place < kFurniturePlaces ? place : 0;
    return {table[s][p][0], table[s][p][1], table[s][p][2]};
}

struct SRange {
    int32_t first, last;
};

template <size_t N>
bool In(const SRange (&ranges)[N], int32_t prop)
{
    // Both ends belong to the range, so {28480, 28480} matches exactly one item.
    for (const SRange& r : ranges)
        if (prop >= r.first && prop <= r.last)
            return true;
    return false;
}

const SRange kClouds[] = {{17379, 17380}, {17537, 17538}, {21743, 21744}};
const SRange kBrooms[] = {{17697, 17698}, {21141, 21142}, {27683, 27684}};
const SRange kSeesaws[] = {{23268, 23269}};
const SRange kBalloons[] = {{23314, 23315}};
const SRange kTails[] = {{910100, 910101}};
const SRange kBedMounts[] = {{25247, 25250}, {25347, 25348}, {26843, 26844}, {27030, 27031}, {29973, 29974}};
// Holds all the ranges of kBedMounts and more: 27737 is refused on the sofa but allowed on the
// bed.
const SRange kSofaMounts[] = {{25247, 25250}, {25347, 25348}, {26843, 26844}, {27030, 27031}, {27737, 27738},
                              {27910, 27911}, {28196, 28199}, {28349, 28358}, {28463, 28466}, {28473, 28478},
                              {28480, 28480}, {28497, 28497}, {28932, 28949}, {29630, 29633}, {29973, 29974},
                              {30253, 30258}, {30576, 30579}, {30815, 30818}, {31135, 31140}, {31349, 31352}};

} // namespace

plat::math::Vector3 FurniturePlace(int32_t scene, uint8_t place)
{
    return At(kSit, scene, place);
}

plat::math::Vector3 StandUpPlace(int32_t scene, uint8_t place)
{
    return At(kStand, scene, place);
}

const char* FurnitureRefusal(int32_t prop, bool sofa)
{
    if (In(kClouds, prop))
        return sofa ? "请先卸下筋斗云，再坐沙发吧" : "请先卸下筋斗云，再躺上床吧";
    if (In(kBrooms, prop))
        return sofa ? "请先卸下飞行扫把，再坐沙发吧" : "请先卸下飞行扫把，再躺上床吧";
    if (In(kSeesaws, prop))
        return sofa ? "请先卸下跷跷板，再坐沙发吧" : "请先卸下跷跷板，再躺上床吧";
    if (In(kBalloons, prop))
        return sofa ? "请先卸下气球，再坐沙发吧" : "请先卸下气球，再躺上床吧";
    if (In(kTails, prop))
        return sofa ? "请先卸下尾巴，再坐沙发吧" : "请先卸下尾巴，再躺上床吧";
    // Only mounts depend on the furniture; the lists above forbid the sofa and the bed alike.
    if (sofa ? In(kSofaMounts, prop) : In(kBedMounts, prop))
        return sofa ? "请先卸下坐骑，再坐沙发吧" : "请先卸下坐骑，再躺上床吧";
    return nullptr;
}

} // namespace roomhouse
