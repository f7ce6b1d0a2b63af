#pragma once
// The three monster values of a song record (one unsigned value per monster tier 0..2), which
// size a hunt's life gauge by the song. Where they lie in the 756-byte record is the setting
// `song.monster_values_offset` (docs/monster-hunt.md).
#include <cstdint>

struct SSongRecord;

namespace monsterhunt {

constexpr const char* kMonsterValuesOffsetKey = "song.monster_values_offset";
constexpr int64_t kDefaultMonsterValuesOffset = 508;

// The offset in use: the setting when the three values fit in the record, else the default
// (logged once).
int64_t MonsterValuesOffset();
// The value of a tier in a record; 0 for a tier outside 0..2.
uint32_t MonsterValueOf(const SSongRecord& record, int32_t tier);
// The value of a tier for a song of the normal song list; false when the song is not there.
bool SongMonsterValue(int32_t songId, int32_t tier, uint32_t* value);

} // namespace monsterhunt
