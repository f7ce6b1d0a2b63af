#pragma once
// The part every relayed progress report (4015/4107) starts with: seat, segment, the segment's
// time, score, life and the four judgement counts.
#include <cstdint>

class CMsg;

namespace gameplay {

struct SProgressReport {
    uint8_t seat = 0;
    uint32_t segment = 0;
    float segmentTime = 0.0f;
    uint32_t score = 0;
    int32_t life = 0;
    uint16_t counts[4] = {};
};

// Reads the common part; the message's error flag tells a cut body.
void ReadProgressReport(CMsg& msg, SProgressReport& r);

} // namespace gameplay
