// The file names of the companion clips that are loaded on demand: growth pets, monster pets
// and the companions with one clip per category.
#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

#include "system/motion/MonsterHuntHandler.h"
#include "system/motion/MotionLib.h"
#include "system/base/RuntimeRand.h"

namespace {
struct SPetNameCell {
    uint32_t species;
    uint8_t category;
    uint8_t count; // names drawn with rand() % count
    const char* names[5];
};
#include "system/motion/PetMotionNameTable.inc"

constexpr bool CellBefore(const SPetNameCell& a, const SPetNameCell& b)
{
    return a.species != b.species ? a.species < b.species : a.category < b.category;
}
// The look-up below is a binary search.
static_assert(std::is_sorted(std::begin(kPetNameCells), std::end(kPetNameCells), CellBefore));

constexpr uint32_t kFirstGrowthPet = 1000120;
constexpr uint32_t kLastGrowthPet = 1000123;
constexpr uint32_t kSpecialIdleSpecies = 1000310;
constexpr uint32_t kSpecialIdleInterval = 6000; // ms

__attribute__((format(printf, 3, 4))) void Format(char* out, size_t size, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::vsnprintf(out, size, format, args);
    va_end(args);
}

bool IsGrowthPet(uint32_t species)
{
    return species >= kFirstGrowthPet && species <= kLastGrowthPet;
}

// The clip numbers of the win, lose and ending poses differ between the first growth pet and
// the other three.
struct SGrowthPet {
    const char* prefix;
    const char* win;
    const char* lose;
    const char* ending;
};

SGrowthPet GrowthPet(uint32_t species)
{
    static const char* const kPrefixes[] = {"001", "002", "003", "004"};
    const bool first = species == kFirstGrowthPet;
    return {kPrefixes[species - kFirstGrowthPet], first ? "011" : "009", first ? "014" : "013", first ? "013" : "014"};
}

// Which growth pets and stages a name pattern applies to.
enum EGrowthOnly : uint8_t { ONLY_NONE, ONLY_STAGE3, ONLY_FIRST_PET, ONLY_OTHER_PETS, ONLY_IDLE_PETS };

// A growth pet's clip name for one category (or moment): the pattern of stage 1 and the one of
// stages 2 and 3 (empty: no clip). In a pattern {P} is the pet's prefix, {g} the stage, {W},
// {L} and {E} its win, lose and ending clip numbers, {s} the owner's sex ("m" or "w").
struct SGrowthName {
    uint8_t key;
    const char* stage1;
    const char* later;
    EGrowthOnly only;
};

const SGrowthName kGrowthMotionNames[] = {
    {2, "{P}_1_run.mot", "{P}_{g}_run.mot", ONLY_NONE},
    {3, "", "{P}_{g}_mo_006.mot", ONLY_NONE},
    {4, "{P}_1_mo_003.mot", "{P}_{g}_mo_003.mot", ONLY_NONE},
    {5, "", "{P}_{g}_mo_{L}_{s}.mot", ONLY_NONE},
    {6, "", "{P}_{g}_mo_{W}_{s}.mot", ONLY_NONE},
    {7, "{P}_1_mo_002.mot", "{P}_{g}_mo_002.mot", ONLY_NONE},
    {8, "{P}_1_mo_004.mot", "{P}_{g}_mo_004.mot", ONLY_NONE},
    {9, "", "{P}_{g}_mo_008_{s}.mot", ONLY_NONE},
    {10, "", "{P}_{g}_pe_017.mot", ONLY_STAGE3},
    {11, "", "{P}_{g}_mo_016_{s}.mot", ONLY_STAGE3},
    {12, "{P}_1_Game_miss.mot", "{P}_{g}_Game_miss.mot", ONLY_NONE},
    {13, "{P}_1_Game_rest.mot", "{P}_{g}_Game_rest.mot", ONLY_NONE},
    {14, "{P}_1_Game_mo_win_{s}.mot", "{P}_{g}_mo_{W}_{s}.mot", ONLY_NONE},
    {15, "{P}_1_Game_mo_lose_{s}.mot", "{P}_{g}_mo_{L}_{s}.mot", ONLY_NONE},
    {16, "", "{P}_{g}_mo_{E}.mot", ONLY_NONE},
    {17, "", "{P}_{g}_mo_010.mot", ONLY_FIRST_PET},
    {18, "{P}_1_person.mot", "{P}_{g}_person.mot", ONLY_NONE},
    {19, "{P}_1_Game_mo_open_{s}.mot", "{P}_{g}_mo_008_{s}.mot", ONLY_NONE},
    {20, "{P}_1_mo_001.mot", "{P}_{g}_mo_001.mot", ONLY_NONE},
    {21, "", "{P}_{g}_mo_011.mot", ONLY_OTHER_PETS},
    {22, "{P}_1_wait.mot", "{P}_{g}_wait.mot", ONLY_IDLE_PETS},
};

// Moments a growth pet plays with its owner.
const SGrowthName kGrowthEventNames[] = {
    {9, "{P}_1_Game_pe_open_{s}.mot", "{P}_{g}_pe_008_{s}.mot", ONLY_NONE},
    {11, "", "{P}_{g}_pe_016_{s}.mot", ONLY_STAGE3},
    {14, "{P}_1_Game_pe_win_{s}.mot", "{P}_{g}_pe_{W}_{s}.mot", ONLY_NONE},
    {15, "{P}_1_Game_pe_lose_{s}.mot", "{P}_{g}_pe_{L}_{s}.mot", ONLY_NONE},
};

bool Applies(EGrowthOnly only, uint32_t species, int g)
{
    switch (only) {
    case ONLY_STAGE3: return g == 3;
    case ONLY_FIRST_PET: return species == kFirstGrowthPet;
    case ONLY_OTHER_PETS: return species != kFirstGrowthPet;
    case ONLY_IDLE_PETS: return species == 1000122 || species == 1000123;
    default: return true;
    }
}

void Expand(char* out, size_t size, const char* pattern, uint32_t species, int g, bool ownerMale)
{
    const SGrowthPet pet = GrowthPet(species);
    std::string name;
    for (const char* c = pattern; *c; ++c) {
        const char* close = *c == '{' ? std::strchr(c, '}') : nullptr;
        if (!close) {
            name += *c;
            continue;
        }
        const std::string token(c + 1, close);
        if (token == "P")
            name += pet.prefix;
        else if (token == "g")
            name += char('0' + g);
        else if (token == "W")
            name += pet.win;
        else if (token == "L")
            name += pet.lose;
        else if (token == "E")
            name += pet.ending;
        else if (token == "s")
            name += ownerMale ? 'm' : 'w';
        c = close;
    }
    Format(out, size, "%s", name.c_str());
}

template <size_t N>
void GrowthName(char* out, size_t size, const SGrowthName (&table)[N], uint8_t key, uint32_t species, int g,
                bool ownerMale)
{
    if (g < 1 || g > 3)
        return;
    for (const SGrowthName& row : table) {
        if (row.key != key)
            continue;
        const char* pattern = g == 1 ? row.stage1 : row.later;
        if (*pattern && Applies(row.only, species, g))
            Expand(out, size, pattern, species, g, ownerMale);
        return;
    }
}

// Category 0 of the growth pets: the wait clip, or now and then the clip with the owner (or,
// for the first pet at stage 3, nothing).
void GrowthPetWait(char* out, size_t size, uint32_t species, int g)
{
    if (g < 1 || g > 3)
        return;
    const int r = RuntimeRand() % 4;
    bool person = false;
    switch (species) {
    case 1000120:
        if (g == 3 && (r == 0 || r == 3))
            return;
        break;
    case 1000121: person = g == 3 && r == 3; break;
    case 1000122: person = r == 0; break;
    default: person = r == 3; break;
    }
    Expand(out, size, person ? "{P}_{g}_person.mot" : "{P}_{g}_wait.mot", species, g, false);
}

void GrowthPetMotionName(char* out, size_t size, uint8_t k, uint32_t species, int g, bool ownerMale)
{
    if (k == 1) {
        // At any stage, and only the first pet.
        if (species == kFirstGrowthPet)
            Format(out, size, "zhaocaicat_daiji02.mot");
    } else if (k == 0) {
        GrowthPetWait(out, size, species, g);
    } else {
        GrowthName(out, size, kGrowthMotionNames, k, species, g, ownerMale);
    }
}

const SPetNameCell* FindPetNameCell(uint32_t species, uint8_t category)
{
    const auto* end = kPetNameCells + sizeof(kPetNameCells) / sizeof(kPetNameCells[0]);
    const SPetNameCell key{species, category, 0, {}};
    const auto* it = std::lower_bound(kPetNameCells, end, key, CellBefore);
    return it != end && it->species == species && it->category == category ? it : nullptr;
}
} // namespace

std::string CMotionLib::GetPetMotionName(uint8_t category, uint32_t species, uint8_t stage, uint8_t ownerMale)
{
    char* out = m_petMotionName;
    const size_t size = sizeof(m_petMotionName);
    out[0] = 0;
    if (IsGrowthPet(species)) {
        GrowthPetMotionName(out, size, category, species, stage, ownerMale != 0);
    } else if (species >= 1000145 && species <= 1000167) {
        CMonsterHuntHandler::GetMonsterMotionName(out, size, category, species);
    } else if (species == kSpecialIdleSpecies && category == 0) {
        // A livelier idle at most once every six seconds.
        const uint32_t now = NowMs();
        if (now - m_lastSpecialIdle > kSpecialIdleInterval) {
            Format(out, size, "1000310_fenhongma_one_1_wait01.mot");
            m_lastSpecialIdle = now;
        } else {
            Format(out, size, "1000310_fenhongma_one_1_wait.mot");
        }
        m_lastIdleQuery = now;
    } else if (const SPetNameCell* cell = FindPetNameCell(species, category)) {
        const uint32_t pick = cell->count > 1 ? uint32_t(RuntimeRand()) % cell->count : 0;
        Format(out, size, "%s", cell->names[pick]);
    }
    return out;
}

std::string CMotionLib::GetPetEventMotionName(uint8_t moment, uint32_t species, uint8_t stage, uint8_t ownerMale)
{
    m_petEventMotionName[0] = 0;
    if (IsGrowthPet(species))
        GrowthName(m_petEventMotionName, sizeof(m_petEventMotionName), kGrowthEventNames, moment, species, stage,
                   ownerMale != 0);
    return m_petEventMotionName;
}
