/*
 * Rebuilds the player's own record from one item-list message. ApplyRoomItemList reads the head,
 * clears what an earlier list left in the record, then hands the entries one by one to ApplyEntry.
 * An entry in use at a kept position is written to the word KeptSlotWord finds; the others go to
 * ApplyOtherEntry, which also feeds the partner team and the monster hunt. The reset must come
 * before the entries and the default dress after them.
 */
#include "state/room/RoomItemList.h"

#include <string>

#include "data/player/PartnerTeamMgr.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "net/Msg.h"
#include "state/lobby/OwnItemMsgs.h"
#include "system/services/MonsterHuntMgr.h"

namespace roomitemlist {

namespace {

// The room counts the chocolate of the sex: 101250 for a female, 101251 for a male record.
constexpr int32_t kRoomGiftItems[2] = {101250, 101251};
// The index here is also the index into m_roomSlotItems: position 67 is stored in word 4.
// Reordering the list moves the stored items.
constexpr int kRoomOnlySlots[CPlayerInfo::kRoomSlotItems] = {56, 57, 58, 59, 67, 68, 69, 70, 76, 77};
constexpr int kCountSlot = 38;     // its field also keeps the amount
constexpr int kZeroSlot = 58;      // starts at 0, not none
constexpr int kKeptAsIsSlot = 60;  // another message sets it; a list only overwrites it
constexpr int kEffectSlot = 48;
constexpr int32_t kFirstPartnerItem = 100922;
constexpr int32_t kPartnerItems = 13;
constexpr int32_t kFirstHuntMark = 101024;
constexpr int32_t kFirstHuntCard = 101028;
constexpr int32_t kLastHuntBall = 101034;

int32_t* RoomOnlyWord(CPlayerInfo& own, int slot)
{
    for (int i = 0; i < CPlayerInfo::kRoomSlotItems; ++i)
        if (kRoomOnlySlots[i] == slot)
            return &own.m_roomSlotItems[i];
    return nullptr;
}

// Runs before the entries are applied, so a position that no entry equips ends up empty and does
// not keep the item of an earlier list.
void ResetRecord(CPlayerInfo& own)
{
    ownitems::ResetBagCounters(own);
    // 77 is the highest kept position; IsKeptSlot skips the gaps between the groups.
    for (int slot = 1; slot <= 77; ++slot)
        if (slot != kKeptAsIsSlot && IsKeptSlot(slot))
            if (int32_t* word = KeptSlotWord(own, slot))
                *word = slot == kZeroSlot ? 0 : kNoItem;
    own.m_itemSlots[16].item = kNoItem; // the red-bag pair 100965/100966
    own.m_slotValues[0] = own.m_slotValues[1] = 0;
    own.m_effectItem = kNoItem;
    own.m_item100977 = own.m_item100978 = kNoItem;
}

// The parts of an entry that do not go to a kept slot's field.
void ApplyOtherEntry(CPlayerInfo& own, const ownitems::SItemEntry& e, int slot)
{
    const bool equipped = e.inUse == 1;
    const int64_t item = e.item;
    if (equipped && (item == 100965 || item == 100966))
        own.m_itemSlots[16].item = e.item;
    if (equipped && item == 100985)
        own.m_slotValues[0] = 1;
    if (slot == kEffectSlot) {
        if (equipped)
            own.m_effectItem = e.item;
        // Owning the item is enough here; it need not be in use. The range is 100922 to 100934.
        if (item >= kFirstPartnerItem && item < kFirstPartnerItem + kPartnerItems)
            if (CPartnerTeamMgr* team = CPartnerTeamMgr::Get())
                team->SetItemFlag(e.item);
    }
    CMonsterHuntMgr* hunt = CMonsterHuntMgr::Get();
    if (hunt && slot >= 49 && slot <= 51) {
        // The two ranges overlap: 101028 sets owned flag 4 and, when in use, also equipped card 0.
        if (item >= kFirstHuntMark && item < kFirstHuntMark + 6)
            hunt->GetOwnedFlags()[item - kFirstHuntMark] = 1;
        if (equipped && item >= kFirstHuntCard && item < kFirstHuntCard + 3)
            hunt->GetEquippedCards()[item - kFirstHuntCard] = e.item;
    }
}

void ApplyEntry(CPlayerInfo& own, const ownitems::SItemEntry& e)
{
    // The slot is an unsigned 16-bit number on the wire.
    const int slot = uint16_t(e.kind);
    const int64_t item = e.item;
    ownitems::CountBagItem(own, e.item, e.count, kRoomGiftItems);
    // Tested by item, whatever the slot. Both values follow this entry, so an entry not in use
    // sets them back to 0.
    if (item == 100985) {
        own.m_slotValues[0] = e.inUse;
        own.m_slotValues[1] = e.inUse ? e.item : 0;
    }
    // Only the value 1 counts as in use for a kept position. Any other value leaves the word
    // untouched, so an unused item cannot displace the one in use.
    if (IsKeptSlot(slot) && e.inUse == 1) {
        if (int32_t* word = KeptSlotWord(own, slot))
            *word = e.item;
        if (slot == kCountSlot)
            own.m_itemIds3[3] = e.count;
    } else {
        ApplyOtherEntry(own, e, slot);
    }
    // These three count downwards: 101034 sets flag 0, 101033 flag 1 and 101032 flag 2, the same
    // flags that 101024 to 101026 set above.
    if (item >= kLastHuntBall - 2 && item <= kLastHuntBall)
        if (CMonsterHuntMgr* hunt = CMonsterHuntMgr::Get())
            hunt->GetOwnedFlags()[kLastHuntBall - item] = 1;
    if (item == 100977)
        own.m_item100977 = e.item;
    if (item == 100978)
        own.m_item100978 = e.item;
}

} // namespace

bool IsKeptSlot(int slot)
{
    return (slot >= 1 && slot <= 20) || (slot >= 24 && slot <= 42) || slot == 44 || slot == 45 ||
           (slot >= 52 && slot <= 73) || slot == 76 || slot == 77;
}

// Slot 60 has a field of its own and is settled first. The shared position table comes next, and
// the room's own words serve the positions it has no word for. The result can be null, so callers
// test it before writing.
int32_t* KeptSlotWord(CPlayerInfo& own, int slot)
{
    if (!IsKeptSlot(slot))
        return nullptr;
    if (slot == kKeptAsIsSlot)
        return &own.m_kind60Item;
    if (int32_t* word = ownitems::PositionWord(own, slot))
        return word;
    return RoomOnlyWord(own, slot);
}

SItemListRead ApplyRoomItemList(CMsg& msg)
{
    SItemListRead result;
    ownitems::SItemsInUseHead head;
    // On a head that cannot be read the result keeps its defaults and the record stays as it was.
    if (!ownitems::ReadItemsInUseHead(msg, head))
        return result;
    result.headRead = true;
    result.mailFlag = head.mailFlag;
    result.count = head.count;
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
    // Returns before anything is cleared; the caller still gets the mail flag and the count, with
    // applied false.
    if (!own)
        return result;
    ownitems::ClearServiceFlags();
    ResetRecord(*own);
    result.entries = ownitems::ReadItemEntries(msg, head.count, true,
                                                [own](const ownitems::SItemEntry& e) { ApplyEntry(*own, e); });
    // Runs last so that it works on the in-use items of this list, not on the emptied record.
    own->FillDefaultDress();
    result.applied = true;
    return result;
}

} // namespace roomitemlist
