/*
 * Ties each title card to its titles and unlock conditions, finds a card by item id, and owns the
 * chat filter shared by the bag's texts.
 */
#include "dialog/itembag/ItemBagTexts.h"

#include <iterator>

#include "data/ChatFilter.h"

namespace {
// Built before the tables, as the bag's other start-up objects expect.
CChatFilter g_itemBagFilter;
} // namespace

#include "dialog/itembag/ItemBagTexts.inc"
#include "dialog/itembag/ItemKindTable.inc"

// Each count is taken from the condition array, so the title table beside it must offer at least
// as many entries, in the same order.
const STitleCard kTitleCards[kTitleCardCount] = {
    {100935, &kLevelTitles, kLevelConditions, std::size(kLevelConditions)},
    {100936, &kPetTitles, kPartnerLevelConditions, std::size(kPartnerLevelConditions)},
    {100937, &kAngelTitles, kMvpDiamondConditions, std::size(kMvpDiamondConditions)},
    {100938, &kLoverTitles, kCharmConditions, std::size(kCharmConditions)},
    {100942, &kDancerTitles, kRankConditions, std::size(kRankConditions)},
    {100943, &kFameTitles, kFameConditions, std::size(kFameConditions)},
    {100958, &kMvpLoverTitles, kFlowerConditions, std::size(kFlowerConditions)},
    {100959, &kFestivalTitles, kRedPacketConditions, std::size(kRedPacketConditions)},
};

const STitleCard* FindTitleCard(uint32_t itemId)
{
    for (const STitleCard& card : kTitleCards)
        if (card.itemId == itemId)
            return &card;
    return nullptr;
}

// Hands out the one static object; callers must not delete it.
CChatFilter& ItemBagChatFilter() { return g_itemBagFilter; }
