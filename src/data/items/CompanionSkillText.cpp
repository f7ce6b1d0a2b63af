/*
 * Chooses a companion's skill text from constant tables by kind and level. Kinds with a fixed text
 * are answered first, the others go through GroupTexts to a table of eleven texts. The result is
 * never null.
 */
#include "data/items/CompanionSkillText.h"

#include <cstdint>
#include <initializer_list>

#include "data/player/PlayerInfo.h"

namespace {
#include "data/items/CompanionSkillTexts.inc"

bool KindIn(int kind, std::initializer_list<int> kinds)
{
    for (int k : kinds)
        if (k == kind)
            return true;
    return false;
}

// The eleven texts of the kind's group, or null.
const char* const* GroupTexts(int kind)
{
    // The kinds of a group are not consecutive, so they are listed one by one. No kind stands in
    // two lists, so the order of the tests does not matter.
    if (KindIn(kind, {1000000, 1000001, 1000015, 1000305, 1000308, 1000310}))
        return kExperienceTexts;
    if (KindIn(kind, {1000002, 1000008, 1000017}))
        return kShowTimeTexts;
    if (KindIn(kind, {1000003, 1000009, 1000010, 1000307, 1000309}))
        return kPerfectTexts;
    if (KindIn(kind, {1000004, 1000005, 1000016}))
        return kBlockTexts;
    if (KindIn(kind, {1000006, 1000007}))
        return kShopTexts;
    return nullptr;
}
} // namespace

const char* GetCompanionSkillText(int kind, int level)
{
    // Kinds whose text does not grow.
    if ((kind >= 1000011 && kind <= 1000014) || kind == 1000018)
        return "开朗活泼，心情值减少速度减半";
    if (kind == 1000122)
        return "性感妖娆的猫女，可以进化2次";
    if (kind == 1000123)
        return "可爱无敌的小公主，可以进化2次";
    const char* const* texts = GroupTexts(kind);
    if (!texts || level < 0 || level > 50)
        return "";
    // Levels 0 to 4 give entry 0, 5 to 9 entry 1, and 50 alone reaches entry 10, the last one.
    return texts[level / 5];
}

const char* GetCompanionSkillText(const CPetInfo& pet) { return GetCompanionSkillText(pet.m_kind, pet.m_level); }
