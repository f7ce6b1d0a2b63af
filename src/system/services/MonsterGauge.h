#pragma once
// The bounded life counter of one hunted monster, handed to the room and the song: it starts
// full, is set only within 0..maximum, and is worn down only while above 0.
#include <cstdint>

#include "data/room/RoomTypes.h"

class CMonsterInfo;

class IMonsterGauge : public IHuntObject {
public:
    virtual const CMonsterInfo* GetOwner() const = 0;
};

class CMonsterGauge : public IMonsterGauge {
public:
    // Starts full: current = maximum.
    CMonsterGauge(int32_t maximum, const CMonsterInfo* owner);

    const CMonsterInfo* GetOwner() const override { return m_owner; }
    int32_t GetCurrent() override { return m_current; }
    int32_t GetMax() override { return m_max; }
    // Kept when 0 <= value <= maximum, else nothing.
    void SetCurrent(const int32_t* value) override;
    // While above 0 the amount is taken off (the life may end below 0); gives the life left.
    int32_t Decrease(const int32_t* amount) override;

private:
    int32_t m_max;
    int32_t m_current;
    const CMonsterInfo* m_owner; // the monster that made it; not owned
};
