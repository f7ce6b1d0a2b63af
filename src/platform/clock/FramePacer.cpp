#include "platform/clock/FramePacer.h"

namespace plat::clock {

uint32_t CFramePacer::WaitBefore(uint32_t nowMs)
{
    if (!m_running) {
        m_running = true;
        m_due = nowMs + m_frameMs;
        return 0;
    }
    // Unsigned times wrap: the signed difference says which side of the due time we are.
    const int32_t ahead = static_cast<int32_t>(m_due - nowMs);
    m_due += m_frameMs;
    // A frame never waits longer than one frame length, whatever the source did.
    return ahead <= 0 ? 0 : ahead > int32_t(m_frameMs) ? m_frameMs : static_cast<uint32_t>(ahead);
}

} // namespace plat::clock
