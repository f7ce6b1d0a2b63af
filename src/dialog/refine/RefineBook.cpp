/*
 * Keeps the owned material amounts, sorts them into tab views, and turns them and the recipes into
 * cell looks, coloured lines and a progress position for the dialog to draw. ApplyMaterialList is
 * the entry point for server data: it replaces the materials, then rebuilds the views, then the
 * recipes, then evaluates them. Deduct and AddPurchased change single amounts in place, so recipes
 * keep their old evaluation until EvaluateAll or EvaluateRecipe runs again. The views hold
 * pointers into m_materials, which ties their lifetime to that vector's storage.
 */
#include "dialog/refine/RefineBook.h"

#include <algorithm>
#include <cstdio>

#include "net/Msg.h"
#include "system/base/LogMgr.h"

namespace {
constexpr uint8_t kSkippedKind = 255;
// Item ids above this bound are the same for both genders.
constexpr uint32_t kSharedIdBound = 100000;

void LogRefine(const char* function, const char* message)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, ".\\dialog\\refine\\RefineDlg", 0, function, message);
}

// Kinds 14-19 fail the first three tests and fall through to the last return, so the order of the
// tests matters. The result indexes m_views.
int ViewOfKind(int kind)
{
    if (kind <= 6)
        return CRefineBook::VIEW_INGREDIENT;
    if (kind <= 13)
        return CRefineBook::VIEW_PART;
    if (kind >= 20 && kind <= 24)
        return CRefineBook::VIEW_STONE;
    return CRefineBook::VIEW_SPECIAL; // 14-19, 25, 26
}

struct SGroupColours {
    uint32_t text;
    uint32_t shadow;
};
// Indexed by a material's group, 0 to 2.
constexpr SGroupColours kGroupColours[3] = {
    {0xFF7A902D, 0xFFE9FAC8},
    {0xFFD54167, 0xFFFEFFB6},
    {0xFF5836AE, 0xFFFFD0EE},
};
constexpr uint32_t kEmptyAmountText = 0xFF929292;
} // namespace

CRefineBook::CRefineBook() : m_materials(MakeRefineMaterials()), m_recipes(MakeRefineRecipes(0))
{
    BuildViews();
}

void CRefineBook::ApplyMaterialList(CMsg* msg, uint8_t gender)
{
    // Replacing the vector leaves the pointers in m_views dangling until BuildViews runs below, so
    // nothing may read a view in between.
    m_materials = MakeRefineMaterials();
    uint8_t count = 0;
    msg->Read(m_completedCount).Read(count);
    for (int i = 0; i < count && !msg->HasError(); ++i) {
        uint8_t kind = 0, amount = 0;
        msg->Read(kind).Read(amount);
        // Checked before the pair is used, so a half-read pair never changes an amount.
        if (msg->HasError())
            break;
        if (kind == kSkippedKind)
            continue;
        // The kind is used as an index below, so this test keeps the write inside the vector.
        if (kind >= CRefineItemSlot::kKindCount) {
            LogRefine("CRefineDlg::OnMaterialList", "a material kind outside 0-26: the pair is skipped");
            continue;
        }
        m_materials[kind].m_count = amount;
    }
    BuildViews();
    m_recipes = MakeRefineRecipes(gender);
    EvaluateAll();
}

void CRefineBook::BuildViews()
{
    // Clearing first prevents duplicates when a new list arrives.
    for (auto& view : m_views)
        view.clear();
    // Slots go in by reference, so later amount changes show through the views. The order does not
    // follow them: it stays until the next BuildViews. The stone view is left out of the sort and
    // keeps the order of m_materials.
    for (CRefineItemSlot& slot : m_materials)
        m_views[ViewOfKind(slot.m_kind)].push_back(&slot);
    // Group first, then the owned amount; a kind without a group (255) sorts last.
    for (int v = VIEW_INGREDIENT; v <= VIEW_SPECIAL; ++v)
        std::stable_sort(m_views[v].begin(), m_views[v].end(), [](const CRefineItemSlot* a, const CRefineItemSlot* b) {
            // Within one group the smallest amounts come first: 0, then 2, then 7.
            return a->m_group != b->m_group ? a->m_group < b->m_group : a->m_count < b->m_count;
        });
}

void CRefineBook::EvaluateAll()
{
    for (CRefineTable& recipe : m_recipes)
        recipe.Evaluate(m_materials);
}

void CRefineBook::EvaluateRecipe(int index)
{
    if (CRefineTable* recipe = Recipe(index))
        recipe->Evaluate(m_materials);
}

bool CRefineBook::HasMaterialsFor(int index, int multiplier) const
{
    const CRefineTable* recipe = Recipe(index);
    return recipe && recipe->HasMaterialsFor(m_materials, multiplier);
}

int CRefineBook::ProgressFor(uint8_t completed)
{
    const float factor = 0.020408163f;
    // A count of 25 gives 51.02 and so 51. A count of 255 gives about 520, which the clamp holds
    // at 99.
    const int position = static_cast<int>(static_cast<double>(completed) * factor * 100.0);
    return std::clamp(position, 0, kProgressMax);
}

SRefineCellLook CRefineBook::CellLook(int index, uint8_t gender) const
{
    SRefineCellLook look;
    const CRefineTable* recipe = Recipe(index);
    if (!recipe)
        return look;
    // One owned material is enough to reveal the picture; the recipe need not be complete.
    const bool revealed = recipe->m_complete || recipe->m_anyOwned;
    const uint32_t id = RefineItemId(index, 1);
    // A shared id is looked up once with gender 1 and shown with the male flag set, whatever the
    // player's gender.
    if (revealed && id > kSharedIdBound) {
        look.showPicture = true;
        look.pictureId = id;
        look.pictureMale = 1;
    } else if (revealed && id < kSharedIdBound) {
        look.showPicture = true;
        look.pictureId = RefineItemId(index, gender);
        look.pictureMale = gender == 1 ? 1 : 0;
    }
    // The two boards exclude each other, so one of them is set for each existing recipe.
    look.upBoard = revealed && !recipe->m_complete;
    look.emptyBoard = !look.upBoard;
    return look;
}

SRefineLine CRefineBook::ListLine(const CRefineItemSlot& owned)
{
    SRefineLine line;
    char amount[16];
    std::snprintf(amount, sizeof(amount), "X%d", owned.m_count);
    line.text = owned.m_name + "    " + amount;
    if (owned.m_count == 0) {
        line.color = kEmptyAmountText;
        line.keepShadow = true;
        return line;
    }
    // The kinds without a group (only kind 26 reaches a list) take the special group's colours.
    const SGroupColours& c = kGroupColours[owned.m_group < 3 ? owned.m_group : 2];
    line.color = c.text;
    line.shadow = c.shadow;
    return line;
}

SRefineLine CRefineBook::DetailLine(const CRefineItemSlot& need, bool afterRefine) const
{
    const int owned = Owned(need.m_kind);
    SRefineLine line;
    char amounts[32];
    std::snprintf(amounts, sizeof(amounts), "%d/%d", owned, need.m_count);
    line.text = need.m_name + amounts;
    // With 5 needed, owning 5 gives the gold colours, owning 3 gives white, or grey after a
    // refinement, and owning 0 gives grey.
    if (owned >= need.m_count) {
        line.color = 0xFFFFFEC9;
        line.shadow = 0xFF956301;
    } else if (owned == 0 || afterRefine) {
        line.color = 0xFFB8B8B8;
        line.shadow = 0xFF858585;
    } else {
        line.color = 0xFFFFFFFF;
        line.shadow = 0xFF858585;
    }
    return line;
}

uint8_t CRefineBook::Owned(int kind) const
{
    return kind >= 0 && kind < static_cast<int>(m_materials.size()) ? m_materials[kind].m_count : 0;
}

void CRefineBook::Deduct(int kind, int amount)
{
    if (kind < 0 || kind >= static_cast<int>(m_materials.size()))
        return;
    // The server's next list is authoritative; until then an amount never wraps below zero.
    m_materials[kind].m_count = static_cast<uint8_t>(std::max(0, m_materials[kind].m_count - amount));
}

void CRefineBook::AddPurchased(int kind)
{
    if (kind < 0 || kind >= static_cast<int>(m_materials.size()))
        return;
    // The amount is a single byte, so one more at 255 would wrap to 0.
    if (m_materials[kind].m_count < 255)
        ++m_materials[kind].m_count;
}

const CRefineTable* CRefineBook::Recipe(int index) const
{
    // Callers get null for an index outside the recipes and must test for it.
    return index >= 0 && index < static_cast<int>(m_recipes.size()) ? &m_recipes[index] : nullptr;
}

CRefineTable* CRefineBook::Recipe(int index)
{
    return index >= 0 && index < static_cast<int>(m_recipes.size()) ? &m_recipes[index] : nullptr;
}
