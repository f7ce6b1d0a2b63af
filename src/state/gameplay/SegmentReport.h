#pragma once
// The play reports' arithmetic and bodies: a segment's accuracy and the dance time it earns,
// the segment report 4014/4106 with its packed show-time log, the bubble lanes 4112, the drum
// roll request 4072 and the end report 4016 of an empty stage.
#include <cstddef>
#include <cstdint>
#include <vector>

class CMsg;

namespace gameplay {

// The show-time log's entry of a judgement class: class - 1, a miss (class 0) entering as 0
// like class 1 (as -1 it would spill into the three neighbours of its packed byte).
uint8_t JudgeLogEntry(int cls);

// (class 4 + class 3) / all four; 1.0 for a segment without judgements.
float SegmentAccuracy(const uint16_t counts[4]);
// The seconds of a segment of duration d that an accuracy earns: all, 90 % or nothing.
float SegmentBudget(float duration, float accuracy);

struct SSegmentReport {
    uint32_t segment = 0;
    float budget = 0.0f;
    uint16_t counts[4] = {};
    uint32_t maxCombo = 0;
    int32_t lifeOrLevel = 0;
    int32_t bonusScore = 0;
    bool showTime = false;
    const std::vector<uint8_t>* showTimeLog = nullptr; // entries 0..3 (class minus 1)
};
void WriteSegmentReport(CMsg& msg, const SSegmentReport& r);

// Entries packed four to a byte, entry k in bits 2 (k mod 4) and 2 (k mod 4) + 1.
void PackTwoBitEntries(CMsg& msg, const uint8_t* entries, size_t count);
// 4112: per bubble list a 32-bit count and the entries minus 1, packed.
void WriteBubbleLanes(CMsg& msg, const std::vector<uint8_t> (&lists)[4]);

// 4016 of a start without players: u8 1, u8 0 and, in pet mode the hearts, in plain rooms the
// hit percentage of the marked counts.
void WriteEmptyStageEnd(CMsg& msg, bool petMode, uint8_t hearts, bool plainRoom, const uint16_t marked[4]);

} // namespace gameplay
