#pragma once
// The shopping bag of the card: the shown player's worn goods as the item catalogue sells them,
// one row per goods with its offers in the goods' own currency, and the sums of the ticked rows
// with the discount the server grants from a threshold of M coins. The model is plain data so
// that the card and its tests share one set of rules.
#include <cstdint>
#include <string>
#include <vector>

class CItemCatalog;
class CItemInfo;
class CPlayerInfo;

struct SBagOffer {
    int32_t offerId = 0; // the offer's goods id, what the purchase names
    int32_t price = 0;
    std::string amountText;
};

struct SBagEntry {
    std::string name;
    std::vector<SBagOffer> offers;
    uint32_t chosen = 0; // index into offers; reset to 0 whenever it is not below their count
    uint8_t selected = 1;
    uint8_t currency = 0; // 1 M coins, 0 G coins

    // Puts an out-of-range choice back to 0; true when it did.
    bool ResetChoice();
    const SBagOffer* ChosenOffer() const { return chosen < offers.size() ? &offers[chosen] : nullptr; }
};

// The four sums and the coins left. The sums are kept in 64 bits (a price times the percent of
// many rows passes 32 bits) and shown saturated to 32.
struct SBagTotals {
    int64_t fullG = 0, fullM = 0, discountG = 0, discountM = 0;
    int64_t leftG = 0, leftM = 0;
    bool discountShown = false;
};

// Empty item slot of a worn-item list.
constexpr int32_t kBagEmptySlot = 2147483647;
constexpr int kBagWornSlots = 21;
constexpr int kBagRows = 3;

// The catalogue's first goods record of each worn item, in slot order; `otherSex` is set when a
// record is for neither `ownSex` nor both sexes. No catalogue: no goods.
std::vector<const CItemInfo*> FindWornGoods(const CPlayerInfo& shown, const CItemCatalog* catalogue, int ownSex,
                                            bool& otherSex);
// One entry per goods with offers in its currency (M offers for 1, G offers for 0; other
// currencies none), each chosen at 0 and ticked.
std::vector<SBagEntry> MakeBagEntries(const std::vector<const CItemInfo*>& goods);
// The sums of the ticked entries (out-of-range choices reset first): the discounted sums count
// price x percent / 100 per entry; the discount applies once the full M sum reaches the threshold.
SBagTotals SumBag(std::vector<SBagEntry>& entries, int32_t gBalance, int32_t mBalance, uint8_t percent, int32_t threshold);
// A 64-bit sum as the labels show it.
int32_t SaturateToInt32(int64_t value);
