#pragma once
// One monster of the player's catalogue: its descriptor, its catalogue index and how far the
// player has come with it (met or not, the taming degree).
#include <cstdint>
#include <memory>

#include "system/services/MonsterInfo.h"

// 0 never met (degree -1), 1 seen (degree 0), 2 taming under way (degree above 0).
enum EMonsterState : int32_t { MONSTER_UNMET = 0, MONSTER_SEEN = 1, MONSTER_TAMING = 2 };

class CMonsterEntry {
public:
    // State 0, degree -1.
    CMonsterEntry(std::unique_ptr<CMonsterInfo> info, uint16_t index);
    virtual ~CMonsterEntry() = default;

    CMonsterInfo* GetInfo() const { return m_info.get(); }
    int32_t GetState() const { return m_state; }
    uint16_t GetIndex() const { return m_index; }
    int16_t GetTameDegree() const { return m_degree; }
    // The descriptor's required degree; -1 without a descriptor.
    int16_t GetRequiredDegree() const;
    // Kept when 0..2, else nothing.
    void SetState(const int32_t* state);
    void SetTameDegree(const int16_t* degree);

private:
    std::unique_ptr<CMonsterInfo> m_info;
    uint16_t m_index;
    int32_t m_state = MONSTER_UNMET;
    int16_t m_degree = -1;
};
