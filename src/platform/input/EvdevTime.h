#pragma once
// The kernel's time of each dance-mat button change, read from the event device SDL's joystick
// opened (/dev/input/eventN; every reader of an event device gets its own copy of the events).
// A thread wakes as soon as the kernel has an event, keeps the kernel's stamps of button
// changes in order for the pump to take, and samples the kernel clock's offset from the input
// clock into an EventTimeMap (its stamps are asked on CLOCK_MONOTONIC, the input clock, so the
// offset is about 0; it is measured all the same). Only buttons are read.
#include <cstdint>
#include <deque>
#include <mutex>
#include <vector>

#include "platform/input/EventTimeMap.h"
#include "platform/input/ReaderThread.h"

namespace plat::clock {
class ITimeSource;
}

namespace plat::input {

class EvdevTimeReader {
public:
    explicit EvdevTimeReader(const plat::clock::ITimeSource& time) : m_time(time) {}
    ~EvdevTimeReader();
    EvdevTimeReader(const EvdevTimeReader&) = delete;
    EvdevTimeReader& operator=(const EvdevTimeReader&) = delete;

    // Opens the event device at `path` and numbers its buttons as SDL's Linux joystick does
    // (codes from BTN_JOYSTICK up, then the ones below); false when it cannot be read or its
    // button count is not `buttons` (SDL then numbers them otherwise).
    bool Start(const char* path, int buttons);
    // Reads kernel input events from `fd` (taken over) with the given code -> button numbering
    // (-1: not a button); for tests, which feed a pipe.
    bool StartOnFd(int fd, std::vector<int> buttonOfCode);
    bool IsRunning() const { return m_thread.IsRunning(); }
    void Stop();

    // The kernel time (ms) of the oldest change of `button` to `down` not yet taken; older
    // changes of that button are passed over. False when none was read.
    bool Take(int button, bool down, uint32_t& time);
    EventTimeMap& Times() { return m_map; }

    // Most changes kept per button while the pump has not taken them.
    static constexpr size_t kKeptChanges = 16;

private:
    struct Change {
        bool down;
        uint32_t time;
    };
    void Run();

    const plat::clock::ITimeSource& m_time;
    EventTimeMap m_map;
    std::mutex m_lock;
    std::vector<std::deque<Change>> m_changes; // by button
    std::vector<int> m_buttonOfCode;
    int m_fd = -1;
    ReaderThread m_thread;
};

} // namespace plat::input
