#include "data/catalog/ItemInfo.h"

#include <cmath>

namespace {
constexpr int16_t kNoTerm = -1;

// Goods kinds without a term text when permanent: general items, pills, and the kind with no
// id range of its own.
bool IsTermlessKind(int32_t kind) { return kind == 21000 || kind == 22000 || kind == 23000; }
constexpr int32_t kPetProps = 44000;

void AppendPackAndTerm(std::string& out, int packCount, int days, bool termless)
{
    if (packCount != -1)
        out += std::to_string(packCount) + "个装  ";
    if (days == kNoTerm) {
        if (!termless)
            out += "永久  ";
    } else {
        out += std::to_string(days) + "天  ";
    }
}
} // namespace

int32_t DiscountedPrice(int32_t price, float discount)
{
    const float value = static_cast<float>(price) * discount * 0.1f;
    if (std::isnan(value))
        return 0;
    if (value >= 2147483647.0f)
        return INT32_MAX;
    if (value <= -2147483648.0f)
        return INT32_MIN;
    return static_cast<int32_t>(value);
}

void CItemInfo::GetAmountText(std::string& out, int optionIndex, float discount) const
{
    out.clear();
    if (optionIndex < 0) {
        const bool termless = IsTermlessKind(kind) || kind == kPetProps || kindByte == 6;
        AppendPackAndTerm(out, packCount, days, termless);
        out += std::to_string(DiscountedPrice(price, discount));
        if (currency == kCurrencyPoints)
            out += "点";
        else if (currency == kCurrencyGoldLeaves)
            out += "金叶";
        return;
    }
    const bool mList = currency == kCurrencyM;
    const std::vector<CItemOffer>& offers = mList ? mOffers : gOffers;
    if (static_cast<size_t>(optionIndex) >= offers.size())
        return;
    const CItemOffer& offer = offers[static_cast<size_t>(optionIndex)];
    // The pack half 65535 means no pack.
    const int pack = static_cast<uint16_t>(offer.packCount) == 0xFFFF ? -1 : static_cast<uint16_t>(offer.packCount);
    const bool termless = IsTermlessKind(offer.kind) || kind == kPetProps;
    AppendPackAndTerm(out, pack, offer.days, termless);
    int32_t amount = DiscountedPrice(offer.price, discount);
    if (amount == 0 && discount != 0.0f)
        amount = 1;
    out += std::to_string(amount);
    out += mList ? "M" : "G";
}
