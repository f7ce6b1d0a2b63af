// The couple stage's and meters' tables (see CoupleTables.h).
#include "state/gameplay/couple/CoupleTables.h"

#include "state/gameplay/ItemRanges.h"

namespace gameplay {

namespace {

const SCoupleSpot kSpots[kCouples] = {
    {{{-20, 0, -20}, {20, 0, -20}}, {0, 60, 10}},
    {{{-105, 0, 75}, {-65, 0, 75}}, {-90, 60, 105}},
    {{{65, 0, 75}, {105, 0, 75}}, {90, 60, 105}},
};

constexpr int32_t kWings[][2] = {
#include "state/gameplay/couple/CoupleWings.inc"
};

constexpr float kHeartLayout[kCoupleHearts][3] = {
#include "state/gameplay/couple/HeartLayout.inc"
};

// 4 / 19 as the meter's float: twenty hearts a side at a ratio of 0.95.
constexpr float kHeartsPerPercent = 0.21052632f;

} // namespace

const SCoupleSpot& CoupleSpot(int couple)
{
    return kSpots[couple >= 0 && couple < kCouples ? couple : 0];
}

float CouplePartnerHeading(int place)
{
    return place == 1 ? 90.0f : -90.0f;
}

bool IsCoupleWingsItem(int32_t item)
{
    return InItemRanges(kWings, item);
}

size_t CoupleWingsCount()
{
    return ItemRangesCount(kWings);
}

const float (&HeartPlace(int index))[3]
{
    return kHeartLayout[index >= 0 && index < kCoupleHearts ? index : 0];
}

float PartnerRatio(uint32_t classFour, uint32_t notes)
{
    if (notes == 0)
        return 0.0f; // a chart without notes scores nothing rather than dividing by zero
    return float(classFour) / float(notes);
}

int HeartsLit(float r)
{
    // The ratio and both factors are 32-bit floats; their product is taken wider before it is
    // cut, so 0.95 (just below it as a float) lights 19 hearts and 0.951 lights 20.
    const double hearts = double(r) * double(100.0f) * double(kHeartsPerPercent);
    if (!(hearts > 0.0))
        return 0;
    return hearts >= double(kHeartsASide) ? kHeartsASide : int(hearts);
}

} // namespace gameplay
