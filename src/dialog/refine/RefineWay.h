#pragma once
// The refinement of one recipe in the refine dialog's second window: the five stone slots and
// the levels the player can afford, the material multiplier, the protective stone, the success
// percentage in its three ways of computing, the confirmation texts, the refine request (2136)
// and what a result (2137) deducts locally. No controls here: the dialog shows what this
// decides and the notices it returns.
#include <cstdint>
#include <string>

class CMsg;
class CRefineBook;

class CRefineWay {
public:
    static constexpr int kSlots = 5;
    static constexpr int kShownMax = 99;
    static constexpr uint16_t kRefineRequest = 2136;
    // Result codes of 2137.
    static constexpr int32_t kResultSuccess = 0;
    static constexpr int32_t kResultFailed = 5;
    static constexpr int32_t kResultNoMaterials = 6;
    static constexpr int32_t kResultNoStones = 10;
    static constexpr int32_t kResultNoMagicStones = 11;
    // Held props that add to every percentage.
    static constexpr int32_t kLuckyProps[2] = {17717, 17376};
    static constexpr int kLuckyBonus = 5;

    explicit CRefineWay(CRefineBook& book) : m_book(book) {}

    // Opens the window for a product: empty slots, no multiplier, no protective stone, the
    // opening percentage. `heldProp` is the item in the player's held-prop slot.
    void Open(int product, int32_t heldProp);
    // Steps slot s (0..4) right or left past the levels the player cannot afford. Returns the
    // notice text when nothing is affordable (the slot stays empty), else empty.
    std::string StepSlot(int slot, bool right);
    // The multiplier from the two check boxes' states after the click (x3 wins).
    void SetMultiplier(bool x2, bool x3);
    // Cycles the protective stone forward (right) or back. Returns the notice to show: the
    // missing stone's (no change) or the chosen stone's explanation; empty for none.
    std::string StepProtect(bool right);
    // The refine click: the shortage notice (`confirm` false), or the confirmation text after
    // capping the stored percentage (`confirm` true).
    std::string RefineClickText(bool& confirm);
    // Checks on the confirmation's OK: empty when the refinement may start, else the notice.
    std::string ConfirmCheck() const;
    // The refine request of the chosen recipe.
    void WriteRequest(CMsg& msg) const;
    // The local deduction after a success or a failure of `product`.
    void Deduct(int32_t result, int product);

    int ShownPercent() const { return m_percent < kShownMax ? m_percent : kShownMax; }
    // The notice that the multiplier's check opens ("" when none is checked).
    std::string MultiplierText() const;
    // The opening notice with the shown percentage.
    std::string OpeningText() const;
    // Frame of slot s's pictures.
    int SlotLevel(int slot) const { return slot >= 0 && slot < kSlots ? m_slotLevel[slot] : 0; }
    int Product() const { return m_product; }

    int m_slotLevel[kSlots] = {};
    uint8_t m_lowCount = 0;
    uint8_t m_midCount = 0;
    uint8_t m_highCount = 0;
    uint8_t m_multiplierExtra = 0;
    uint8_t m_protectStone = 0;
    int m_percent = 0;

private:
    int Bonus() const;
    double Factor() const;
    void Recount();
    void PercentAfterStones();
    void PercentAfterMultiplier();

    CRefineBook& m_book;
    int m_product = -1;
    int32_t m_heldProp = 0;
};
