/*
 * Keeps one signalled flag per member under a single mutex; Signal sets a flag and wakes the
 * waiters, whose wait predicate takes the lowest set one through TakeLocked.
 */
#include "platform/EventGroup.h"

#include <condition_variable> // brings the clocks; <chrono> itself does not build with GBK literals

namespace plat {

// m_signalled is sized from m_manual because the parameter has already been moved from; this
// relies on m_manual being declared first.
EventGroup::EventGroup(std::vector<bool> manualReset) : m_manual(std::move(manualReset)), m_signalled(m_manual.size(), false) {}

void EventGroup::Signal(int index)
{
    {
        std::lock_guard<std::mutex> g(m_lock);
        if (index < 0 || index >= int(m_signalled.size()))
            return;
        m_signalled[size_t(index)] = true;
    }
    m_cv.notify_all();
}

void EventGroup::Reset(int index)
{
    std::lock_guard<std::mutex> g(m_lock);
    if (index >= 0 && index < int(m_signalled.size()))
        m_signalled[size_t(index)] = false;
}

bool EventGroup::IsSignalled(int index) const
{
    std::lock_guard<std::mutex> g(m_lock);
    return index >= 0 && index < int(m_signalled.size()) && m_signalled[size_t(index)];
}

// The caller must hold m_lock, so finding and clearing a flag is one step and an auto-reset signal
// releases a single waiter.
int EventGroup::TakeLocked()
{
    for (size_t i = 0; i < m_signalled.size(); ++i)
        if (m_signalled[i]) {
            if (!m_manual[i])
                m_signalled[i] = false;
            return int(i);
        }
    return -1;
}

int EventGroup::WaitAny()
{
    std::unique_lock<std::mutex> g(m_lock);
    int got = -1;
    m_cv.wait(g, [&] { return (got = TakeLocked()) >= 0; });
    return got;
}

int EventGroup::WaitAnyFor(uint32_t ms)
{
    std::unique_lock<std::mutex> g(m_lock);
    int got = -1;
    m_cv.wait_for(g, std::chrono::milliseconds(ms), [&] { return (got = TakeLocked()) >= 0; });
    return got;
}

} // namespace plat
