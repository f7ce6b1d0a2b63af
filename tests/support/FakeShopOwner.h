#pragma once
// A shop for the purchase dialogs' tests, benchmark and fuzz target: what the dialogs read of it
// is plain data the caller sets (by default the M tab, the male box, no discount).
#include <cstdint>

#include "dialog/shop/ShopDlgOwner.h"

namespace testsupport {

class CFakeShopOwner : public IShopDlgOwner {
public:
    bool IsFilterSelected(EFilter filter) const override
    {
        return (filter == FILTER_M && m) || (filter == FILTER_P && p) || (filter == FILTER_JJ && jj);
    }
    bool IsMaleSelected() const override { return male; }
    float GetDiscountRate() const override { return rate; }
    uint8_t IsPetDiscountApplied() const override { return petDiscount; }
    int32_t GetCategoryCode() const override { return category; }
    uint8_t GetPayOptionFlag() const override { return payOption; }
    int32_t GetFlashBuyLimit() const override { return buyLimit; }

    bool m = true, p = false, jj = false, male = true;
    float rate = 10.0f;
    uint8_t petDiscount = 0, payOption = 0;
    int32_t category = 1000, buyLimit = 0;
};

} // namespace testsupport
