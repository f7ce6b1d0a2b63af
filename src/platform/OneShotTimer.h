#pragma once
// One-shot delayed calls in place of the multimedia timer's single events: each scheduled call
// runs once, `delayMs` after it was scheduled. On the steady clock a thread of the timer runs
// them; on a clock the caller drives (tests), nothing runs until RunDue is called.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace plat {
namespace clock {
class ITimeSource;
}

class OneShotTimer {
public:
    // Null: the steady clock with the timer's own thread.
    explicit OneShotTimer(const clock::ITimeSource* source = nullptr);
    ~OneShotTimer();
    OneShotTimer(const OneShotTimer&) = delete;
    OneShotTimer& operator=(const OneShotTimer&) = delete;

    void Schedule(uint32_t delayMs, std::function<void()> call);
    // Runs the calls that are due now (in the order of their due times); returns how many ran.
    size_t RunDue();
    size_t Pending() const;

private:
    struct SCall {
        uint32_t due;
        uint64_t order;
        std::function<void()> call;
    };
    uint32_t Now() const;
    void Run();

    const clock::ITimeSource* m_source;
    mutable std::mutex m_lock;
    std::condition_variable m_cv;
    std::vector<SCall> m_calls;
    uint64_t m_order = 0;
    bool m_stop = false;
    std::thread m_thread;
};

} // namespace plat
