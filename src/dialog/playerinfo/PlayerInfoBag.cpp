/*
 * Builds the list of goods behind a player's worn items and adds up what the selected ones cost.
 * FindWornGoods turns worn slots into catalogue records, MakeBagEntries turns those records into
 * entries with their own offers, and SumBag totals the selected entries. Sums are kept in 64 bits,
 * and SaturateToInt32 brings a value back to 32 bits.
 */
#include "dialog/playerinfo/PlayerInfoBag.h"

#include <limits>

#include "data/catalog/ItemCatalog.h"
#include "data/catalog/ItemInfo.h"
#include "data/player/PlayerInfo.h"

// Returns true only if the choice had to be moved. With no offers at all it still becomes 0, so
// callers must check the chosen offer.
bool SBagEntry::ResetChoice()
{
    if (chosen < offers.size())
        return false;
    chosen = 0;
    return true;
}

// `otherSex` is only ever set to true here, so the caller has to start it at false. Goods come out
// in slot order, and items missing from the catalogue are left out.
std::vector<const CItemInfo*> FindWornGoods(const CPlayerInfo& shown, const CItemCatalog* catalogue, int ownSex,
                                            bool& otherSex)
{
    std::vector<const CItemInfo*> goods;
    if (!catalogue)
        return goods;
    for (int slot = 0; slot < kBagWornSlots; ++slot) {
        const int32_t item = shown.m_wornItems[slot];
        if (item == kBagEmptySlot)
            continue;
        for (const auto& record : catalogue->GetAllGoods()) {
            if (record->itemId != uint32_t(item))
                continue;
            // A gender slot of 2 fits both sexes. Goods for the other sex are flagged but still
            // returned.
            if (record->genderSlot != ownSex && record->genderSlot != 2)
                otherSex = true;
            goods.push_back(record.get());
            break;
        }
    }
    return goods;
}

// Goods without an offer in their own currency get no entry, so positions in the result need not
// match those in `goods`.
std::vector<SBagEntry> MakeBagEntries(const std::vector<const CItemInfo*>& goods)
{
    std::vector<SBagEntry> entries;
    for (const CItemInfo* record : goods) {
        const std::vector<CItemOffer>* offers = record->currency == CItemInfo::kCurrencyM   ? &record->mOffers
                                                : record->currency == CItemInfo::kCurrencyG ? &record->gOffers
                                                                                            : nullptr;
        if (!offers || offers->empty())
            continue;
        SBagEntry entry;
        entry.name = record->name;
        entry.currency = record->currency;
        for (size_t i = 0; i < offers->size(); ++i) {
            SBagOffer offer;
            offer.offerId = int32_t((*offers)[i].goodsId);
            offer.price = (*offers)[i].price;
            // The index picks the amount text of the same offer whose price is stored above, so
            // both must follow one order.
            record->GetAmountText(offer.amountText, int(i), 10.0f);
            entry.offers.push_back(std::move(offer));
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

// `percent` is the share still paid, not the part taken off: a price of 299 at 80 gives 239.2, cut
// to 239. What is left may go below zero, which shows that the balance is too small.
SBagTotals SumBag(std::vector<SBagEntry>& entries, int32_t gBalance, int32_t mBalance, uint8_t percent, int32_t threshold)
{
    SBagTotals t;
    t.leftG = gBalance;
    t.leftM = mBalance;
    for (SBagEntry& entry : entries) {
        if (!entry.selected)
            continue;
        entry.ResetChoice();
        const SBagOffer* offer = entry.ChosenOffer();
        if (!offer)
            continue;
        const int64_t price = offer->price;
        // Truncated toward zero per entry, as the server counts.
        const int64_t discounted = price * percent / 100;
        if (entry.currency == 1) {
            t.leftM -= price;
            t.fullM += price;
            t.discountM += discounted;
        } else if (entry.currency == 0) {
            t.leftG -= price;
            t.fullG += price;
            t.discountG += discounted;
        }
    }
    // Only the full M sum is held against the threshold, yet once it is reached both currencies
    // are charged at the reduced sums. With 500 M, one entry of 299 and 80 percent, 261 is left
    // instead of 201.
    t.discountShown = t.fullM >= threshold;
    if (t.discountShown) {
        t.leftG = int64_t(gBalance) - t.discountG;
        t.leftM = int64_t(mBalance) - t.discountM;
    }
    return t;
}

// Clamps where a plain cast would change the value: 3000000000 becomes 2147483647.
int32_t SaturateToInt32(int64_t value)
{
    if (value > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return int32_t(value);
}
