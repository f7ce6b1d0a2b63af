#pragma once
// The hunting game's built-in bestiary: 23 monsters, index = row number 1..23.
#include <cstddef>
#include <cstdint>

struct SMonsterRow {
    const char* name;
    int32_t species;
    float factor;
    int32_t tier;
};

namespace monsterhunt {

constexpr size_t kMonsterCount = 23;
constexpr int16_t kBaseDegree = 0;
constexpr int16_t kRequiredDegree = 100;
// The first and last species of the monster pets.
constexpr int32_t kFirstMonsterSpecies = 1000145;
constexpr int32_t kLastMonsterSpecies = 1000167;

extern const SMonsterRow kMonsterRows[kMonsterCount];

} // namespace monsterhunt
