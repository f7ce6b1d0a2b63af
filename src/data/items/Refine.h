#pragma once
// The alchemy records the client builds from the owned-material list (2140): 27 material kinds
// with their names and colour groups, 49 recipes with their products and materials. The refine
// dialogs and the exit screen's alchemy reminder share them.
#include <cstdint>
#include <string>
#include <vector>

// One material amount: owned in a material list, needed in a recipe.
class CRefineItemSlot {
public:
    static constexpr int kKindCount = 27;
    static constexpr uint8_t kNoGroup = 255;

    // A kind outside 0..26 makes a record of kind 0 with no name.
    explicit CRefineItemSlot(int kind);

    uint8_t m_count = 0;
    uint8_t m_kind = 0;
    std::string m_name;
    uint8_t m_group = kNoGroup; // 0..2; kinds 21 to 24 and 26 have none
};

// One recipe: its materials in the table's order, the product and two flags the owners set.
class CRefineTable {
public:
    static constexpr int kRecipeCount = 49;

    // `gender` 1 takes the item id of the first column. An index outside 0..48 makes an empty
    // recipe (never makeable).
    CRefineTable(int index, uint8_t gender);

    // Updates the flags from the owned materials (index = kind): any-owned once some of a
    // material is owned, complete when every material is owned in the needed amount.
    void Evaluate(const std::vector<CRefineItemSlot>& owned);
    // True when every material is owned at least `multiplier` times the needed amount (the
    // refinement spends needed x multiplier of each).
    bool HasMaterialsFor(const std::vector<CRefineItemSlot>& owned, int multiplier) const;

    std::vector<CRefineItemSlot> m_needs;
    uint8_t m_anyOwned = 0;
    uint8_t m_complete = 0;
    uint32_t m_itemId = 0;
    uint8_t m_index = 0;
    std::string m_name;
    float m_baseRate = 0.0f;
};

// Item id of a product for a gender byte (1 takes the first column); 0 outside 0..48.
uint32_t RefineItemId(int index, uint8_t gender);
// Single-precision base success rate of a product; 0 outside 0..48.
float RefineBaseRate(int index);

// The 27 owned-material records with amount 0.
std::vector<CRefineItemSlot> MakeRefineMaterials();
// The 49 recipes.
std::vector<CRefineTable> MakeRefineRecipes(uint8_t gender);
