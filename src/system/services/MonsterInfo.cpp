/*
 * Describes one monster and makes the objects derived from it: life gauges and a pet record. For a
 * song gauge it looks up a value by song and tier, then scales it by factor and player count.
 */
#include "system/services/MonsterInfo.h"

#include <climits>
#include <cmath>
#include <utility>

#include "data/player/PlayerInfo.h"
#include "data/player/PlayerNames.h"
#include "system/services/MonsterSongValues.h"

CMonsterInfo::CMonsterInfo(std::string name, int32_t species, float factor, int32_t tier, int16_t baseDegree,
                           int16_t requiredDegree)
    : m_name(std::move(name)), m_species(species), m_factor(factor), m_tier(tier), m_baseDegree(baseDegree),
      m_requiredDegree(requiredDegree)
{
}

void CMonsterInfo::CopyName(char* out, size_t size) const
{
    if (out && size)
        CopyGbkField(out, size, m_name.c_str());
}

// The gauge points back to this monster, so its owner pointer holds only while the monster exists.
CMonsterGauge* CMonsterInfo::CreateGauge(const int32_t* value)
{
    if (!value || *value <= 0)
        return nullptr;
    return new CMonsterGauge(*value, this);
}

int32_t CMonsterInfo::SongGaugeValue(uint32_t songValue, float factor, int32_t players)
{
    // In 32-bit floats, left to right, as the factor and the thirtieth are kept.
    const float value = float(songValue) * factor * float(players) * (1.0f / 30.0f);
    // The negated test also catches NaN, for which every ordering comparison is false.
    if (!(value > 0.0f))
        return 0;
    // Converting a float beyond the int32_t range is undefined, so large values are capped first.
    if (value >= 2147483520.0f) // the largest float below 2^31
        return INT32_MAX;
    // The fraction is dropped: song value 100, factor 1.0 and one player give about 3.33, thus 3.
    return int32_t(std::trunc(value));
}

CMonsterGauge* CMonsterInfo::CreateSongGauge(const int32_t* songId, const int32_t* players)
{
    if (!songId || !players)
        return nullptr;
    uint32_t songValue = 0;
    if (!monsterhunt::SongMonsterValue(*songId, m_tier, &songValue))
        return nullptr;
    return new CMonsterGauge(SongGaugeValue(songValue, m_factor, *players), this);
}

std::unique_ptr<CPetInfo> CMonsterInfo::CreatePetRecord()
{
    auto pet = std::make_unique<CPetInfo>();
    pet->m_kind = m_species;
    pet->m_stage = 1;
    pet->m_value2 = 1;
    return pet;
}
