/*
 * Runs the callback from a worker thread that sleeps on m_cv, so Stop can wake it in mid-period
 * and join it.
 */
#include "platform/PeriodicTimer.h"

#include <condition_variable> // brings the clocks; <chrono> itself does not build with GBK literals

namespace plat {

PeriodicTimer::~PeriodicTimer() { Stop(); }

bool PeriodicTimer::Start(uint32_t periodMs, std::function<void()> callback)
{
    if (m_thread.joinable() || periodMs == 0 || !callback)
        return false;
    m_stop = false;
    m_callback = std::move(callback);
    m_thread = std::thread(&PeriodicTimer::Run, this, periodMs);
    return true;
}

void PeriodicTimer::Stop()
{
    if (!m_thread.joinable())
        return;
    {
        std::lock_guard<std::mutex> g(m_lock);
        m_stop = true;
    }
    m_cv.notify_all();
    m_thread.join();
}

void PeriodicTimer::Run(uint32_t periodMs)
{
    auto next = std::chrono::steady_clock::now();
    std::unique_lock<std::mutex> g(m_lock);
    for (;;) {
        // Counted from the last deadline: with a 10 ms period, a callback lasting from 10 to 35 is
        // followed at once by the ticks for 20 and 30.
        next += std::chrono::milliseconds(periodMs);
        if (m_cv.wait_until(g, next, [&] { return m_stop; }))
            return;
        // Unlocked so that Stop can set m_stop during a callback.
        g.unlock();
        m_callback();
        ++m_ticks;
        g.lock();
    }
}

} // namespace plat
