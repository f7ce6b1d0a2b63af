#pragma once
// The pet dialog's fixed tables: experience per level, evolution rules and fees, the renewal
// price of an expired pet, the framing of the monster pets, the skeleton the dressing cells load
// for a species and stage, and the result texts of the pet answers.
#include <cstdint>

namespace pet {

constexpr int32_t kEvolvingFirst = 1000120, kEvolvingLast = 1000123;
constexpr int32_t kMonsterFirst = 1000145, kMonsterLast = 1000167;
constexpr int32_t kLargeFirst = 1000137, kLargeLast = 1000140;

inline bool IsEvolving(int32_t species) { return species >= kEvolvingFirst && species <= kEvolvingLast; }
inline bool IsMonster(int32_t species) { return species >= kMonsterFirst && species <= kMonsterLast; }

// Experience a level needs; levels above 49 keep the last row's rule (2220 at 49, then +60).
int32_t ExperienceNeeded(int level);
// The experience bar (0..100): experience / needed x 100, truncated and clamped.
int32_t ExperiencePercent(int level, int64_t experience);
// Whether the evolution button is enabled for the species, stage and level.
bool CanEvolve(int32_t species, int stage, int level);
// M coins the evolution from the stage (1 or 2) costs; 0 for other species or stages.
int32_t EvolutionFee(int32_t species, int stage);
// M coins shown in the renewal offer of an expired pet; 0 for species not in the table.
int32_t RenewalPrice(int32_t species);
// The view scale and model height of a monster pet; false for another species.
bool MonsterFraming(int32_t species, float& scale, float& height);
// The skeleton a dressing cell loads for the species and stage; null for species without one.
const char* DressSkeleton(int32_t species, int stage);
// A year of the expiry text (the number before the first "年") of 2031 or later: permanent.
bool IsPermanentExpiry(const char* expiryText);

// Result texts of the answers; null where a code shows nothing.
const char* PayResultText(int32_t code);      // 11001
const char* AbandonResultText(int32_t code);  // 11003
const char* StateResultText(int32_t code);    // 11007
const char* RenewResultText(int32_t code);    // 11021
const char* EvolveResultText(int32_t code);   // 11025

} // namespace pet
