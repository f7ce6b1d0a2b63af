#include "platform/clock/LocalTime.h"

#include "platform/clock/TimeSource.h"

namespace plat::clock {
namespace {

class CLocalTime final : public ILocalTime {
public:
    explicit CLocalTime(ITimeSource& source) : m_source(source), m_lastReal(source.NowMs()), m_time(m_lastReal) {}

    uint32_t GetTime() const override { return m_time; }
    uint32_t GetFrameTime() const override { return m_frameTime; }
    uint32_t GetTickSourceTime() const override { return m_lastReal; }

    bool IsElapsed(uint32_t* last, uint32_t interval, bool reset) override
    {
        if (!last || m_time - *last < interval)
            return false;
        if (reset)
            *last = m_time;
        return true;
    }

    void Tick() override
    {
        uint32_t real = m_source.NowMs();
        m_frameTime = real - m_lastReal;
        m_lastReal = real;
        m_time += m_frameTime;
    }

    // While a video is recorded the frame sets the time itself; the real-time base keeps moving
    // so that the first Tick afterwards adds only the length of that one frame.
    void SetTime(uint32_t time) override
    {
        m_time = time;
        m_lastReal = m_source.NowMs();
    }
    void SetFrameTime(uint32_t frameTime) override { m_frameTime = frameTime; }

private:
    ITimeSource& m_source;
    uint32_t m_lastReal;
    uint32_t m_time;
    uint32_t m_frameTime = 0;
};

} // namespace
} // namespace plat::clock

ILocalTime* CreateLocalTime(plat::clock::ITimeSource* source)
{
    return new plat::clock::CLocalTime(source ? *source : plat::clock::GetSteadyTimeSource());
}
