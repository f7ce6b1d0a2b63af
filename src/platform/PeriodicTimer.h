#pragma once
// A periodic timer on its own thread, in place of the multimedia timer: the callback runs every
// `periodMs` milliseconds (on the timer's thread) until Stop or destruction. Ticks are scheduled
// on a steady clock from the start, so a late tick does not shift the following ones.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

namespace plat {

class PeriodicTimer {
public:
    PeriodicTimer() = default;
    ~PeriodicTimer();
    PeriodicTimer(const PeriodicTimer&) = delete;
    PeriodicTimer& operator=(const PeriodicTimer&) = delete;

    // False when already running or the period is 0.
    bool Start(uint32_t periodMs, std::function<void()> callback);
    // Waits for a running callback to finish; must not be called from the callback.
    void Stop();
    bool IsRunning() const { return m_thread.joinable(); }
    uint64_t Ticks() const { return m_ticks.load(); }

private:
    void Run(uint32_t periodMs);

    std::thread m_thread;
    std::mutex m_lock;
    std::condition_variable m_cv;
    bool m_stop = false;
    std::function<void()> m_callback;
    std::atomic<uint64_t> m_ticks{0};
};

} // namespace plat
