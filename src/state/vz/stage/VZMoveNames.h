#pragma once
// The names of the second play style's dance motions: the companion lists loaded whole, the
// per-step name maps filled row by row from the step table, and which list or map a companion of
// a given growth stage and species reads. Pure, so that the state and its tests share it.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace vzstage {

// The companion dances of growth stage 1 by species stem, in the lists' order; "%s" is the speed
// set ("320" for the lists, "80" or "160" for the steps); the tigers have none.
constexpr int kSpeciesDances = 23;
extern const char* const kSpeciesDanceFormats[kSpeciesDances];
std::string SpeciesDanceName(int index, const char* speed);

// The lists of companion motions, in load order. Each named file goes into its list three times,
// except the special lists and the species lists (once each); an empty list sits between the
// two tigers and the koala.
enum EMotionList : int {
    LIST_SPECIAL_MALE = 0,
    LIST_SPECIAL_FEMALE = 1, // also the third growth stage's
    LIST_STAGE2 = 2,         // 2..5: species 1000120..1000123
    LIST_STAGE1 = 6,         // 6..9: species 1000120..1000123
    LIST_OTHER_STAGE = 10,
    LIST_SPECIES = 11,       // 11..31 the first 21 stems, 32 empty, 33..34 the last two
    LIST_EMPTY = 32,
    LIST_NUMBERED = 35,      // "%d_dance.mot" for 1000145..1000167, three each
    LIST_COUNT = 36,
};
// The files of list `list` in order (empty for the empty list).
std::vector<std::string> MotionListFiles(int list);

// The companion list and entry of a pet for a special move: by growth stage and item id; false
// for none. `index` is the move's signed 16-bit index; only entries 0..size - 1 of the list play
// (the caller checks the size).
struct SListEntry {
    int list = 0;
    int entry = 0;
};
bool CompanionListEntry(uint8_t stage, int32_t itemId, int16_t index, SListEntry& out);

// One step row's names; `pool` is the shared pool counter (0 at the start of the tables).
struct SStepNames {
    std::string male, step, pool[4], stage1[4], other, species[kSpeciesDances];
};
const char* SpeedSet(int32_t keyCount);
std::string OtherStageName(int32_t stepId, const char* speed);
SStepNames StepMotionNames(int32_t stepId, const char* secondName, int32_t keyCount,
                           const std::vector<std::string>* const (&pools)[4], int& pool);

// The name maps every row fills, step id -> file name.
struct SStepMaps {
    using Map = std::map<int32_t, std::string>;
    Map male, step, pool[4], stage1[4], other, species[kSpeciesDances];
    void Add(int32_t stepId, const SStepNames& names);
    void Clear();
};

// Which map a companion reads for its step dance.
enum EPetMap { PET_MAP_NONE, PET_MAP_STEP, PET_MAP_POOL, PET_MAP_STAGE1, PET_MAP_SPECIES, PET_MAP_NUMBERED, PET_MAP_OTHER };
struct SPetMap {
    EPetMap kind = PET_MAP_NONE;
    int index = 0;
};
SPetMap PetStepMap(uint8_t stage, int32_t species);
// The file a companion dances for a step, empty for none (the numbered dances' names come from
// `numberedName`).
std::string PetStepFile(const SStepMaps& maps, uint8_t stage, int32_t species, int32_t stepId,
                        const std::string& numberedName);

} // namespace vzstage
