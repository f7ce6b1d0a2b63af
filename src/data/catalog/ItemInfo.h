#pragma once
// The goods record of the item catalogue, as far as the lobby dialogs read it: the item's own
// term, pack, price and currency, and its price options (offers) by currency, from which the
// shop, the item bag and the event dialogs build the amount, term and price text.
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
    int32_t kind = 0;
    uint8_t currency = 1;
    uint8_t spare = 100;
};

class CItemInfo {
public:
    static constexpr uint8_t kCurrencyG = 0;
    static constexpr uint8_t kCurrencyM = 1;
    static constexpr uint8_t kCurrencyPoints = 4;
    static constexpr uint8_t kCurrencyGoldLeaves = 6;

    // The amount, term and price text: option index below 0 describes the item itself, 0 or more
    // its price option of that index (of the M offers for currency 1, of the G offers
    // otherwise). The discount is in tenths of the full price (10.0 full, 8.8 for 88 percent).
    // An option index past its list gives "".
    void GetAmountText(std::string& out, int optionIndex, float discount) const;

    uint32_t goodsId = 0xFFFFFFFF;
    uint32_t itemId = 0xFFFFFFFF;
    int32_t kind = 0;
    uint8_t currency = 0;
    int32_t price = 0;
    int16_t days = -1;
    int16_t packCount = -1;
    uint8_t kindByte = 0; // 6: goods that show no term
    std::vector<CItemOffer> gOffers;
    std::vector<CItemOffer> mOffers;
};

// price x discount x 0.1 (single precision), truncated toward zero and held within i32.
int32_t DiscountedPrice(int32_t price, float discount);
