/*
 * Builds the amount, term and price texts of goods records and keeps the price offers from which
 * they are made. A record's fields are first gathered into its own offer by SetOwnOffer;
 * AppendOwnOffer and InsertOffer then copy such offers into the G or M list of a head record. The
 * text methods describe either the record itself, for a negative index, or one offer of the list
 * that its currency selects. Texts are cut to their fields at whole characters, and prices are
 * held within 32 bits.
 */
#include "data/catalog/ItemInfo.h"

#include <cmath>
#include <cstring>

#include "net/Msg.h"

namespace {
constexpr int16_t kNoTerm = -1;

// Goods kinds without a term text when permanent: general items, pills, and the kind with no
// id range of its own.
bool IsTermlessKind(uint32_t kind) { return kind == 21000 || kind == 22000 || kind == 23000; }
constexpr uint32_t kPetProps = 44000;

void AppendPackAndTerm(std::string& out, int packCount, int days, bool termless)
{
    // A pack of 5 for 30 days gives "5个装  30天  ". The termless flag suppresses only the word for
    // permanent; a number of days is shown regardless.
    if (packCount != -1)
        out += std::to_string(packCount) + "个装  ";
    if (days == kNoTerm) {
        if (!termless)
            out += "永久  ";
    } else {
        out += std::to_string(days) + "天  ";
    }
}

template <size_t N>
void CopyCut(char (&field)[N], const char* text)
{
    if (!text)
        text = "";
    // One byte of the field is held back for the terminator.
    const size_t n = GbkCutLength(text, std::strlen(text), N - 1);
    std::memcpy(field, text, n);
    field[n] = '\0';
}

// The leading decimal number of a text field, read within the field even when a file filled it
// without a terminator; 0 without one, 0xFFFFFFFF past 32 bits.
template <size_t N>
uint32_t LeadingNumber(const char (&field)[N])
{
    // The sum is 64 bits wide and checked after each digit, so it is at most 0xFFFFFFFF before the
    // next multiplication and cannot wrap. "120abc" gives 120.
    uint64_t value = 0;
    for (size_t i = 0; i < N && field[i] >= '0' && field[i] <= '9'; ++i) {
        value = value * 10 + static_cast<uint64_t>(field[i] - '0');
        if (value > 0xFFFFFFFFu)
            return 0xFFFFFFFFu;
    }
    return static_cast<uint32_t>(value);
}
// The offer of an index in the record's currency list (the M offers for currency 1, else the G
// offers); null past the end. The pack half 65535 means no pack.
const CItemOffer* OfferAt(const std::vector<CItemOffer>& offers, int optionIndex)
{
    // A negative index would become a huge unsigned number and give null as well. The pointer
    // refers into the vector and is invalid once the list grows.
    return static_cast<size_t>(optionIndex) < offers.size() ? &offers[static_cast<size_t>(optionIndex)] : nullptr;
}

int PackOf(const CItemOffer& offer)
{
    return static_cast<uint16_t>(offer.packCount) == 0xFFFF ? -1 : static_cast<uint16_t>(offer.packCount);
}
} // namespace

int32_t DiscountedPrice(int32_t price, float discount)
{
    // 99 at 8.8 comes to about 87.12 and gives 87.
    const float value = static_cast<float>(price) * discount * 0.1f;
    // NaN fails both range comparisons below, and converting it to an integer is undefined, so it
    // is caught first.
    if (std::isnan(value))
        return 0;
    // As a float this constant is rounded up to 2147483648, so the comparison also catches the
    // first value that no longer fits.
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
        // Any other currency leaves the number without a unit.
        if (currency == kCurrencyPoints)
            out += "点";
        else if (currency == kCurrencyGoldLeaves)
            out += "金叶";
        return;
    }
    const bool mList = currency == kCurrencyM;
    const CItemOffer* at = OfferAt(mList ? mOffers : gOffers, optionIndex);
    if (!at)
        return;
    const CItemOffer& offer = *at;
    const bool termless = IsTermlessKind(offer.kind) || kind == kPetProps;
    AppendPackAndTerm(out, PackOf(offer), offer.days, termless);
    int32_t amount = DiscountedPrice(offer.price, discount);
    // A discounted offer is not shown as free: a price of 5 at 1.0 comes to 0.5, is truncated to 0
    // and shown as 1. Only a discount of exactly 0 lets 0 through.
    if (amount == 0 && discount != 0.0f)
        amount = 1;
    out += std::to_string(amount);
    out += mList ? "M" : "G";
}

void CItemInfo::GetOptionText(std::string& out, int optionIndex) const
{
    out.clear();
    if (optionIndex < 0) {
        // SetOwnOffer must have run before this. Until then the regular price is the default
        // 0xFFFFFFFF and would be printed as 4294967295.
        AppendPackAndTerm(out, ownOffer.packCount, ownOffer.days, IsTermlessKind(ownOffer.kind) || ownOffer.kind == kPetProps);
        out += std::to_string(ownOffer.regularPrice) + "点";
        return;
    }
    const bool mList = currency == kCurrencyM;
    const CItemOffer* offer = OfferAt(mList ? mOffers : gOffers, optionIndex);
    if (!offer)
        return;
    AppendPackAndTerm(out, PackOf(*offer), offer->days, IsTermlessKind(offer->kind) || offer->kind == kPetProps);
    out += std::to_string(offer->regularPrice);
    out += mList ? "M" : "G";
}

void CItemInfo::SetName(const char* text) { CopyCut(name, text); }
void CItemInfo::SetSubCategory(const char* text) { CopyCut(subCategory, text); }
void CItemInfo::SetRegularPriceText(const char* text) { CopyCut(regularPriceText, text); }

// The offer is a snapshot: a later change to the record's fields reaches it only through another
// call. Call it before AppendOwnOffer or before passing the record to InsertOffer, since both copy
// ownOffer as it stands.
void CItemInfo::SetOwnOffer()
{
    ownOffer.goodsId = goodsId;
    ownOffer.days = days;
    ownOffer.packCount = packCount;
    ownOffer.kind = kind;
    ownOffer.currency = currency;
    ownOffer.price = price;
    ownOffer.regularPrice = LeadingNumber(regularPriceText);
}

std::vector<CItemOffer>* CItemInfo::OffersOf(uint8_t currencyCode)
{
    if (currencyCode == kCurrencyG)
        return &gOffers;
    if (currencyCode == kCurrencyM)
        return &mOffers;
    return nullptr;
}

void CItemInfo::AppendOwnOffer()
{
    if (std::vector<CItemOffer>* offers = OffersOf(currency))
        offers->push_back(ownOffer);
}

void CItemInfo::InsertOffer(const CItemInfo& other)
{
    std::vector<CItemOffer>* offers = OffersOf(other.currency);
    if (!offers)
        return;
    // Into prices 10, 20, 20 a new 20 goes to index 1. The scan stops at the first price that is
    // not lower, so the list stays sorted only if it was ascending before.
    auto at = offers->begin();
    while (at != offers->end() && at->price < other.ownOffer.price)
        ++at;
    offers->insert(at, other.ownOffer);
}

CSetItemInfo::CSetItemInfo(const CItemInfo& record) : CItemInfo(record)
{
    // The base copy has just brought over the record's own voucher byte, so this has to come after
    // it.
    voucherByte = 100;
}

void CSetItemInfo::CopyComponents(const CSetItemInfo& from)
{
    // Only the pieces are touched; the set's own fields and the pieces' remaining fields keep
    // their values.
    for (int i = 0; i < kComponents; ++i) {
        CItemInfo& to = components[i];
        const CItemInfo& piece = from.components[i];
        to.itemId = piece.itemId;
        to.packCount = piece.packCount;
        to.days = piece.days;
        std::memcpy(to.name, piece.name, sizeof(to.name));
    }
}

bool IsSetKind(uint32_t kind)
{
    return kind == 200 || kind == 201 || kind == 203 || kind == 14000;
}
