/*
 * Copies a player's record into an existing dancer and adds the fixed starting values; without a
 * current pet the companion id keeps the value it had.
 */
#include "state/vz/play/VZDancerValues.h"

#include <cstring>

#include "avatar/DancerVZ.h"
#include "data/player/PlayerInfo.h"
#include "state/gameplay/GameplayTables.h"

namespace vzplay {

namespace {
// The stage knows seven trail items; the normal song's eighth sets none here.
constexpr int32_t kNoStageTrail = 101224;
} // namespace

void TakePlayerValues(CDancerVZ& d, const CPlayerInfo& p, uint8_t colour)
{
    std::strncpy(d.m_szName, p.m_name, 16);
    // strncpy writes no terminator when the name fills all 16 bytes, so the seventeenth is set
    // here.
    d.m_szName[16] = 0;
    d.m_bStyleB = p.m_costumeFlag;
    d.m_bFlying = p.m_dancerFlag;
    d.m_nLifeMax = 1000;
    d.m_nLife = 1000;
    d.m_nGaugeMax = 400;
    d.m_nRecordValue[1] = 5;
    if (p.m_handTrailItem != kNoStageTrail)
        gameplay::SetDancerTrail(d, p.m_handTrailItem);
    d.BindBodyBones();
    d.m_nTeam = colour;
    if (p.m_pCurrentPet)
        d.m_nCompanionId = p.m_pCurrentPet->m_kind;
    d.m_nRecordByte = p.m_byte59;
}

} // namespace vzplay
