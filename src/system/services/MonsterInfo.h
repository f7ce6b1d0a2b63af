#pragma once
// One monster of the hunting game as the catalogue describes it: name, the pet species a tamed
// one becomes, the life factor of its tier, the taming degrees; it makes the life gauges of a
// hunt and the pet record that shows it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "data/room/RoomTypes.h"
#include "system/services/MonsterGauge.h"

class IMonsterInfo : public IHuntEntry {
public:
    virtual float GetFactor() const = 0;
    virtual std::string GetName() const = 0;
    // The name and its terminator, cut to `size` bytes (never inside a double-byte character).
    virtual void CopyName(char* out, size_t size) const = 0;
    virtual int16_t GetBaseDegree() const = 0;
    virtual int16_t GetRequiredDegree() const = 0;
    virtual int32_t GetTier() const = 0;
    IMonsterGauge* CreateGauge(const int32_t* value) override = 0;
    IMonsterGauge* CreateSongGauge(const int32_t* songId, const int32_t* players) override = 0;
};

class CMonsterInfo : public IMonsterInfo {
public:
    CMonsterInfo(std::string name, int32_t species, float factor, int32_t tier, int16_t baseDegree, int16_t requiredDegree);

    float GetFactor() const override { return m_factor; }
    std::string GetName() const override { return m_name; }
    void CopyName(char* out, size_t size) const override;
    int32_t GetSpecies() override { return m_species; }
    int16_t GetBaseDegree() const override { return m_baseDegree; }
    int16_t GetRequiredDegree() const override { return m_requiredDegree; }
    int32_t GetTier() const override { return m_tier; }
    // Maximum = current = *value; none for 0 or less.
    CMonsterGauge* CreateGauge(const int32_t* value) override;
    // trunc(the song's monster value of this tier x factor x players x 1/30), in 32-bit floats;
    // none for a song that is not in the song list (a song value of 0 gives a gauge of 0).
    CMonsterGauge* CreateSongGauge(const int32_t* songId, const int32_t* players) override;
    // Species = the monster's, growth stage 1, shown (the display word 1).
    std::unique_ptr<CPetInfo> CreatePetRecord() override;

    // The gauge's value for a song value (what CreateSongGauge computes), kept within 0..INT32_MAX.
    static int32_t SongGaugeValue(uint32_t songValue, float factor, int32_t players);

private:
    std::string m_name;
    int32_t m_species;
    float m_factor;
    int32_t m_tier;
    int16_t m_baseDegree;
    int16_t m_requiredDegree;
};
