#pragma once
// A small set of wait events, in place of Win32 events and WaitForMultipleObjects: a thread
// waits until any member is signalled; auto-reset members are cleared when they wake a waiter,
// manual-reset members stay signalled until Reset. The lowest signalled index wins.
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <vector>

namespace plat {

class EventGroup {
public:
    // One entry per member: true for manual reset.
    explicit EventGroup(std::vector<bool> manualReset);

    void Signal(int index);
    void Reset(int index);
    bool IsSignalled(int index) const;
    // Blocks until a member is signalled; returns its index.
    int WaitAny();
    // As WaitAny, but gives -1 when nothing was signalled within `ms` milliseconds.
    int WaitAnyFor(uint32_t ms);
    int Size() const { return int(m_manual.size()); }

private:
    int TakeLocked();

    mutable std::mutex m_lock;
    std::condition_variable m_cv;
    std::vector<bool> m_manual;
    std::vector<bool> m_signalled;
};

} // namespace plat
