/*
 * Adapts the instance manager's clock to the time source interface, looking it up on every call so
 * that the source may be fetched before the clock exists.
 */
#include "state/LocalTimeSource.h"

#include "platform/clock/LocalTime.h"
#include "platform/clock/TimeSource.h"
#include "system/InstanceMgr.h"

namespace {

class CLocalTimeSource final : public plat::clock::ITimeSource {
public:
    uint32_t NowMs() const override
    {
        CInstanceMgr* instance = CInstanceMgr::Get();
        const ILocalTime* clock = instance ? instance->GetLocalTime() : nullptr;
        return clock ? clock->GetTime() : 0;
    }
};

} // namespace

const plat::clock::ITimeSource& LocalTimeSource()
{
    // Static, so the returned reference outlives the call.
    static const CLocalTimeSource source;
    return source;
}
