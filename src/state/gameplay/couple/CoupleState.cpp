// The couple game's kept values (see CoupleState.h).
#include "state/gameplay/couple/CoupleState.h"

#include <utility>

#include "avatar/BillboardAnim.h"

namespace gameplay {

SHeartMeter::SHeartMeter() = default;
SHeartMeter::SHeartMeter(SHeartMeter&&) noexcept = default;

SHeartMeter& SHeartMeter::operator=(SHeartMeter&& o) noexcept
{
    if (this == &o)
        return *this;
    Destroy(); // in its order, before the members take the other meter's
    big = std::move(o.big);
    front = std::move(o.front);
    for (int i = 0; i < kCoupleHearts; ++i)
        small[i] = std::move(o.small[i]);
    record = std::move(o.record);
    for (int k = 0; k < 2; ++k) {
        shown[k] = o.shown[k];
        once[k] = o.once[k];
    }
    return *this;
}

SHeartMeter::~SHeartMeter()
{
    Destroy();
}

void SHeartMeter::Destroy()
{
    // A set deletes the sets under it: the children go first so that none is freed twice.
    small[kMiddleHeart].reset();
    for (int i = 0; i < kMiddleHeart; ++i)
        small[i].reset();
    front.reset();
    big.reset();
    record.reset();
}

int SCouples::CoupleOfSlot(uint8_t slot) const
{
    if (slot == kNoCoupleSlot)
        return -1;
    for (int c = 0; c < kCouples; ++c)
        if (list[c][0] == slot || list[c][1] == slot)
            return c;
    return -1;
}

} // namespace gameplay
