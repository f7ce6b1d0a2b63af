#pragma once
// A partner team as the client keeps it: the own team (all zero without one) or the team that
// invited the own player.
#include <cstdint>
#include <memory>

class CPlayerInfo;

struct PartnerTeamRecord {
    static constexpr int kItemFlags = 13; // items 100986..100998

    PartnerTeamRecord();
    ~PartnerTeamRecord();
    PartnerTeamRecord(const PartnerTeamRecord&) = delete;
    PartnerTeamRecord& operator=(const PartnerTeamRecord&) = delete;

    // Everything back to zero; the partner record is deleted.
    void Clear();

    int32_t teamId = 0; // 0: no team
    char teamName[18] = {};
    uint16_t points = 0;
    char captain[17] = {};
    char member[17] = {};
    std::unique_ptr<CPlayerInfo> partner; // the other player, once 12001 has told it
    uint8_t itemFlags[kItemFlags] = {};
    uint16_t exchange1 = 0;
    uint16_t exchange2 = 0;
};
