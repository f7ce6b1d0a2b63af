/*
 * Guards writes to a catalogue entry: null pointers change nothing, and state and taming degree
 * are set separately, so the caller must keep them in step.
 */
#include "system/services/MonsterEntry.h"

#include <utility>

CMonsterEntry::CMonsterEntry(std::unique_ptr<CMonsterInfo> info, uint16_t index) : m_info(std::move(info)), m_index(index)
{
}

int16_t CMonsterEntry::GetRequiredDegree() const
{
    return m_info ? m_info->GetRequiredDegree() : int16_t(-1);
}

void CMonsterEntry::SetState(const int32_t* state)
{
    if (state && *state >= MONSTER_UNMET && *state <= MONSTER_TAMING)
        m_state = *state;
}

void CMonsterEntry::SetTameDegree(const int16_t* degree)
{
    if (degree)
        m_degree = *degree;
}
