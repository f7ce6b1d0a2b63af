#include "system/services/MonsterGauge.h"

#include <algorithm>
#include <climits>

CMonsterGauge::CMonsterGauge(int32_t maximum, const CMonsterInfo* owner)
    : m_max(maximum), m_current(maximum), m_owner(owner)
{
}

void CMonsterGauge::SetCurrent(const int32_t* value)
{
    if (value && *value >= 0 && *value <= m_max)
        m_current = *value;
}

int32_t CMonsterGauge::Decrease(const int32_t* amount)
{
    if (amount && m_current > 0) {
        // A blow past the counter's range ends at its edge instead of wrapping round.
        const int64_t left = int64_t(m_current) - int64_t(*amount);
        m_current = int32_t(std::clamp<int64_t>(left, INT32_MIN, INT32_MAX));
    }
    return m_current;
}
