#pragma once
// Keeps frames that each count a fixed length of time from running ahead of real time. While a
// replay is recorded to video every frame counts exactly 50 ms on the local clock, but its music
// plays in real time: frames drawn faster than that would show the dancers ahead of the music.
#include <cstdint>

namespace plat::clock {

class CFramePacer {
public:
    explicit CFramePacer(uint32_t frameMs) : m_frameMs(frameMs) {}

    // How long (ms) to wait before the frame that would start at real time `nowMs`. Frame n of a
    // run starts no earlier than n frame lengths after the run's first frame; frames that took
    // longer are made up by the next ones, which then do not wait until the run is in time.
    uint32_t WaitBefore(uint32_t nowMs);
    // The next frame starts a new run.
    void Reset() { m_running = false; }

private:
    uint32_t m_frameMs;
    bool m_running = false;
    uint32_t m_due = 0; // real time at which the next frame may start
};

} // namespace plat::clock
