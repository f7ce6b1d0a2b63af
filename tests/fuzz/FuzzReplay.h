#pragma once
// What the replay players' fuzz targets share: a local clock the target moves by hand, a
// four-segment dance of four beats each in the oldest layout (no beat header), so that recorded
// steps are really taken, and the reading of a recording's seat records and events from the
// input.
#include <cstdint>
#include <cstring>
#include <vector>

#include "note/replay/ReplayRecorder.h"
#include "note/replay/ReplayTypes.h"
#include "platform/clock/LocalTime.h"

namespace fuzzreplay {

class CFuzzClock : public ILocalTime {
public:
    uint32_t GetTime() const override { return now; }
    uint32_t GetFrameTime() const override { return 16; }
    bool IsElapsed(uint32_t* last, uint32_t interval, bool reset) override
    {
        if (!last || now - *last < interval)
            return false;
        if (reset)
            *last = now;
        return true;
    }
    void Tick() override {}
    void SetTime(uint32_t t) override { now = t; }
    void SetFrameTime(uint32_t) override {}
    uint32_t now = 1000;
};

inline std::vector<uint8_t> FourSegmentDance()
{
    std::vector<uint8_t> b;
    auto u32 = [&b](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b.push_back(uint8_t(v >> (8 * i)));
    };
    auto fixed = [&b](const char* text, size_t n) {
        const size_t len = std::strlen(text);
        for (size_t i = 0; i < n; ++i)
            b.push_back(i < len ? uint8_t(text[i]) : 0);
    };
    fixed("PAS00000", 8);
    fixed("dance", 260);
    u32(4);
    for (int s = 0; s < 4; ++s) {
        u32(0);
        u32(4);
        u32(1);
        fixed("dance01.mot", 260);
        u32(0);
        u32(0);
        const float duration = 0.4f;
        uint32_t bits;
        std::memcpy(&bits, &duration, 4);
        u32(bits);
    }
    return b;
}

// The input from `at` on, taken piece by piece (a piece past the end comes short).
struct SFuzzInput {
    const uint8_t* data;
    size_t size;
    size_t at;
    const uint8_t* Take(size_t n, size_t& got)
    {
        const uint8_t* p = data + at;
        got = n < size - at ? n : size - at;
        at += got;
        return p;
    }
};

// A count byte (0..32) and that many 56-byte seat records, each handed to the recorder.
inline void AddFuzzSeatRecords(SFuzzInput& in, CReplayRecorder& recorder)
{
    size_t got = 0;
    const uint8_t* n = in.Take(1, got);
    const int records = got ? n[0] % 33 : 0;
    for (int i = 0; i < records; ++i) {
        const uint8_t* r = in.Take(sizeof(SReplaySeatRecord), got);
        SReplaySeatRecord record;
        std::memcpy(record.bytes, r, got);
        recorder.AddSeatRecord(record);
    }
}

// The rest of the input as whole 44-byte events, at most 512 (`pending`: each waits its time,
// whatever status byte it came with).
inline std::vector<SReplayEvent> FuzzEvents(SFuzzInput& in, bool pending)
{
    std::vector<SReplayEvent> events;
    while (in.size - in.at >= sizeof(SReplayEvent) && events.size() < 512) {
        SReplayEvent e;
        std::memcpy(&e, in.data + in.at, sizeof e);
        in.at += sizeof e;
        if (pending)
            e.status = REPLAY_PENDING;
        events.push_back(e);
    }
    return events;
}

} // namespace fuzzreplay
