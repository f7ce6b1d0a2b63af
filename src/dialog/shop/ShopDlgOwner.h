#pragma once
// What the shop's purchase dialogs read of the shop that opened them. `CStateShop` implements it;
// tests hand in a fake owner. The full-price switch and the last-bought item are program-wide
// values of the shop family.
#include <cstdint>

class IShopDlgOwner {
public:
    // The currency filter buttons of the shop.
    enum EFilter { FILTER_M, FILTER_P, FILTER_JJ };

    virtual ~IShopDlgOwner() = default;
    virtual bool IsFilterSelected(EFilter filter) const = 0;
    // The sex check box `male` (the avatars of the dialogs take its sex).
    virtual bool IsMaleSelected() const = 0;
    // The shop's discount rate in tenths (10.0 is the full price).
    virtual float GetDiscountRate() const = 0;
    // 1 when the rate is the pet discount, 0 when a discount card gave it.
    virtual uint8_t IsPetDiscountApplied() const = 0;
    // The category on show (61000 is the home page).
    virtual int32_t GetCategoryCode() const = 0;
    // Which vouchers may pay (63443): 0 none, 1 the 500-M voucher, 2 both.
    virtual uint8_t GetPayOptionFlag() const = 0;
    // How many flash-sale goods one player may buy.
    virtual int32_t GetFlashBuyLimit() const = 0;
};

// While 1 the purchase dialogs build their price texts at the full price (the shop's gift and
// buy buttons set and clear it).
uint8_t& ShopFullPriceSwitch();
// The item of the last successful purchase that a follow-up question is about (INT_MAX none).
int32_t& ShopLastBoughtItem();
