#pragma once
// What the wish dialog and the angel dialog share: the price controls (the list of six prices,
// the currency pictures, the amount owned), the couple button and closing with a next-dialog code.
#include <cstdint>
#include <string>

namespace Ctl2D {
class CCtlBase;
class ICtlInput;
} // namespace Ctl2D

namespace wishpool {

constexpr int kPriceOptions = 6;
extern const char* const kPriceTexts[kPriceOptions];
constexpr const char* kNoLoverText = "你没有情侣块去找一个吧";
constexpr const char* kBouquetTipFormat = "天使花束：%d";

// Stores the code in CDlgNav (when there is one).
void SetNextCode(int32_t code);
// The lover's name of the own player record ("" without one).
std::string OwnLoverName();
std::string OwnName();

// The price controls of a pool dialog.
class CPricePanel {
public:
    // Looks the controls up, hides the list and the two other currency pictures and fills the
    // list (a combo box) with the six prices.
    void Bind(Ctl2D::CCtlBase* (*find)(const char*));
    Ctl2D::CCtlBase* List() const { return m_list; }
    void Toggle();
    // Remembers the option, hides the list, shows its text, currency picture and amount owned.
    void Select(int option, int32_t bouquets, int32_t keys, int32_t goldKeys);
    int Selected() const { return m_selected; }

private:
    Ctl2D::CCtlBase* m_list = nullptr;
    Ctl2D::CCtlBase* m_pictures[3] = {};
    int m_selected = 0;
};

// The couple button: no lover gives a notice; else the toggle flips and `couplename` shows the
// lover's name (on) or nothing (off).
void ToggleCouple(uint8_t& toggle);

} // namespace wishpool
