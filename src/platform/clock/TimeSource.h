#pragma once
// Where the clocks read real time from: a monotonic millisecond counter. The program uses the
// steady clock; tests install a fake source that they move by hand.
#include <atomic>
#include <cstdint>

namespace plat::clock {

class ITimeSource {
public:
    virtual ~ITimeSource() = default;
    // Milliseconds of a monotonic counter; wraps at 2^32 (callers take unsigned differences).
    virtual uint32_t NowMs() const = 0;
};

// The monotonic system clock (what std::chrono::steady_clock reads) in milliseconds.
class SteadyTimeSource final : public ITimeSource {
public:
    uint32_t NowMs() const override;
};

// A source that only moves when told to. Safe to read from other threads.
class FakeTimeSource final : public ITimeSource {
public:
    explicit FakeTimeSource(uint32_t start = 0) : m_now(start) {}
    uint32_t NowMs() const override { return m_now.load(); }
    void Set(uint32_t ms) { m_now.store(ms); }
    void Advance(uint32_t ms) { m_now.fetch_add(ms); }

private:
    std::atomic<uint32_t> m_now;
};

// The process-wide steady source (never null).
ITimeSource& GetSteadyTimeSource();

} // namespace plat::clock
