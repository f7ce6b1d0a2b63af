#include "platform/input/EventTimeMap.h"

#include <cstdio>

namespace plat::input {

namespace {
int32_t Diff(uint32_t a, uint32_t b) { return static_cast<int32_t>(a - b); }
} // namespace

void EventTimeMap::SetReport(std::function<void(const char*)> report)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_report = std::move(report);
}

void EventTimeMap::Observe(uint32_t eventTime, uint32_t arrival)
{
    std::lock_guard<std::mutex> g(m_lock);
    const Sample s{arrival - eventTime, arrival};
    if (m_count == 0) {
        Restart(s);
        return;
    }
    const int32_t off = Diff(s.offset, m_offset);
    if (off > kFarMs || off < -kFarMs) {
        // Far from the estimate: a wild value, or the source's clock stepped. A step shows in
        // the next sample as well; only then does the estimate start again from these two.
        if (m_hasCandidate && Diff(s.offset, m_candidate.offset) <= kFarMs && Diff(s.offset, m_candidate.offset) >= -kFarMs) {
            Restart(m_candidate);
            Push(s);
            Recompute();
        } else {
            m_candidate = s;
            m_hasCandidate = true;
        }
        return;
    }
    m_hasCandidate = false;
    Push(s);
    Recompute();
}

uint32_t EventTimeMap::Map(uint32_t eventTime, uint32_t arrival) const
{
    std::lock_guard<std::mutex> g(m_lock);
    if (m_count == 0)
        return arrival;
    const uint32_t stamp = eventTime + m_offset;
    const int32_t early = Diff(arrival, stamp);
    if (early > kFarMs || early < -kFarMs) {
        ReportOnce();
        return arrival;
    }
    // A stamp after the read can only come from an estimate that is still too high.
    return early < 0 ? arrival : stamp;
}

bool EventTimeMap::Offset(uint32_t& offset) const
{
    std::lock_guard<std::mutex> g(m_lock);
    offset = m_offset;
    return m_count > 0;
}

void EventTimeMap::Restart(const Sample& first)
{
    m_count = 0;
    m_next = 0;
    m_hasCandidate = false;
    Push(first);
    m_offset = first.offset;
}

void EventTimeMap::Push(const Sample& s)
{
    m_samples[m_next] = s;
    m_next = (m_next + 1) % kSamples;
    if (m_count < kSamples)
        ++m_count;
}

void EventTimeMap::Recompute()
{
    // The newest sample always counts; older ones while they are recent.
    const Sample& newest = m_samples[(m_next + kSamples - 1) % kSamples];
    uint32_t best = newest.offset;
    for (int i = 0; i < m_count; ++i) {
        const Sample& s = m_samples[i];
        if (Diff(newest.arrival, s.arrival) > static_cast<int32_t>(kWindowMs))
            continue;
        if (Diff(s.offset, best) < 0)
            best = s.offset;
    }
    m_offset = best;
}

void EventTimeMap::ReportOnce() const
{
    if (m_reported)
        return;
    m_reported = true;
    const char* text = "input: an event time far from the device clock's offset; taken at its arrival";
    if (m_report)
        m_report(text);
    else
        std::fprintf(stderr, "%s\n", text);
}

} // namespace plat::input
