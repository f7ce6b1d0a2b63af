#pragma once
// The own partner team's record, filled from the own player's information (2001). One
// process-wide instance.
#include <cstdint>

struct SPartnerTeamRecord {
    int32_t teamId = 0; // 0: no team
    char teamName[17] = {};
    char member1[17] = {};
    char member2[17] = {};
    uint16_t values[3] = {};
};

class CPartnerTeamData {
public:
    static CPartnerTeamData& Instance();

    // Team id 0, empty names, zero values.
    void Clear() { m_record = SPartnerTeamRecord{}; }
    SPartnerTeamRecord& GetRecord() { return m_record; }

private:
    SPartnerTeamRecord m_record;
};
