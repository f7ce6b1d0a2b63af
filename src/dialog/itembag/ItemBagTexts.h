#pragma once
// The item bag's constant texts: the 38 equip category names of the equipped panel and, for each
// of the eight title cards, its title list (the room's title tables, shared) with the conditions
// that unlock each title. Also the equip category of the item ids the panel groups, and the one
// banned-word filter that the bag's outgoing texts pass through. All read-only after start-up.
#include <cstddef>
#include <cstdint>

#include "data/room/RoomNameTables.h"

class CChatFilter;

constexpr size_t kEquipCategoryCount = 38;
extern const char* const kEquipCategoryNames[kEquipCategoryCount];

// The title lists are the ones the room plates show; the bag names them by card.
inline const STitleTable& kLevelTitles = kTitleNames[0];
inline const STitleTable& kPetTitles = kTitleNames[1];
inline const STitleTable& kAngelTitles = kTitleNames[2];
inline const STitleTable& kLoverTitles = kTitleNames[3];
inline const STitleTable& kDancerTitles = kTitleNames[4];
inline const STitleTable& kFameTitles = kTitleNames[5];
inline const STitleTable& kFestivalTitles = kTitleNames[6];
inline const STitleTable& kMvpLoverTitles = kTitleNames[7];

// Condition j unlocks title j of the same card; entry 0 is "无" (the "show no title" row).
extern const char* const kRedPacketConditions[4];
extern const char* const kFlowerConditions[4];
extern const char* const kLevelConditions[12];
extern const char* const kPartnerLevelConditions[7];
extern const char* const kMvpDiamondConditions[14];
extern const char* const kCharmConditions[14];
extern const char* const kRankConditions[12];
extern const char* const kFameConditions[15];

// One title card: its item id, its titles and their conditions (the same count).
struct STitleCard {
    uint32_t itemId;
    const STitleTable* titles;
    const char* const* conditions;
    size_t count;
};
constexpr size_t kTitleCardCount = 8;
extern const STitleCard kTitleCards[kTitleCardCount];
// The card of an item id, or null when the item is no title card.
const STitleCard* FindTitleCard(uint32_t itemId);

// Item ids with the index of their equip category (the other categories have no ids here).
struct SItemKindEntry {
    uint32_t itemId;
    int32_t category;
};
constexpr size_t kItemKindEntryCount = 118;
extern const SItemKindEntry kItemKindEntries[kItemKindEntryCount];

// The filter of the texts that the bag's banner window sends.
CChatFilter& ItemBagChatFilter();
