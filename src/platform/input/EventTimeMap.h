#pragma once
// Maps the times a device source puts on its events (the X server's millisecond clock) onto the
// input clock (NowMs). The two clocks are related by an offset that nobody tells us, so it is
// measured from the events themselves: an event is always read after it happened, so every
// (arrival - event time) is an upper bound of the offset, and the smallest recent one is the
// estimate. Only the last samples of the last few seconds count, so that a clock step or a slow
// drift of either clock cannot keep an old minimum in force; a sample far from the estimate
// starts a new one only when the next sample confirms it (a step), so one wild event time
// cannot move it.
//
// Times are unsigned 32-bit milliseconds and every comparison is a wrapping difference, so a
// source clock that wraps past 2^32 maps on without a seam. Safe to call from several threads.
#include <cstdint>
#include <functional>
#include <mutex>

namespace plat::input {

class EventTimeMap {
public:
    // How long a sample counts towards the minimum (ms of arrival time).
    static constexpr uint32_t kWindowMs = 5000;
    // An event whose time is this far from the prediction is not believed (ms).
    static constexpr int32_t kFarMs = 1000;
    // How many of the latest samples count.
    static constexpr int kSamples = 16;

    // Where the one line about an unbelievable event time goes (default: standard error).
    void SetReport(std::function<void(const char*)> report);

    // A sample: an event of the source with time `eventTime` was read at `arrival` (input clock).
    // The arrival must not be earlier than the moment the event reached the process.
    void Observe(uint32_t eventTime, uint32_t arrival);
    // The input-clock stamp of an event read at `arrival`, never later than `arrival`. Without
    // an estimate, or for an event time far from the prediction (the source's clock jumped, a
    // wild value), the stamp is the arrival itself; the first such event is reported once.
    uint32_t Map(uint32_t eventTime, uint32_t arrival) const;

    // The offset in force (input clock minus source clock); false before the first sample.
    bool Offset(uint32_t& offset) const;

private:
    struct Sample {
        uint32_t offset;
        uint32_t arrival;
    };
    void Restart(const Sample& first);
    void Push(const Sample& s);
    void Recompute();
    void ReportOnce() const;

    mutable std::mutex m_lock;
    Sample m_samples[kSamples] = {};
    int m_count = 0, m_next = 0;
    uint32_t m_offset = 0;
    // A far sample waiting for a second one that agrees with it.
    bool m_hasCandidate = false;
    Sample m_candidate = {};
    mutable bool m_reported = false;
    std::function<void(const char*)> m_report;
};

} // namespace plat::input
