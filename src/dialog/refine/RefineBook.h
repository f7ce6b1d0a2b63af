#pragma once
// What the refine dialog knows of the player's alchemy: the owned amount of each of the 27
// material kinds as the server last reported it (2140), the views of the right pane's tabs, the
// 49 recipes evaluated against the owned amounts, and how the grid cells, the preview and the
// list lines present them. No controls here: the dialog draws what this returns.
#include <cstdint>
#include <string>
#include <vector>

#include "data/items/Refine.h"

class CMsg;

// The look of one grid cell or of the preview.
struct SRefineCellLook {
    bool showPicture = false; // else the question mark
    uint32_t pictureId = 0;   // item id given to the avatar show control
    uint8_t pictureMale = 0;  // gender flag of that picture
    bool upBoard = false;     // board of a partly owned recipe
    bool emptyBoard = true;   // board of a complete recipe or of one with nothing owned
};

// A label's text and its colours (ARGB); `keepShadow` leaves the label's shadow colour alone.
struct SRefineLine {
    std::string text;
    uint32_t color = 0;
    uint32_t shadow = 0;
    bool keepShadow = false;
};

class CRefineBook {
public:
    static constexpr int kGridCells = 6;
    static constexpr int kGridTopMax = CRefineTable::kRecipeCount - kGridCells; // 43
    static constexpr int kListLines = 10;
    static constexpr uint8_t kNotReported = 255;
    static constexpr int kProgressMax = 99;

    enum EView { VIEW_INGREDIENT, VIEW_PART, VIEW_SPECIAL, VIEW_STONE, VIEW_COUNT };
    // Material kinds of the stones; an alchemy stone of level L (1..3) is kind kLowStone + L - 1.
    static constexpr int kLowStone = 20;
    static constexpr int kFlawlessStone = 23; // "完璧石": keeps the alchemy stones on failure
    static constexpr int kKeepingStone = 24;  // "保留石": keeps the materials on failure

    CRefineBook();
    // The views point into the materials.
    CRefineBook(const CRefineBook&) = delete;
    CRefineBook& operator=(const CRefineBook&) = delete;

    // Reads a material list (2140) and rebuilds the materials, the views (the first three
    // sorted) and the recipes for the player's gender. A kind outside the 27 (other than the
    // skipped 255) is logged and skipped. A truncated body keeps the pairs read before the end.
    void ApplyMaterialList(CMsg* msg, uint8_t gender);
    // Evaluates every recipe against the owned amounts.
    void EvaluateAll();
    void EvaluateRecipe(int index);
    bool HasMaterialsFor(int index, int multiplier) const;

    // The progress bar's position for a completed count: the single-precision factor of 1/49,
    // truncated and held inside the bar (49 gives 99).
    static int ProgressFor(uint8_t completed);

    // Cell of recipe r: picture or question mark, and the boards.
    SRefineCellLook CellLook(int index, uint8_t gender) const;
    // Line of a material list: name, four blanks, "X" and the owned amount, coloured by group.
    static SRefineLine ListLine(const CRefineItemSlot& owned);
    // Material k of the selected recipe as owned/needed; `afterRefine` uses the two colours of
    // the refill after a refinement.
    SRefineLine DetailLine(const CRefineItemSlot& need, bool afterRefine) const;
    // Owned amount of a kind (0 outside 0..26).
    uint8_t Owned(int kind) const;
    void Deduct(int kind, int amount);
    // One more piece of a kind bought in the stone shop (held at 255).
    void AddPurchased(int kind);

    const CRefineTable* Recipe(int index) const;
    CRefineTable* Recipe(int index);
    const std::vector<CRefineItemSlot*>& View(int view) const { return m_views[view]; }

    std::vector<CRefineItemSlot> m_materials;
    std::vector<CRefineTable> m_recipes;
    uint8_t m_completedCount = kNotReported;

private:
    void BuildViews();
    std::vector<CRefineItemSlot*> m_views[VIEW_COUNT];
};
