/*
 * Maps pet species and dress part codes to indexes, slots and list groups through fixed tables and
 * ranges, without shared state. Both part code functions first take 100 off a female code, so one
 * set of ranges serves both genders.
 */
#include "state/shop/ShopPreview.h"

#include <algorithm>

#include "data/catalog/ItemInfo.h"

int32_t ShopPetSpeciesIndex(int32_t species, int32_t current)
{
    struct SPair {
        int32_t species, index;
    };
    // The single ids whose index does not follow a run.
    static const SPair kSingles[] = {
        {1000000, 0}, {1000001, 1}, {1000002, 3}, {1000003, 2}, {1000004, 8},  {1000005, 7},  {1000006, 5},
        {1000007, 6}, {1000008, 4}, {1000017, 12}, {1000018, 18}, {1000168, 44}, {1000169, 30}, {1000170, 45},
        {1000171, 46}, {1000172, 48}, {1000173, 49},
    };
    for (const SPair& p : kSingles)
        if (p.species == species)
            return p.index;
    struct SRun {
        int32_t first, last, firstIndex;
    };
    static const SRun kRuns[] = {
        {1000009, 1000016, 9}, {1000120, 1000144, 19}, {1000145, 1000167, 76}, {1000200, 1000216, 50}, {1000222, 1000230, 67},
    };
    // Reached when no single id matched. Species 1000125 lies in the run from 1000120 and gives 19
    // + 5 = 24.
    for (const SRun& r : kRuns)
        if (species >= r.first && species <= r.last)
            return r.firstIndex + (species - r.first);
    return current;
}

int ShopSlotOfPartCode(int32_t code)
{
    const int32_t c = code >= 100 ? code - 100 : code;
    if (c >= 0 && c <= 9)
        return c;
    if (c == 50)
        return 2;
    if (c == 51)
        return 1;
    if (c == 57)
        return 7;
    // Code 158 becomes 58 and lands on slot 11; 66 lands on 19.
    if (c >= 58 && c <= 66)
        return c - 47;
    return -1;
}

int32_t ShopRecentGroup(int32_t code)
{
    // Has to be taken from the full code, before the offset is removed. Code 102 gives 32000 and
    // code 2 gives 32001.
    const int32_t sexBase = code >= 100 ? 0 : 1; // female lists end in 0, male in 1
    const int32_t c = code >= 100 ? code - 100 : code;
    if (c < 0)
        return 0;
    if (c == 0 || c == 1 || c == 6 || c == 7 || c == 51 || c == 57)
        return 33000 + sexBase;
    if ((c >= 2 && c <= 5) || c == 50)
        return 32000 + sexBase;
    if (c == 8 || c == 9 || (c >= 58 && c <= 65))
        return 34000 + sexBase;
    return 0;
}
