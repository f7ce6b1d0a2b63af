// Play report bodies (see SegmentReport.h).
#include "state/gameplay/SegmentReport.h"

#include "net/Msg.h"

namespace gameplay {

uint8_t JudgeLogEntry(int cls)
{
    // Clamped to 0..3 so that an entry fits two bits: class 2 gives 1, 3 gives 2, 4 and above give
    // 3.
    return cls <= 1 ? 0 : cls >= 4 ? 3 : uint8_t(cls - 1);
}

float SegmentAccuracy(const uint16_t c[4])
{
    uint32_t all = uint32_t(c[0]) + c[1] + c[2] + c[3];
    if (all == 0)
        return 1.0f;
    // Counts {6, 3, 1, 0} give 9 / 10, which SegmentBudget turns into 9 s of a 10 s segment.
    return float(uint32_t(c[0]) + c[1]) / float(all);
}

float SegmentBudget(float duration, float accuracy)
{
    // The exact compare works because equal sums divide to exactly 1.0.
    if (accuracy == 1.0f)
        return duration;
    if (accuracy >= 0.9f)
        return 0.9f * duration;
    return 0.0f;
}

void PackTwoBitEntries(CMsg& msg, const uint8_t* e, size_t n)
{
    uint8_t byte = 0;
    for (size_t k = 0; k < n; ++k) {
        byte = uint8_t(byte | ((e[k] & 3u) << (2 * (k % 4))));
        // Writes on each fourth entry and on the last: {1, 2, 3, 0, 2} becomes 0x39, 0x02.
        if (k % 4 == 3 || k + 1 == n) {
            msg.Write<uint8_t>(byte);
            byte = 0;
        }
    }
}

void WriteSegmentReport(CMsg& msg, const SSegmentReport& r)
{
    msg.Write<uint32_t>(r.segment).Write<float>(r.budget);
    for (uint16_t c : r.counts)
        msg.Write<uint16_t>(c);
    msg.Write<uint32_t>(r.maxCombo).Write<int32_t>(r.lifeOrLevel).Write<int32_t>(r.bonusScore);
    if (!r.showTime)
        return;
    // A null log is reported as a count of 0 with no packed bytes.
    size_t n = r.showTimeLog ? r.showTimeLog->size() : 0;
    msg.Write<uint32_t>(uint32_t(n));
    if (n)
        PackTwoBitEntries(msg, r.showTimeLog->data(), n);
}

void WriteBubbleLanes(CMsg& msg, const std::vector<uint8_t> (&lists)[4])
{
    for (const auto& list : lists) {
        msg.Write<uint32_t>(uint32_t(list.size()));
        // Entries must be 1..4; a 0 would wrap to 255 and be packed as 3.
        std::vector<uint8_t> minus(list.size());
        for (size_t i = 0; i < list.size(); ++i)
            minus[i] = uint8_t(list[i] - 1);
        PackTwoBitEntries(msg, minus.data(), minus.size());
    }
}

void WriteEmptyStageEnd(CMsg& msg, bool petMode, uint8_t hearts, bool plainRoom, const uint16_t m[4])
{
    msg.Write<uint8_t>(1).Write<uint8_t>(0);
    if (petMode) {
        msg.Write<uint8_t>(hearts);
        return;
    }
    if (!plainRoom)
        return;
    uint16_t sum = uint16_t(m[0] + m[1] + m[2] + m[3]);
    // Rounds down, {1, 1, 1, 0} giving 33; a zero sum must not reach the division.
    msg.Write<uint8_t>(sum ? uint8_t(uint32_t(m[0]) * 100 / sum) : 0);
}

} // namespace gameplay
