/*
 * Computes game time as a base plus the real milliseconds since Start; server samples shift that
 * base. GetTime returns a stored copy that Update only moves forward, so a backward shift shows as
 * a pause. ResetSync arms a flag that lets one sample set the copy directly.
 */
#include "platform/clock/NormalTimer.h"

#include "platform/clock/TimeSource.h"

namespace plat::clock {
namespace {

class CNormalTimer final : public INormalTimer {
public:
    explicit CNormalTimer(ITimeSource& source) : m_source(source) {}

    void Update() override
    {
        if (!m_started)
            return;
        uint32_t target = Target();
        // Only move forward: a negative difference means a sample pulled the time back.
        if (static_cast<int32_t>(target - m_time) > 0)
            m_time = target;
    }

    void Start(uint32_t startTime, uint32_t /*reserved*/) override
    {
        m_started = true;
        m_startReal = m_source.NowMs();
        m_base = startTime;
        m_time = startTime;
    }

    uint32_t GetTime() const override { return m_time; }

    int32_t CheckTimeSample(int32_t serverTime, int32_t delay) override
    {
        // A sample before Start begins the timer at 0, because Target needs a start stamp.
        if (!m_started)
            Start(0, 0);
        uint32_t now = Target();
        uint32_t server = static_cast<uint32_t>(serverTime) + static_cast<uint32_t>(delay > 0 ? delay : 0);
        // With now at 1000, serverTime 1200 and delay 50 give 250; serverTime 900 without delay
        // gives -100, and the time holds for 100 ms.
        int32_t correction = static_cast<int32_t>(server - now);
        m_base += static_cast<uint32_t>(correction);
        if (m_takeNextAsIs) {
            m_takeNextAsIs = false;
            m_time = Target();
        }
        Update();
        return correction;
    }

    void OnChannelEntered() override { ResetSync(); }
    void ResetSync() override { m_takeNextAsIs = true; }

private:
    // The unsigned difference stays right when the source wraps.
    uint32_t Target() const { return m_base + (m_source.NowMs() - m_startReal); }

    ITimeSource& m_source;
    bool m_started = false;
    uint32_t m_startReal = 0;
    uint32_t m_base = 0;
    uint32_t m_time = 0;
    bool m_takeNextAsIs = false;
};

} // namespace
} // namespace plat::clock

INormalTimer* CreateNormalTimer(plat::clock::ITimeSource* source)
{
    return new plat::clock::CNormalTimer(source ? *source : plat::clock::GetSteadyTimeSource());
}
