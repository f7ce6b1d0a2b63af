#pragma once
// The goods record of the item catalogue: one record per goods id, naming the item it sells, its
// kind, currency, price and presentation tags, and (for the head record of an item id) the offers
// of every goods that sells the same item in the same currency. The shop, its dialogs, the item
// bag and the event dialogs build their amount, term and price texts from it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// One purchasable offer of an item.
struct CItemOffer {
    uint32_t goodsId = 0;
    int16_t days = 0;        // -1 permanent
    int16_t packCount = -1;  // -1 no pack
    uint32_t regularPrice = 0xFFFFFFFF;
    int32_t price = -1;
    uint32_t kind = 0;
    uint8_t currency = 1;
    uint8_t spare = 100;
};

class CItemInfo {
public:
    static constexpr uint8_t kCurrencyG = 0;
    static constexpr uint8_t kCurrencyM = 1;
    static constexpr uint8_t kCurrencyPoints = 4;
    static constexpr uint8_t kCurrencyGoldLeaves = 6;

    static constexpr size_t kNameSize = 50;         // 49 bytes and the terminator
    static constexpr size_t kSubCategorySize = 50;  // likewise
    static constexpr size_t kRegularPriceSize = 10; // 9 bytes and the terminator

    // The amount, term and price text: option index below 0 describes the item itself, 0 or more
    // its price option of that index (of the M offers for currency 1, of the G offers
    // otherwise). The discount is in tenths of the full price (10.0 full, 8.8 for 88 percent).
    // An option index past its list gives "".
    void GetAmountText(std::string& out, int optionIndex, float discount) const;
    // The regular-price text of an offer (the price before a sale): pack count, term and the
    // offer's regular price with "M" or "G"; index below 0 the record's own offer, ending in
    // "点". An option index past its list gives "".
    void GetOptionText(std::string& out, int optionIndex) const;

    // The text fields keep what fits, cut at a whole GBK character: server names have no limit
    // of their own and nothing may be written past a field.
    void SetName(const char* text);
    void SetSubCategory(const char* text);
    void SetRegularPriceText(const char* text);

    // The own offer from the record's fields; the regular price is the leading decimal number of
    // the regular price text (0 without one, saturated at 32 bits).
    void SetOwnOffer();
    // Appends the own offer to the G or M offers (currency 0 or 1; others append nothing).
    void AppendOwnOffer();
    // Puts the other record's own offer into this record's offers of that currency, before the
    // first offer whose price (signed) is not below it: of equal prices the later comes first.
    void InsertOffer(const CItemInfo& other);
    // The G (0) or M (1) offers; null for any other currency.
    std::vector<CItemOffer>* OffersOf(uint8_t currencyCode);

    uint32_t goodsId = 0xFFFFFFFF;
    uint32_t itemId = 0xFFFFFFFF;
    uint32_t kind = 0;
    uint8_t currency = 0;
    int32_t price = 0;
    char name[kNameSize] = {};
    char subCategory[kSubCategorySize] = {}; // after the name's "@" tag, or a pet group
    uint16_t levelLimit = 0;
    int16_t days = -1;      // -1 permanent
    int16_t packCount = -1; // -1 no pack
    uint8_t hot = 0;        // "热销"
    uint8_t onSale = 0;     // the name carried a regular price before "#"
    uint8_t newest = 0;     // "最新": sorts first in every list
    uint8_t upgrade = 0;    // "升级"
    uint8_t oneYuan = 0;    // "一元"
    uint8_t festive = 0;    // "喜庆"
    uint8_t brandA = 0;     // "匡威"
    uint8_t brandB = 0;     // "美年达"
    uint8_t genderSlot = 2; // 1 male, 0 female, 2 both or no avatar item
    char regularPriceText[kRegularPriceSize] = {};
    uint8_t voucherByte = 100; // vouchers are allowed only at 100
    uint8_t listed = 1;
    uint8_t dollar = 0; // the name carried a "$" tag
    uint8_t kindByte = 0; // 6: goods that show no term
    CItemOffer ownOffer;
    std::vector<CItemOffer> gOffers; // of the head record of its item id
    std::vector<CItemOffer> mOffers;
    std::vector<CItemOffer> spareList; // never filled
};

// A goods record of an item set: the set's six pieces, of which only the item id, the pack count,
// the days and the name are filled. Goods of kinds 200, 201, 203 and 14000 are held as sets.
class CSetItemInfo : public CItemInfo {
public:
    static constexpr int kComponents = 6;

    CSetItemInfo() = default;
    // Every field of the record but the voucher byte, which keeps 100.
    explicit CSetItemInfo(const CItemInfo& record);

    // Copies the item id, pack count, days and name of the six pieces of `from`.
    void CopyComponents(const CSetItemInfo& from);

    CItemInfo components[kComponents];
};

// True for the kinds that are held as sets.
bool IsSetKind(uint32_t kind);

// price x discount x 0.1 (single precision), truncated toward zero and held within i32.
int32_t DiscountedPrice(int32_t price, float discount);
