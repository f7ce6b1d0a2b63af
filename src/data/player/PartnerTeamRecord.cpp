/*
 * Resets a team record in place and keeps the destructor here, where CPlayerInfo is complete,
 * because unique_ptr needs the full type to delete partner.
 */
#include "data/player/PartnerTeamRecord.h"

#include <cstring>

#include "data/player/PlayerInfo.h"

PartnerTeamRecord::PartnerTeamRecord() = default;
PartnerTeamRecord::~PartnerTeamRecord() = default;

void PartnerTeamRecord::Clear()
{
    teamId = 0;
    std::memset(teamName, 0, sizeof teamName);
    points = 0;
    std::memset(captain, 0, sizeof captain);
    std::memset(member, 0, sizeof member);
    partner.reset();
    std::memset(itemFlags, 0, sizeof itemFlags);
    exchange1 = exchange2 = 0;
}
