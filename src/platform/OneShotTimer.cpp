/*
 * Keeps delayed calls in one list under m_lock and runs each after taking it out. Schedule adds a
 * call and wakes the worker, which sleeps until the nearest due time and then goes through RunDue,
 * the same path a caller with its own clock uses. The worker starts with the first scheduled call.
 */
#include "platform/OneShotTimer.h"

#include <algorithm>
#include <climits>
#include <iterator>

#include "platform/clock/TimeSource.h"

namespace plat {

OneShotTimer::OneShotTimer(const clock::ITimeSource* source) : m_source(source) {}

OneShotTimer::~OneShotTimer()
{
    {
        // Set under the lock, so the worker cannot miss it between testing m_stop and starting to
        // wait.
        std::lock_guard<std::mutex> g(m_lock);
        m_stop = true;
    }
    m_cv.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

uint32_t OneShotTimer::Now() const { return m_source ? m_source->NowMs() : clock::GetSteadyTimeSource().NowMs(); }

void OneShotTimer::Schedule(uint32_t delayMs, std::function<void()> call)
{
    if (!call)
        return;
    {
        std::lock_guard<std::mutex> g(m_lock);
        m_calls.push_back(SCall{Now() + delayMs, m_order++, std::move(call)});
        if (!m_source && !m_thread.joinable())
            m_thread = std::thread(&OneShotTimer::Run, this);
    }
    m_cv.notify_all();
}

size_t OneShotTimer::RunDue()
{
    std::vector<SCall> due;
    {
        std::lock_guard<std::mutex> g(m_lock);
        const uint32_t now = Now();
        // The signed difference survives the wrap of the 32-bit clock: due 0xFFFFFFFB and now 5
        // give 10, so the call is due.
        auto isDue = [now](const SCall& c) { return static_cast<int32_t>(now - c.due) >= 0; };
        auto firstDue = std::stable_partition(m_calls.begin(), m_calls.end(), [&](const SCall& c) { return !isDue(c); });
        due.assign(std::make_move_iterator(firstDue), std::make_move_iterator(m_calls.end()));
        m_calls.erase(firstDue, m_calls.end());
    }
    std::sort(due.begin(), due.end(), [](const SCall& a, const SCall& b) {
        const int32_t d = static_cast<int32_t>(a.due - b.due);
        // Equal due times fall back to the order of scheduling.
        return d != 0 ? d < 0 : a.order < b.order;
    });
    // The lock is free here, so a call may itself use Schedule or Pending.
    for (auto& c : due)
        c.call();
    return due.size();
}

size_t OneShotTimer::Pending() const
{
    std::lock_guard<std::mutex> g(m_lock);
    return m_calls.size();
}

void OneShotTimer::Run()
{
    std::unique_lock<std::mutex> g(m_lock);
    while (!m_stop) {
        if (m_calls.empty()) {
            m_cv.wait(g);
            continue;
        }
        const uint32_t now = Now();
        int32_t wait = INT32_MAX;
        for (const SCall& c : m_calls)
            wait = std::min(wait, static_cast<int32_t>(c.due - now));
        // Schedule's notify cuts this wait short, so a new, earlier call is taken into account.
        if (wait > 0) {
            m_cv.wait_for(g, std::chrono::milliseconds(wait));
            continue;
        }
        g.unlock();
        RunDue();
        g.lock();
    }
}

} // namespace plat
