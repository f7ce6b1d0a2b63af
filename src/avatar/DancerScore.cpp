// The dancer's score record helpers used by the gameplay states.
#include "avatar/Dancer.h"

uint32_t CDancer::GetLevelThreshold(int index) const
{
    return index >= 0 && index < 3 ? uint32_t(m_nLevelThreshold[index]) : 0u;
}

// Returns the index of the lowest milestone this call crosses, or 0xFFFF for none: from 18, three
// more misses make 21 and return 1.
uint16_t CDancer::AddMissCount(uint32_t n)
{
    static constexpr uint32_t kMilestones[4] = {10, 20, 50, 100};
    const uint32_t before = m_nJudgeCount[3];
    m_nJudgeCount[3] = before + n;
    // Below this life the misses are still counted, but no milestone is reported.
    if (m_nLife < -149)
        return 0xFFFF;
    for (uint16_t i = 0; i < 4; ++i)
        if (before < kMilestones[i] && m_nJudgeCount[3] >= kMilestones[i])
            return i;
    return 0xFFFF;
}

float CDancer::GetHitRatio() const
{
    // Counts of 30, 20, 25 and 25 give 50; with nothing judged the ratio is 0, not a division by
    // zero.
    uint32_t all = m_nJudgeCount[0] + m_nJudgeCount[1] + m_nJudgeCount[2] + m_nJudgeCount[3];
    return all ? float(m_nJudgeCount[0] + m_nJudgeCount[1]) * 100.0f / float(all) : 0.0f;
}

float CDancer::GetTopRatio() const
{
    uint32_t all = m_nJudgeCount[0] + m_nJudgeCount[1] + m_nJudgeCount[2] + m_nJudgeCount[3];
    return all ? float(m_nJudgeCount[0]) * 100.0f / float(all) : 0.0f;
}

void CDancer::MarkTime()
{
    m_dwTimeMark = Now();
}
