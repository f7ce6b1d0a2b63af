/*
 * Turns the own player's item and pet messages into fields of the own record, and sends the
 * requests that bring them. RequestOwnItemLists asks for both lists; ApplyItemListPage pages
 * through the first, while ApplyItemsInUse empties the bag fields and refills them from the
 * second. ApplyOwnItemList wraps ApplyItemsInUse and adds the partner-team and monster-hunting
 * flags through its callback. Entries are read by ReadItemEntry in both lists, and one position
 * table serves resetting, writing and looking up the items in use. The two list calls need an own
 * record in CPlayerInfoMgr.
 */
#include "state/lobby/OwnItemMsgs.h"

#include <algorithm>
#include <string>

#include "2DControl/CtlBase.h"
#include "data/player/PartnerTeamMgr.h"
#include "data/player/PlayerInfoMgr.h"
#include "net/Msg.h"
#include "state/StateNet.h"
#include "state/lobby/LobbyUi.h"
#include "state/lobby/PetAdventureTexts.h"
#include "system/base/LogMgr.h"
#include "system/services/MonsterHuntMgr.h"

using namespace lobbyui;

namespace ownitems {

namespace {
// Null without a player manager as well as without an own record, so one test in the callers
// covers both.
CPlayerInfo* Own()
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    return players ? players->GetOwnInfo() : nullptr;
}

// A run of bag positions kept in one array of the record: entry i of `positions` belongs to the
// element that `word` reaches with index i. `count` must match the length of `positions`, since
// the loops go by it alone.
struct SPositionRow {
    const int* positions;
    int count;
    int32_t* (*word)(CPlayerInfo&, int index);
};

// The order is that of the record's array, not of the positions: 8 stands at index 10, so its item
// is in m_itemSlots[10], while 9 is in m_itemSlots[7]. Moving a number here moves the field its
// item goes to.
const int kSlots1[] = {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 8, 12, 13, 14, 15, 16};
const int kSlots2[] = {18, 19, 24, 25, 26, 27, 28};
const int kIds1[] = {29, 30, 31};
const int kIds4[] = {39, 40, 41, 42, 44, 45, 71, 72};
const int kSlots4[] = {52, 53, 54, 61, 62, 63, 64, 65, 66, 55, 73};
const int kIds2[] = {33, 34, 35, 36};
const int kSlots3[] = {20, 17};
const int kIds3[] = {32, 37, 38};

// A position may stand in one row only, because PositionWord stops at the first match. Positions
// 48 and 60 have no row; the entry callbacks handle them.
const SPositionRow kPositionTable[] = {
    {kSlots1, 16, [](CPlayerInfo& p, int i) { return &p.m_itemSlots[i].item; }},
    {kSlots2, 7, [](CPlayerInfo& p, int i) { return &p.m_itemSlots2[i].item; }},
    {kIds1, 3, [](CPlayerInfo& p, int i) { return &p.m_itemIds[i]; }},
    {kIds4, 8, [](CPlayerInfo& p, int i) { return &p.m_itemIds4[i]; }},
    {kSlots4, 11, [](CPlayerInfo& p, int i) { return &p.m_itemSlots4[i].item; }},
    {kIds2, 4, [](CPlayerInfo& p, int i) { return &p.m_itemIds2[i]; }},
    {kSlots3, 2, [](CPlayerInfo& p, int i) { return &p.m_itemSlots3[i].item; }},
    {kIds3, 3, [](CPlayerInfo& p, int i) { return &p.m_itemIds3[i]; }},
};

// The lobby counts the gift of the sex's valentine goods.
constexpr int32_t kLobbyGiftItems[2] = {202103, 202102};

// ApplyItemsInUse writes a position's word only for an entry marked in use, so without this reset
// an item taken off since the last list would stay in its word.
void ResetBag(CPlayerInfo& own)
{
    ResetBagCounters(own);
    for (const SPositionRow& row : kPositionTable)
        for (int i = 0; i < row.count; ++i)
            *row.word(own, i) = kNoItem;
    // Index 16 has no position in the table, so the loop above does not reach it; it is filled by
    // item id.
    own.m_itemSlots[16].item = kNoItem;
    own.m_effectItem = kNoItem;
    own.m_slotValues[0] = 0;
    own.m_slotValues[1] = kNoItem;
}

// The money bag that stands for an adventure's money.
int32_t MoneyBag(int32_t money)
{
    // Each limit belongs to the lower bag: 100 gives 1090900, 101 and 200 give 1090901, and 201
    // gives 1090902.
    return money <= 100 ? 1090900 : money <= 200 ? 1090901 : 1090902;
}
} // namespace

// Searches the rows in turn and lets the matching row's accessor make the pointer: position 9, at
// index 7 of kSlots1, gives the address of m_itemSlots[7].item. The pointer leads into `own` and
// lives no longer than it. Null is an ordinary result that callers must test for.
int32_t* PositionWord(CPlayerInfo& own, int position)
{
    for (const SPositionRow& row : kPositionTable)
        for (int i = 0; i < row.count; ++i)
            if (row.positions[i] == position)
                return row.word(own, i);
    return nullptr;
}

int32_t ItemInUseAt(const CPlayerInfo& own, int position)
{
    // The table only finds the word; nothing is written through it.
    const int32_t* word = PositionWord(const_cast<CPlayerInfo&>(own), position);
    return word ? *word : kNoItem;
}

void ResetBagCounters(CPlayerInfo& own)
{
    own.m_smallSpeakerCount = own.m_bigSpeakerCount = 0;
    for (int32_t& c : own.m_consumableCounts)
        c = 0;
    own.m_counters[0] = 0;
    // The same four elements that CountBagItem adds to; the rest of m_values2 is not a bag counter
    // and keeps its values.
    for (int i : {0, 1, 2, 6})
        own.m_values2[i] = 0;
}

// Adds instead of setting, so several entries of one id sum up: 3 and then 5 of 100000 take an
// emptied counter to 8. It goes by the id alone, in use or not. Without ResetBagCounters before a
// new list, the old amounts would be counted again.
void CountBagItem(CPlayerInfo& own, int32_t item, int16_t count, const int32_t (&giftItems)[2])
{
    switch (item) {
    case 100000: own.m_smallSpeakerCount = WrapAdd(own.m_smallSpeakerCount, count); break;
    case 100140: own.m_bigSpeakerCount = WrapAdd(own.m_bigSpeakerCount, count); break;
    case 100070: own.m_consumableCounts[0] = WrapAdd(own.m_consumableCounts[0], count); break;
    case 100072: own.m_consumableCounts[1] = WrapAdd(own.m_consumableCounts[1], count); break;
    case 100071: own.m_consumableCounts[2] = WrapAdd(own.m_consumableCounts[2], count); break;
    case 100891: own.m_consumableCounts[3] = WrapAdd(own.m_consumableCounts[3], count); break;
    case 100889: own.m_counters[0] = WrapAdd(own.m_counters[0], count); break;
    case 100965: own.m_values2[0] = WrapAdd(own.m_values2[0], count); break;
    case 100966: own.m_values2[1] = WrapAdd(own.m_values2[1], count); break;
    case 100970: own.m_values2[2] = WrapAdd(own.m_values2[2], count); break;
    default:
        // Any non-zero gender takes the second id. With the lobby's pair a record of gender 0
        // counts 202103 and ignores 202102.
        if (item == giftItems[own.m_gender != 0 ? 1 : 0])
            own.m_values2[6] = WrapAdd(own.m_values2[6], count);
        break;
    }
}

bool ReadItemsInUseHead(CMsg& msg, SItemsInUseHead& head)
{
    msg.Read(head.value).Read(head.mailFlag).Read(head.count);
    if (msg.HasError())
        return false;
    // Stored even when there is no own record, since ApplyItemsInUse looks for one only
    // afterwards.
    if (CPlayerInfoMgr* players = CPlayerInfoMgr::Get())
        players->m_currentValue = head.value;
    return true;
}

int32_t ReadItemEntries(CMsg& msg, int32_t count, bool withInUse, const std::function<void(const SItemEntry&)>& each)
{
    int32_t read = 0;
    for (int32_t i = 0; i < count && msg.GetRemaining() > 0; ++i) {
        SItemEntry entry;
        // A cut entry ends the list: it is neither counted nor handed on, but the entries before
        // it have already taken effect.
        if (!ReadItemEntry(msg, entry, withInUse))
            break;
        ++read;
        if (each)
            each(entry);
    }
    return read;
}

// SetServiceFlags never takes a flag back, so marks of items no longer owned go away only here.
void ClearServiceFlags()
{
    if (CPartnerTeamMgr* team = CPartnerTeamMgr::Get())
        team->ClearItemFlags();
    if (CMonsterHuntMgr* hunt = CMonsterHuntMgr::Get()) {
        std::fill_n(hunt->GetOwnedFlags(), 6, uint8_t(0));
        hunt->ClearEquippedCards();
    }
}

void SetServiceFlags(const SItemEntry& entry)
{
    constexpr int32_t kFirstHuntMark = 101024;
    constexpr int32_t kLastHuntMark = 101034;
    constexpr int32_t kFirstHuntCard = 101028;
    if (entry.kind == 48)
        if (CPartnerTeamMgr* team = CPartnerTeamMgr::Get())
            team->SetItemFlag(entry.item);
    CMonsterHuntMgr* hunt = CMonsterHuntMgr::Get();
    if (!hunt)
        return;
    uint8_t* marks = hunt->GetOwnedFlags();
    const int64_t item = entry.item;
    // Indexed from the first id: 101026 of kind 50 sets marks[2].
    if (entry.kind >= 49 && entry.kind <= 51 && item >= kFirstHuntMark && item < kFirstHuntMark + 6)
        marks[item - kFirstHuntMark] = 1;
    // This second id range shares the first three marks, counts backwards and ignores the kind:
    // 101034 sets marks[0] and 101032 sets marks[2].
    if (item >= kLastHuntMark - 2 && item <= kLastHuntMark)
        marks[kLastHuntMark - item] = 1;
    // The card ids overlap the first range of marks, so one entry can do both: 101028 of kind 49
    // in use sets marks[4] and fills card place 0.
    if (entry.inUse == 1 && item >= kFirstHuntCard && item < kFirstHuntCard + 3)
        hunt->GetEquippedCards()[item - kFirstHuntCard] = entry.item;
}

bool ReadItemEntry(CMsg& msg, SItemEntry& entry, bool withInUse)
{
    uint8_t b1 = 0, b2 = 0;
    uint16_t u = 0;
    std::string time, name;
    // The five values that are not kept must still be read, or the in-use byte and the next entry
    // would be taken from the wrong place.
    msg.Read(entry.kind).Read(entry.item).Read(entry.count).Read(b1).ReadString(time).Read(b2).ReadString(name).Read(u);
    // Cleared so that an entry object used again carries no old mark when the list has no such
    // byte.
    entry.inUse = 0;
    if (withInUse)
        msg.Read(entry.inUse);
    return !msg.HasError();
}

bool ApplyItemListPage(CMsg& msg)
{
    int32_t count = 0;
    uint8_t unused = 0;
    msg.Read(count).Read(unused);
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    CPlayerInfo* own = Own();
    // Own() is null without a manager, so `players` can be used after this test.
    if (!own || msg.HasError())
        return false;
    int32_t counted = 0, entries = 0, lastId = 0;
    // Entries are read while the body holds them, whatever the count says.
    for (int32_t i = 0; i < count && msg.GetRemaining() > 0; ++i) {
        SItemEntry entry;
        if (!ReadItemEntry(msg, entry, true))
            break;
        ++entries;
        lastId = entry.item;
        if (entry.kind == -1 || entry.kind == -2)
            ++counted;
    }
    uint8_t more = 0;
    msg.Read(more);
    // A page without entries has no last id to go on from: no next page is asked for.
    if (more == 1 && !msg.HasError() && entries > 0) {
        CMsg next(7000);
        // RequestOwnItemLists starts the chain with 0; each page then asks for its follower, so
        // only one request of the chain is sent per page.
        next.Write(lastId);
        StateNetSend(next, 1);
    }
    players->m_itemListCount = counted;
    own->FillDefaultDress();
    return true;
}

bool ApplyItemsInUse(CMsg& msg, const std::function<void(const SItemEntry&)>& each)
{
    SItemsInUseHead head;
    if (!ReadItemsInUseHead(msg, head))
        return false;
    CPlayerInfo* own = Own();
    if (!own)
        return false;
    // Done only once the head and the own record are there, so a refused message leaves the bag as
    // it was.
    ResetBag(*own);
    ReadItemEntries(msg, head.count, true, [&](const SItemEntry& entry) {
        const int16_t position = entry.kind;
        const int32_t item = entry.item;
        const int16_t amount = entry.count;
        CountBagItem(*own, item, amount, kLobbyGiftItems);
        if (item == 100985) {
            own->m_slotValues[0] = entry.inUse;
            // The second value tells three cases apart: kNoItem from ResetBag when the item is not
            // listed, 0 when it is listed but not in use, and 100985 when it is in use.
            own->m_slotValues[1] = entry.inUse ? 100985 : 0;
        }
        if (entry.inUse == 1) {
            // The position decides first; the two ids go to slot 16 only when their position has
            // no word in the table.
            if (int32_t* word = PositionWord(*own, position))
                *word = item;
            else if (item == 100965 || item == 100966)
                own->m_itemSlots[16].item = item;
            if (position == 48)
                own->m_effectItem = item;
            // The kind-38 slot is the one whose field keeps a count.
            if (position == 38)
                own->m_itemIds3[3] = amount;
        }
        if (item == 100876)
            own->m_miscValues3[1] = amount;
        // Called last, so the callback finds the bag fields of this entry already written.
        if (each)
            each(entry);
    });
    own->FillDefaultDress();
    return true;
}

// `own` must be the record CPlayerInfoMgr holds: ApplyItemsInUse looks that one up for the bag,
// and only the three fields here go to the record passed in. They and the flags are cleared before
// the head is read, so after a cut head they are empty while the bag keeps its old content.
bool ApplyOwnItemList(CMsg& msg, CPlayerInfo& own)
{
    ClearServiceFlags();
    own.m_item100977 = kNoItem;
    own.m_item100978 = kNoItem;
    own.m_kind60Item = 0;
    CPlayerInfo* record = &own;
    return ApplyItemsInUse(msg, [record](const SItemEntry& entry) {
        // Partner-team and monster-hunting ids outside their ranges set no flag.
        SetServiceFlags(entry);
        if (entry.item == 100977)
            record->m_item100977 = entry.item;
        else if (entry.item == 100978)
            record->m_item100978 = entry.item;
        if (entry.inUse == 1 && entry.kind == 60)
            record->m_kind60Item = entry.item;
    });
}

void ShowSpeakerTip(const CPlayerInfo& own)
{
    Ctl2D::CCtlBase* send = Find("ChatSendButton");
    if (!send)
        return;
    // Index 3 is bag position 4. The item worn there chooses the counter, so the tip is current
    // only after the item list has been applied.
    const int32_t speaker = own.m_itemSlots[3].item;
    if (speaker == 100000)
        send->SetTipText(Format("剩余小喇叭个数: %d", own.m_smallSpeakerCount).c_str());
    else if (speaker == 100140)
        send->SetTipText(Format("剩余大喇叭个数: %d", own.m_bigSpeakerCount).c_str());
    else
        send->SetTipText("没有喇叭");
}

void ShowMailButtons(bool flash)
{
    Show("NotesButtonFlash", flash);
    Enable("NotesButtonFlash", flash);
    Show("NotesButton", !flash);
    if (!flash)
        Enable("NotesButton", true);
}

// `result.count` stays -1 until the money has been read too. A body cut after some ids may leave
// them in `items`, so callers must go by the count or the return value.
bool ReadAdventure(CMsg& msg, SAdventure& result, const char* source)
{
    result = SAdventure{};
    bool haul = false;
    int32_t code = 0, kind = 0;
    msg.Read(code);
    if (!msg.HasError() && code == 0)
        msg.Read(kind);
    if (!msg.HasError() && code == 0 && kind == 0) {
        int32_t event = -1;
        msg.Read(event);
        if (!msg.HasError() && event >= 0 && event < 8)
            Notice(1, kPetAdventureTexts[event]);
    } else if (!msg.HasError() && code == 0 && kind == 1) {
        int32_t count = 0;
        msg.Read(count);
        int kept = 0;
        for (int32_t i = 0; i < count && !msg.HasError() && msg.GetRemaining() > 0; ++i) {
            int32_t item = 0;
            msg.Read(item);
            // Five places: ids beyond them are read and dropped.
            if (!msg.HasError() && kept < SAdventure::kPlaces)
                result.items[kept++] = item;
        }
        if (count > SAdventure::kPlaces)
            if (CLogMgr* log = CLogMgr::Get())
                log->Write(LOG_WARNING, source, __LINE__, "ReadAdventure",
                           Format("%d items for five places: the rest are dropped", count).c_str());
        int32_t money = 0;
        msg.Read(money);
        if (!msg.HasError()) {
            // Three items and 150 money give count 4 with bag 1090901 in items[3]. Five items and
            // 150 money leave no place for a bag, but the sum is still kept here.
            result.money = money;
            result.count = kept;
            if (kept == 0 && money == 0) {
                Notice(1, "很遗憾,您的伙伴一无所获,下次努力吧!  ");
            } else {
                // Money with all five places taken by items is dropped: nothing past the places.
                if (money > 0 && kept < SAdventure::kPlaces)
                    result.items[result.count++] = MoneyBag(money);
                haul = true;
            }
        }
    }
    StateNetSend(CMsg(2000), 1);
    return haul;
}

void RequestOwnItemLists()
{
    CMsg items(7000);
    items.Write(int32_t(0));
    StateNetSend(items, 1);
    StateNetSend(CMsg(7017), 1);
}

} // namespace ownitems
