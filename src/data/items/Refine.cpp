/*
 * Builds material and recipe records from constant tables and checks recipes against what the
 * player owns. MakeRefineMaterials gives the owned list with zero amounts, MakeRefineRecipes the
 * recipes for one gender; once amounts are filled in, Evaluate sets a recipe's flags and
 * HasMaterialsFor answers for several refinements at once. Both count satisfied needs by kind, so
 * the owned list must hold one record per kind.
 */
#include "data/items/Refine.h"

#include <iterator>

namespace {
struct SRefineMaterial {
    const char* name;
    uint8_t group;
};
struct SRefineNeed {
    uint8_t kind;
    uint8_t count;
};
struct SRefineRecipe {
    const char* name;
    uint32_t itemFirst;
    uint32_t itemOther;
    float rate;
    int needCount;
    SRefineNeed needs[4];
};
#include "data/items/RefineTables.inc"

// The range checks below use these constants, so a table of another length must not compile.
static_assert(std::size(kRefineMaterials) == CRefineItemSlot::kKindCount);
static_assert(std::size(kRefineRecipes) == CRefineTable::kRecipeCount);
} // namespace

CRefineItemSlot::CRefineItemSlot(int kind)
{
    if (kind < 0 || kind >= kKindCount)
        return;
    m_kind = static_cast<uint8_t>(kind);
    m_name = kRefineMaterials[kind].name;
    m_group = kRefineMaterials[kind].group;
}

CRefineTable::CRefineTable(int index, uint8_t gender)
{
    if (index < 0 || index >= kRecipeCount)
        return;
    const SRefineRecipe& r = kRefineRecipes[index];
    m_index = static_cast<uint8_t>(index);
    m_name = r.name;
    m_itemId = gender == 1 ? r.itemFirst : r.itemOther;
    m_baseRate = r.rate;
    m_needs.reserve(static_cast<size_t>(r.needCount));
    for (int i = 0; i < r.needCount; ++i) {
        // The constructor looks up name and group from the kind; only the amount comes from the
        // recipe.
        CRefineItemSlot need(r.needs[i].kind);
        need.m_count = r.needs[i].count;
        m_needs.push_back(std::move(need));
    }
}

void CRefineTable::Evaluate(const std::vector<CRefineItemSlot>& owned)
{
    size_t satisfied = 0;
    for (const CRefineItemSlot& need : m_needs)
        for (const CRefineItemSlot& have : owned) {
            if (have.m_kind != need.m_kind)
                continue;
            // Raised by any non-zero amount, even one too small, and not lowered here, whereas
            // m_complete is worked out anew on each call.
            if (have.m_count != 0)
                m_anyOwned = 1;
            if (have.m_count >= need.m_count)
                ++satisfied;
        }
    // With needs of 2 and 3 and owned amounts of 2 and 1, one need is satisfied out of two, so the
    // recipe is not complete. A recipe without needs is never complete.
    m_complete = !m_needs.empty() && satisfied >= m_needs.size() ? 1 : 0;
}

bool CRefineTable::HasMaterialsFor(const std::vector<CRefineItemSlot>& owned, int multiplier) const
{
    size_t satisfied = 0;
    for (const CRefineItemSlot& need : m_needs)
        for (const CRefineItemSlot& have : owned)
            if (have.m_kind == need.m_kind && int(need.m_count) * multiplier <= int(have.m_count))
                ++satisfied;
    return !m_needs.empty() && satisfied >= m_needs.size();
}

uint32_t RefineItemId(int index, uint8_t gender)
{
    if (index < 0 || index >= CRefineTable::kRecipeCount)
        return 0;
    return gender == 1 ? kRefineRecipes[index].itemFirst : kRefineRecipes[index].itemOther;
}

float RefineBaseRate(int index)
{
    return index < 0 || index >= CRefineTable::kRecipeCount ? 0.0f : kRefineRecipes[index].rate;
}

std::vector<CRefineItemSlot> MakeRefineMaterials()
{
    std::vector<CRefineItemSlot> list;
    list.reserve(CRefineItemSlot::kKindCount);
    // Kinds are added in ascending order, so a record's index equals its kind.
    for (int kind = 0; kind < CRefineItemSlot::kKindCount; ++kind)
        list.emplace_back(kind);
    return list;
}

std::vector<CRefineTable> MakeRefineRecipes(uint8_t gender)
{
    std::vector<CRefineTable> list;
    list.reserve(CRefineTable::kRecipeCount);
    for (int index = 0; index < CRefineTable::kRecipeCount; ++index)
        list.emplace_back(index, gender);
    return list;
}
