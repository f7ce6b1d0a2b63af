// The file names of the companion clips that are loaded on demand: growth pets, monster pets
// and the companions with one clip per category.
#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <iterator>

#include "system/MonsterHuntHandler.h"
#include "system/MotionLib.h"
#include "system/RuntimeRand.h"

namespace {
// One species and category pair with its candidate clips. The first count names take part in the
// draw, so count must not exceed five.
struct SPetNameCell {
    uint32_t species;
    uint8_t category;
    uint8_t count; // names drawn with rand() % count
    const char* names[5];
};
#include "system/PetMotionNameTable.inc"

// Orders by species, then by category: (5, 9) comes before (6, 0). The table check and the look-up
// must share this order, and constexpr lets the check run at compile time.
constexpr bool CellBefore(const SPetNameCell& a, const SPetNameCell& b)
{
    return a.species != b.species ? a.species < b.species : a.category < b.category;
}
// The look-up below is a binary search.
static_assert(std::is_sorted(std::begin(kPetNameCells), std::end(kPetNameCells), CellBefore));

// The growth pets' numbers must stay consecutive, since GrowthPet subtracts the first one to get
// an array index.
constexpr uint32_t kFirstGrowthPet = 1000120;
constexpr uint32_t kLastGrowthPet = 1000123;
constexpr uint32_t kSpecialIdleSpecies = 1000310;
constexpr uint32_t kSpecialIdleInterval = 6000; // ms

// The attribute makes the compiler check the arguments against the format string.
__attribute__((format(printf, 3, 4))) void Format(char* out, size_t size, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    // Cuts a name that is too long and still ends it with a zero, as long as size is not 0.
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

// Needs a species that passed IsGrowthPet, or the index leaves the array. For example, 1000122 -
// 1000120 = 2 gives prefix "003".
SGrowthPet GrowthPet(uint32_t species)
{
    static const char* const kPrefixes[] = {"001", "002", "003", "004"};
    // The same number can mean different poses: "013" is the ending pose of the first pet but the
    // losing pose of the others.
    const bool first = species == kFirstGrowthPet;
    return {kPrefixes[species - kFirstGrowthPet], first ? "011" : "009", first ? "014" : "013", first ? "013" : "014"};
}

// Category 0 of the growth pets: the wait clip, or now and then the clip with the owner.
void GrowthPetWait(char* out, size_t size, const char* p, uint32_t species, int g)
{
    const int r = RuntimeRand() % 4;
    switch (species) {
    case 1000120:
        if (g != 3 || r == 1 || r == 2)
            Format(out, size, "%s_%d_wait.mot", p, g);
        break;
    case 1000121:
        // This pet gets the owner clip only at stage 3; the two below can get it at every stage.
        Format(out, size, g == 3 && r == 3 ? "%s_%d_person.mot" : "%s_%d_wait.mot", p, g);
        break;
    case 1000122:
        Format(out, size, r == 0 ? "%s_%d_person.mot" : "%s_%d_wait.mot", p, g);
        break;
    default:
        Format(out, size, r == 3 ? "%s_%d_person.mot" : "%s_%d_wait.mot", p, g);
        break;
    }
}

// Writes a name only where the pet has a clip for category k at stage g. Otherwise out stays as it
// was, so the caller has to empty it first. The letter s is the owner's, "m" or "w".
void GrowthPetMotionName(char* out, size_t size, uint8_t k, uint32_t species, int g, const char* s)
{
    // Handled before the stage check because this clip has one fixed name for every stage.
    if (k == 1) {
        if (species == kFirstGrowthPet)
            Format(out, size, "zhaocaicat_daiji02.mot");
        return;
    }
    if (g < 1 || g > 3)
        return;
    const SGrowthPet pet = GrowthPet(species);
    const char* p = pet.prefix;
    const bool first = g == 1;
    switch (k) {
    case 0: GrowthPetWait(out, size, p, species, g); break;
    case 2: Format(out, size, "%s_%d_run.mot", p, g); break;
    // Stage 1 has no clip in this category, so the name stays empty; categories 5, 6, 9 and 16 do
    // the same.
    case 3:
        if (!first)
            Format(out, size, "%s_%d_mo_006.mot", p, g);
        break;
    case 4: Format(out, size, "%s_%d_mo_003.mot", p, g); break;
    case 5:
        if (!first)
            Format(out, size, "%s_%d_mo_%s_%s.mot", p, g, pet.lose, s);
        break;
    case 6:
        if (!first)
            Format(out, size, "%s_%d_mo_%s_%s.mot", p, g, pet.win, s);
        break;
    case 7: Format(out, size, "%s_%d_mo_002.mot", p, g); break;
    case 8: Format(out, size, "%s_%d_mo_004.mot", p, g); break;
    case 9:
        if (!first)
            Format(out, size, "%s_%d_mo_008_%s.mot", p, g, s);
        break;
    case 10:
        if (g == 3)
            Format(out, size, "%s_3_pe_017.mot", p);
        break;
    case 11:
        if (g == 3)
            Format(out, size, "%s_3_mo_016_%s.mot", p, s);
        break;
    case 12: Format(out, size, "%s_%d_Game_miss.mot", p, g); break;
    case 13: Format(out, size, "%s_%d_Game_rest.mot", p, g); break;
    // Stage 1 has its own "Game" clips, later stages reuse the winning pose: 1000121 with "m"
    // gives "002_1_Game_mo_win_m.mot" at stage 1 and "002_2_mo_009_m.mot" at stage 2.
    case 14:
        if (first)
            Format(out, size, "%s_1_Game_mo_win_%s.mot", p, s);
        else
            Format(out, size, "%s_%d_mo_%s_%s.mot", p, g, pet.win, s);
        break;
    case 15:
        if (first)
            Format(out, size, "%s_1_Game_mo_lose_%s.mot", p, s);
        else
            Format(out, size, "%s_%d_mo_%s_%s.mot", p, g, pet.lose, s);
        break;
    case 16:
        if (!first)
            Format(out, size, "%s_%d_mo_%s.mot", p, g, pet.ending);
        break;
    // Categories 17 and 21 exclude each other: the first pet has only 17, the other three only 21.
    case 17:
        if (!first && species == kFirstGrowthPet)
            Format(out, size, "%s_%d_mo_010.mot", p, g);
        break;
    case 18: Format(out, size, "%s_%d_person.mot", p, g); break;
    // From stage 2 on this gives the same name as category 9, which stage 1 lacks.
    case 19:
        if (first)
            Format(out, size, "%s_1_Game_mo_open_%s.mot", p, s);
        else
            Format(out, size, "%s_%d_mo_008_%s.mot", p, g, s);
        break;
    case 20: Format(out, size, "%s_%d_mo_001.mot", p, g); break;
    case 21:
        if (!first && species != kFirstGrowthPet)
            Format(out, size, "%s_%d_mo_011.mot", p, g);
        break;
    case 22:
        // The plain wait clip without the random draw of category 0.
        if (species == 1000122 || species == 1000123)
            Format(out, size, "%s_%d_wait.mot", p, g);
        break;
    default: break;
    }
}

const SPetNameCell* FindPetNameCell(uint32_t species, uint8_t category)
{
    const auto* end = kPetNameCells + sizeof(kPetNameCells) / sizeof(kPetNameCells[0]);
    // CellBefore looks only at species and category, so the other fields can stay empty.
    const SPetNameCell key{species, category, 0, {}};
    const auto* it = std::lower_bound(kPetNameCells, end, key, CellBefore);
    // lower_bound gives the first cell not before the key, which may be the table's end or another
    // pair's cell; hence all three tests.
    return it != end && it->species == species && it->category == category ? it : nullptr;
}
} // namespace

// Tries the growth pets first, then the monster range, the special idle and last the sorted table.
// The name is built in a member buffer and returned as a copy.
std::string CMotionLib::GetPetMotionName(uint8_t category, uint32_t species, uint8_t stage, uint8_t ownerMale)
{
    char* out = m_petMotionName;
    const size_t size = sizeof(m_petMotionName);
    // Branches that find no clip write nothing, and the result is then an empty string.
    out[0] = 0;
    if (IsGrowthPet(species)) {
        GrowthPetMotionName(out, size, category, species, stage, ownerMale ? "m" : "w");
    } else if (species >= 1000145 && species <= 1000167) {
        CMonsterHuntHandler::GetMonsterMotionName(out, size, category, species);
    } else if (species == kSpecialIdleSpecies && category == 0) {
        // A livelier idle at most once every six seconds.
        const uint32_t now = NowMs();
        // With the last livelier idle at 10000, a call at 16000 still gets the plain clip and one
        // at 16001 the livelier one.
        if (now - m_lastSpecialIdle > kSpecialIdleInterval) {
            Format(out, size, "1000310_fenhongma_one_1_wait01.mot");
            m_lastSpecialIdle = now;
        } else {
            Format(out, size, "1000310_fenhongma_one_1_wait.mot");
        }
        // Set after either clip, while m_lastSpecialIdle moves only with the livelier one; plain
        // answers therefore do not prolong the wait.
        m_lastIdleQuery = now;
    } else if (const SPetNameCell* cell = FindPetNameCell(species, category)) {
        // The cast to unsigned keeps the index within count even for a negative random number.
        const uint32_t pick = cell->count > 1 ? uint32_t(RuntimeRand()) % cell->count : 0;
        // Passed as an argument so that a percent sign in a name is not read as a format.
        Format(out, size, "%s", cell->names[pick]);
    }
    return out;
}

// Builds the "pe" names that match the "mo" names of GrowthPetMotionName, in a buffer of its own
// so that the motion name stays intact. Species other than growth pets, stages outside 1 to 3 and
// other moments give an empty string.
std::string CMotionLib::GetPetEventMotionName(uint8_t moment, uint32_t species, uint8_t stage, uint8_t ownerMale)
{
    char* out = m_petEventMotionName;
    const size_t size = sizeof(m_petEventMotionName);
    out[0] = 0;
    if (!IsGrowthPet(species) || stage < 1 || stage > 3)
        return out;
    const SGrowthPet pet = GrowthPet(species);
    const char* p = pet.prefix;
    const char* s = ownerMale ? "m" : "w";
    const bool first = stage == 1;
    switch (moment) {
    // The "pe" match of category 19 at stage 1 and of category 9 later.
    case 9:
        if (first)
            Format(out, size, "%s_1_Game_pe_open_%s.mot", p, s);
        else
            Format(out, size, "%s_%d_pe_008_%s.mot", p, stage, s);
        break;
    case 14:
        if (first)
            Format(out, size, "%s_1_Game_pe_win_%s.mot", p, s);
        else
            Format(out, size, "%s_%d_pe_%s_%s.mot", p, stage, pet.win, s);
        break;
    case 15:
        if (first)
            Format(out, size, "%s_1_Game_pe_lose_%s.mot", p, s);
        else
            Format(out, size, "%s_%d_pe_%s_%s.mot", p, stage, pet.lose, s);
        break;
    // Exists only at stage 3, like category 11 of the motion names.
    case 11:
        if (stage == 3)
            Format(out, size, "%s_3_pe_016_%s.mot", p, s);
        break;
    default: break;
    }
    return out;
}
