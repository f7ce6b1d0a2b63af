#pragma once
// What the channel lobby, the match lobby and the room share of the own player's item and pet
// messages: the item list requests after a mail list, the item list pages (7001), the items in
// use with the loudspeaker counts (7018), the loudspeaker tip, the two mail buttons, and the pet
// adventure result (11013).
#include <cstdint>
#include <functional>

class CMsg;
class CPlayerInfo;

namespace ownitems {

// One item entry of 7001, 7018 and (without the in-use byte) 11015.
struct SItemEntry {
    int16_t kind = 0; // the bag position, which is the item's kind
    int32_t item = 0;
    int16_t count = 0;
    uint8_t inUse = 0;
};
// Reads one entry; false for a cut body.
bool ReadItemEntry(CMsg& msg, SItemEntry& entry, bool withInUse);

// The head of 7018 {i32 value, u8 new-mail flag, i32 count}: the value goes to the player
// information manager. False for a cut head (nothing stored).
struct SItemsInUseHead {
    int32_t value = 0;
    uint8_t mailFlag = 0;
    int32_t count = 0;
};
bool ReadItemsInUseHead(CMsg& msg, SItemsInUseHead& head);
// Reads up to `count` entries of 7001 or 7018 while the body holds them (a count past the body
// reads what is there), handing each to `each`. Returns how many were read.
int32_t ReadItemEntries(CMsg& msg, int32_t count, bool withInUse, const std::function<void(const SItemEntry&)>& each);

// The bag counters of the own record (the loudspeakers, the consumables and the sex's gift item
// in `m_values2[6]`): all to 0, then each entry's amount added to the counter of its id.
// `giftItems` names the gift counted for a female (0) and a male (1) record.
void ResetBagCounters(CPlayerInfo& own);
void CountBagItem(CPlayerInfo& own, int32_t item, int16_t amount, const int32_t (&giftItems)[2]);
// The record's in-use word of a bag position of the lobby's table (null outside it).
int32_t* PositionWord(CPlayerInfo& own, int position);
// The item the record keeps in use at a bag position of that table (INT_MAX outside it).
int32_t ItemInUseAt(const CPlayerInfo& own, int position);

// 7001 {i32 count, u8, count x entry, u8 more}: the kind -1 and -2 entries are counted into the
// player information manager, the next page is asked for (7000 with the last entry's id) when
// `more` is 1 and the page had an entry, and the own record gets its default dress. False
// without an own record or for a cut head (nothing changed).
bool ApplyItemListPage(CMsg& msg);

// 7018 {i32 value, u8, i32 count, count x entry}: the value goes to the player information
// manager; with an own record its counters and in-use items are reset and refilled from the
// entries (each entry also handed to `each`), and its missing parts get the default dress.
// False without an own record or for a cut head.
bool ApplyItemsInUse(CMsg& msg, const std::function<void(const SItemEntry&)>& each = {});

// 7018 as the hall and the match room read it for an own record: the service flags below
// cleared and set by the entries, the two scene items (100977, 100978: the id when listed, else
// none) and the kind-60 item in use (0 none), then ApplyItemsInUse. False for a cut head.
bool ApplyOwnItemList(CMsg& msg, CPlayerInfo& own);

// The partner team's ring flags and the monster-hunting service's marks and cards: cleared
// before an item list, set by each of its entries (ids outside their ranges set nothing).
void ClearServiceFlags();
void SetServiceFlags(const SItemEntry& entry);

// The loudspeaker tip of `ChatSendButton` from the own record's worn loudspeaker.
void ShowSpeakerTip(const CPlayerInfo& own);

// After a mail list (6001): the own item list from its first entry (7000 {i32 0}), then the
// items in use (7017), both with send flag 1.
void RequestOwnItemLists();

// `NotesButtonFlash` shown and enabled and `NotesButton` hidden, or the other way round.
void ShowMailButtons(bool flash);

// A pet adventure result: count -1 for none, five item places (the money bag included).
struct SAdventure {
    static constexpr int kPlaces = 5;
    int count = -1;
    int32_t items[kPlaces] = {};
    int32_t money = 0;
};
// 11013 {i32 result; 0: i32 kind; kind 0: i32 event; kind 1: i32 count, count x i32 item,
// i32 money}. Clears `result`, shows the event's or the empty haul's notice, fills the places
// (money above 0 as a money bag in the first free one) and sends 2000 in every case. True when
// there is a haul for the result dialog.
bool ReadAdventure(CMsg& msg, SAdventure& result, const char* source);

} // namespace ownitems
