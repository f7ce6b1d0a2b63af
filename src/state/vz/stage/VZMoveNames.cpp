// The second play style's motion lists and step name maps.
#include "state/vz/stage/VZMoveNames.h"

#include <cstdio>
#include <cstring>

namespace vzstage {

// The order is a contract: SpeciesDanceOf returns these indexes, and SpeciesList, SStepNames and
// SStepMaps use them too. A new stem in the middle would shift the lists and maps of those after
// it.
const char* const kSpeciesDanceFormats[kSpeciesDances] = {
    "liumangtu_%s.mot",     "piyoz_%s.mot",          "noonoo_%s.mot",        "yangmeimei_%s.mot",
    "pdance%s_ddung.mot",   "pdance%s_snowman.mot",  "pdance%s_hlkt01.mot",  "pdance%s_hlkt02.mot",
    "pdance%s_daniel.mot",  "pdance%s_sanrio.mot",   "pdance%s_bianfu.mot",  "pdance%s_tangfs.mot",
    "pdance%stsxiong.mot",  "pdance%s_hudie1.mot",   "pdance%s_htlang.mot",  "pdance%s_xyyang.mot",
    "pdance%s_hhlang.mot",  "pdance%s_lyyang.mot",   "pdance%s_xxunlu.mot",  "pdance001_mtiger.mot",
    "pdance001_wtiger.mot", "pdance%s_kkaola.mot",   "pdance%s_xxiong.mot",
};

namespace {

constexpr int32_t kFirstSpecies = 1000120;
constexpr int32_t kFirstNumbered = 1000145;
constexpr int32_t kLastNumbered = 1000167;

// Replaces the first "%s" as plain text, so a format without one, such as the two tigers', comes
// back unchanged.
std::string Printf(const char* format, const char* text)
{
    std::string out(format);
    if (const size_t at = out.find("%s"); at != std::string::npos)
        out.replace(at, 2, text);
    return out;
}

std::string Numbered(const char* format, int value)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, format, value);
    return buf;
}

// The species dance (index into kSpeciesDanceFormats) of a growth-stage-1 species; -1 for the
// four own-numbered species, the numbered dances and anything unlisted.
int SpeciesDanceOf(int32_t id)
{
    // Some ranges count up and others share one dance: 1000125 gives 1 and 1000140 gives 13, but
    // 1000133 to 1000136 all give 6.
    if (id >= 1000124 && id <= 1000127)
        return int(id - 1000124);
    if ((id >= 1000128 && id <= 1000131) || id == 1000169)
        return 4;
    if (id == 1000132)
        return 5;
    if (id >= 1000133 && id <= 1000136)
        return 6;
    if (id >= 1000137 && id <= 1000144)
        return 10 + int(id - 1000137);
    switch (id) {
    case 1000168: return 18;
    case 1000170: return 19;
    case 1000171: return 20;
    case 1000172: return 21;
    case 1000173: return 22;
    default: return -1;
    }
}

// Steps over the empty list 32: dance 20 is list 31, while 21 and 22 are lists 33 and 34.
// MotionListFiles undoes the same shift, so the two must change together.
int SpeciesList(int dance) { return dance < 21 ? LIST_SPECIES + dance : LIST_EMPTY + 1 + (dance - 21); }

} // namespace

std::string SpeciesDanceName(int index, const char* speed)
{
    if (index < 0 || index >= kSpeciesDances)
        return {};
    return Printf(kSpeciesDanceFormats[index], speed);
}

std::vector<std::string> MotionListFiles(int list)
{
    auto three = [](const std::string& name) { return std::vector<std::string>{name, name, name}; };
    if (list == LIST_SPECIAL_MALE)
        return {"m_001975.mot", "m_003131.mot", "m_003168.mot"};
    if (list == LIST_SPECIAL_FEMALE)
        return {"w_001975.mot", "w_003131.mot", "w_003168.mot"};
    // Unlike the lists built with three(), this one alternates: list 2 holds 001_2_game_101,
    // 001_2_game_102 and 001_2_game_101 again.
    if (list >= LIST_STAGE2 && list < LIST_STAGE2 + 4) {
        const int n = list - LIST_STAGE2 + 1;
        return {Numbered("%03d_2_game_101.mot", n), Numbered("%03d_2_game_102.mot", n), Numbered("%03d_2_game_101.mot", n)};
    }
    if (list >= LIST_STAGE1 && list < LIST_STAGE1 + 4)
        return three(Numbered("%03d_1_Game_320.mot", list - LIST_STAGE1 + 1));
    if (list == LIST_OTHER_STAGE)
        return three("000_Game_320_0.mot");
    if (list == LIST_EMPTY)
        return {};
    if (list >= LIST_SPECIES && list < LIST_EMPTY)
        return three(SpeciesDanceName(list - LIST_SPECIES, "320"));
    if (list == LIST_EMPTY + 1 || list == LIST_EMPTY + 2)
        return three(SpeciesDanceName(21 + list - LIST_EMPTY - 1, "320"));
    // The 23 ids give 69 entries in blocks of three. CompanionListEntry computes its entry from
    // this block size, so the repeat count must match its factor of 3.
    if (list == LIST_NUMBERED) {
        std::vector<std::string> out;
        for (int32_t id = kFirstNumbered; id <= kLastNumbered; ++id)
            for (int i = 0; i < 3; ++i)
                out.push_back(Numbered("%d_dance.mot", id));
        return out;
    }
    return {};
}

bool CompanionListEntry(uint8_t stage, int32_t id, int16_t index, SListEntry& out)
{
    // Set before the pet is looked up, so a false return still leaves a changed entry beside the
    // old list; callers must go by the return value.
    out.entry = index;
    if (stage == 3) {
        out.list = LIST_SPECIAL_FEMALE;
        return true;
    }
    if (stage == 2) {
        if (id < kFirstSpecies || id > kFirstSpecies + 3)
            return false;
        out.list = LIST_STAGE2 + int(id - kFirstSpecies);
        return true;
    }
    if (stage != 1) {
        out.list = LIST_OTHER_STAGE;
        return true;
    }
    if (id >= kFirstSpecies && id <= kFirstSpecies + 3) {
        out.list = LIST_STAGE1 + int(id - kFirstSpecies);
        return true;
    }
    if (id >= kFirstNumbered && id <= kLastNumbered) {
        out.list = LIST_NUMBERED;
        // Picks the species' own block first: id 1000147 with index 1 gives 3 * 2 + 1 = 7.
        out.entry = 3 * int(id - kFirstNumbered) + index;
        return true;
    }
    const int dance = SpeciesDanceOf(id);
    if (dance < 0)
        return false;
    out.list = SpeciesList(dance);
    return true;
}

const char* SpeedSet(int32_t keyCount) { return keyCount >= 6 ? "160" : "80"; }

std::string OtherStageName(int32_t stepId, const char* speed)
{
    char buf[64];
    // The unsigned cast keeps the remainder in 0 to 2 for negative step ids as well. Step 7 gives
    // 7 mod 3 + 1 = 2, so the name ends in "_02.mot".
    std::snprintf(buf, sizeof buf, "000_Game_%s_0%u.mot", speed, unsigned(uint32_t(stepId) % 3u + 1u));
    return buf;
}

// The counter `pool` is read and advanced on each call, so rows must come in table order and
// exactly once; a skipped or repeated row shifts the pool names of those after it.
SStepNames StepMotionNames(int32_t stepId, const char* secondName, int32_t keyCount,
                           const std::vector<std::string>* const (&pools)[4], int& pool)
{
    SStepNames n;
    const char* speed = SpeedSet(keyCount);
    const std::string second = secondName ? secondName : "";
    // The male name swaps the first letter for "m": "w_001975" gives "m_001975.mot" and
    // "w_001975.mot". Without a second name both stay empty, and substr(1) is never reached on an
    // empty string.
    if (!second.empty()) {
        n.male = "m" + second.substr(1) + ".mot";
        n.step = second + ".mot";
    }
    // The pool counter is shared by both speed sets: an 80 row past 20 starts again at 0, a 160
    // row past 50 at 21.
    if (speed[0] == '8') {
        if (pool > 20)
            pool = 0;
    } else if (pool > 50) {
        pool = 21;
    }
    // A null pool or one shorter than the counter leaves the name empty, which SStepMaps::Add then
    // skips. The counter still moves on below.
    for (int k = 0; k < 4; ++k)
        if (pools[k] && pool >= 0 && size_t(pool) < pools[k]->size())
            n.pool[k] = (*pools[k])[size_t(pool)];
    // Slot k names file k + 1, so slot 0 is "001_1_Game_...", the one PetStepMap selects for
    // species 1000120.
    for (int k = 0; k < 4; ++k)
        n.stage1[k] = Numbered(speed[0] == '8' ? "%03d_1_Game_80.mot" : "%03d_1_Game_160.mot", k + 1);
    n.other = OtherStageName(stepId, speed);
    ++pool;
    for (int i = 0; i < kSpeciesDances; ++i)
        n.species[i] = SpeciesDanceName(i, speed);
    return n;
}

// A later row with the same id overwrites the earlier name, but an empty name leaves the earlier
// entry standing.
void SStepMaps::Add(int32_t id, const SStepNames& n)
{
    // A row without a second name has no dancer motion: no entry rather than ".mot".
    auto put = [id](Map& m, const std::string& v) {
        if (!v.empty())
            m[id] = v;
    };
    put(male, n.male);
    put(step, n.step);
    for (int k = 0; k < 4; ++k) {
        put(pool[k], n.pool[k]);
        put(stage1[k], n.stage1[k]);
    }
    put(other, n.other);
    for (int i = 0; i < kSpeciesDances; ++i)
        put(species[i], n.species[i]);
}

// Assigning a fresh object empties each map, including those in the arrays, so a map added to the
// struct later is covered too.
void SStepMaps::Clear() { *this = SStepMaps{}; }

// Follows the same stage and species split as CompanionListEntry, which serves special moves; a
// species added to one needs adding to the other. A stage 2 or stage 1 pet with an unlisted id
// gets PET_MAP_NONE and so no step dance.
SPetMap PetStepMap(uint8_t stage, int32_t id)
{
    if (stage == 3)
        return {PET_MAP_STEP, 0};
    if (stage == 2)
        return id >= kFirstSpecies && id <= kFirstSpecies + 3 ? SPetMap{PET_MAP_POOL, int(id - kFirstSpecies)} : SPetMap{};
    if (stage != 1)
        return {PET_MAP_OTHER, 0};
    if (id >= kFirstSpecies && id <= kFirstSpecies + 3)
        return {PET_MAP_STAGE1, int(id - kFirstSpecies)};
    if (id >= kFirstNumbered && id <= kLastNumbered)
        return {PET_MAP_NUMBERED, 0};
    const int dance = SpeciesDanceOf(id);
    return dance < 0 ? SPetMap{} : SPetMap{PET_MAP_SPECIES, dance};
}

std::string PetStepFile(const SStepMaps& maps, uint8_t stage, int32_t species, int32_t stepId,
                        const std::string& numberedName)
{
    const SPetMap m = PetStepMap(stage, species);
    // Uses find because the maps are const and an unknown step must yield an empty name, not a new
    // entry.
    auto find = [stepId](const SStepMaps::Map& map) {
        const auto it = map.find(stepId);
        return it == map.end() ? std::string() : it->second;
    };
    switch (m.kind) {
    case PET_MAP_STEP: return find(maps.step);
    case PET_MAP_POOL: return find(maps.pool[m.index]);
    case PET_MAP_STAGE1: return find(maps.stage1[m.index]);
    case PET_MAP_SPECIES: return find(maps.species[m.index]);
    // The numbered species have no map here, so the caller's name is returned whatever the step
    // id.
    case PET_MAP_NUMBERED: return numberedName;
    case PET_MAP_OTHER: return find(maps.other);
    case PET_MAP_NONE: break;
    }
    return {};
}

} // namespace vzstage
