// The couple finale's pose rules (see CoupleFinaleRules.h).
#include "state/gameplay/couple/CoupleFinaleRules.h"

namespace gameplay {

namespace {

// A partner's change of place: an x step, or a new x and z, and a new heading; the flags say
// which of them apply.
struct SPlace {
    bool setX = false, addX = false, setZ = false, setHeading = false;
    float x = 0.0f, z = 0.0f, heading = 0.0f;
};

constexpr SPlace None() { return {}; }
constexpr SPlace Add(float dx) { return {false, true, false, false, dx, 0.0f, 0.0f}; }
constexpr SPlace At(float x, float z) { return {true, false, true, false, x, z, 0.0f}; }
// The heading comes first in the call but is stored last: Turned(-90, -12.651, 1.307) gives x
// -12.651, z 1.307 and heading -90.
constexpr SPlace Turned(float heading, float x, float z) { return {true, false, true, true, x, z, heading}; }

struct SPoseRow {
    int category;
    int position; // -1: any position
    SPlace a, b;
};

// Add rows count from the centred x of 20 or -20: a partner B standing at 20 in pose 14/1 moves by
// -40 to -20. A pose without a row, such as 14/2, leaves both partners centred.
const SPoseRow kPlaces[] = {
    {14, 0, Add(-15.0f), Add(-15.0f)},
    {14, 1, None(), Add(-40.0f)},
    {15, 0, At(13.551f, -1.137f), At(-11.868f, -0.972f)},
    {15, 1, None(), Add(-40.0f)},
    {15, 2, Add(3.5f), Add(-3.5f)},
    {16, 0, At(11.786f, -4.643f), At(-13.227f, 6.738f)},
    {16, 1, Turned(-90.0f, -12.651f, 1.307f), Turned(90.0f, 13.604f, -1.298f)},
    {16, 2, Add(5.0f), None()},
    {16, 3, Add(5.0f), Add(-35.0f)},
    {38, -1, Turned(-90.0f, -29.958f, -20.0f), Turned(90.0f, 4.5f, -20.0f)},
    {39, -1, Turned(-90.0f, -28.406f, 30.0f), Turned(90.0f, 12.196f, 30.0f)},
    {40, -1, Turned(-90.0f, -23.87f, -10.0f), Turned(90.0f, 10.663f, -10.0f)},
};

} // namespace

// A ratio on a bound belongs to the upper band. For class 2, 0.75 gives the fixed pose 13, 0.85 a
// drawn 14, 0.95 a drawn 15 and 0.98 a drawn 16 with the heart; for class 0 the same ratios give
// 13, 13, 14 and 14.
SCouplePose ScorePose(float r, uint8_t noteClass)
{
    const int c = noteClass <= 2 ? noteClass : 0;
    if (r < 0.7f)
        return {};
    if (r < 0.8f)
        return {13, false, false};
    if (r < 0.9f)
        return c == 2 ? SCouplePose{14, true, false} : SCouplePose{13, false, false};
    if (r < 0.98f)
        return {c == 2 ? 15 : 14, true, false};
    return {14 + c, true, c == 2};
}

int ItemPoseCategory(int32_t item)
{
    switch (item) {
    case 100892: return 38;
    case 100893: return 39;
    case 100894: return 40;
    default: return -1;
    }
}

void PlaceForPose(plat::math::Vector3& at, float& heading, int category, uint32_t position, bool partnerA)
{
    for (const SPoseRow& row : kPlaces) {
        // The sign is tested first, because -1 cast to unsigned would equal no drawn position;
        // categories 38 to 40 so match whatever was drawn.
        if (row.category != category || (row.position >= 0 && uint32_t(row.position) != position))
            continue;
        const SPlace& p = partnerA ? row.a : row.b;
        if (p.setHeading)
            heading = p.heading;
        if (p.addX)
            at.x += p.x;
        if (p.setX)
            at.x = p.x;
        if (p.setZ)
            at.z = p.z;
        return;
    }
}

} // namespace gameplay
