// The own item bag (7018) of both houses (see HouseBag.h).
#include "state/myhouse/HouseBag.h"

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "data/player/PartnerTeamMgr.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/items/WornSlots.h"
#include "net/Msg.h"
#include "state/StateNet.h"
#include "state/lobby/OwnItemMsgs.h"
#include "system/base/LogMgr.h"

namespace {


// The items the bag counts; 100963, 100964 and 101227 are one counter, kept under 100963. The
// last two count in the own house only.
constexpr int32_t kCounted[] = {100000, 100070, 100071, 100072, 100140, 100889, 100891, 100895, 100896,
                                100907, 100908, 100909, 100910, 100911, 100916, 100917, 100918, 100931,
                                100932, 100933, 100934, 100963, 100965, 100966, 100970, 101291, 101292};
constexpr int32_t kOwnHouseOnly[] = {101291, 101292};
constexpr int32_t kSharedCounter = 100963;
// The gift of the record's sex: 202102 for a male record, 202103 for a female one (index by sex).
constexpr int32_t kGiftItems[2] = {202103, 202102};
constexpr int32_t kStateItem = 100985;

// The counter an item adds to (0: none).
int32_t CounterOf(int32_t item, uint8_t sex, EHouseBag house)
{
    if (item == 100964 || item == 101227)
        return kSharedCounter;
    if (item == kGiftItems[sex != 0 ? 1 : 0])
        return item;
    if (house == EHouseBag::kSharedHouse &&
        std::find(std::begin(kOwnHouseOnly), std::end(kOwnHouseOnly), item) != std::end(kOwnHouseOnly))
        return 0;
    return std::find(std::begin(kCounted), std::end(kCounted), item) != std::end(kCounted) ? item : 0;
}

// The position kinds whose item in use the record keeps.
bool IsActiveKind(int kind)
{
    return (kind >= 1 && kind <= 20) || (kind >= 24 && kind <= 42) || (kind >= 44 && kind <= 46) ||
           (kind >= 52 && kind <= 73) || kind == 76 || kind == 77;
}

constexpr uint16_t kMsgNextItemPage = 7000;
constexpr int16_t kOnAvatar = -1;
// An entry holds at least its fixed fields and two empty texts.
constexpr size_t kEntryBytes = 2 + 4 + 2 + 1 + 2 + 1 + 2 + 2 + 1;

void Warn(const char* source, const char* function, const std::string& text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, source, __LINE__, function, text.c_str());
}

// One worn item on the record by the house's sets.
void Wear(CPlayerInfo& own, int32_t item, EHouseBag house)
{
    const uint8_t flag5 = own.m_itemFlags[5];
    ApplyWornItem(own, item);
    if (house != EHouseBag::kSharedHouse)
        return;
    if (item == 15279 || item == 15283)
        own.m_itemFlags[5] = flag5;
    if (item == 27693)
        own.m_itemFlags[25] = 1;
}

int32_t WrapAdd(int32_t a, int32_t b)
{
    return int32_t(uint32_t(a) + uint32_t(b));
}

} // namespace

int32_t SHouseBag::Counter(int32_t item) const
{
    const auto it = counts.find(item == 100964 || item == 101227 ? kSharedCounter : item);
    return it == counts.end() ? 0 : it->second;
}

int32_t SHouseBag::Active(int kind) const
{
    return kind >= 0 && kind < kKinds ? active[size_t(kind)] : kNoItem;
}

bool ApplyHouseBag(CMsg& msg, SHouseBag& bag, EHouseBag house, const char* source, const char* function)
{
    ownitems::SItemsInUseHead head;
    if (!ownitems::ReadItemsInUseHead(msg, head)) {
        if (CLogMgr* log = CLogMgr::Get())
            log->Write(LOG_WARNING, source, __LINE__, function, "7018 without its head");
        return false;
    }
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
    if (!own)
        return false;
    const bool hunting = house == EHouseBag::kOwnHouse;
    // The flags of the partner team (their bounded setter) and, at home, the monster hunt.
    if (hunting)
        ownitems::ClearServiceFlags();
    else if (CPartnerTeamMgr* team = CPartnerTeamMgr::Get())
        team->ClearItemFlags();
    ownitems::ResetBagCounters(*own);
    // The shared house keeps the counters of the two cards it does not count.
    std::map<int32_t, int32_t> kept;
    if (!hunting)
        for (int32_t item : kOwnHouseOnly)
            if (const auto it = bag.counts.find(item); it != bag.counts.end())
                kept.insert(*it);
    bag.counts = std::move(kept);
    for (int kind = 0; kind < SHouseBag::kKinds; ++kind) {
        bag.active[size_t(kind)] = kNoItem;
        if (int32_t* word = ownitems::PositionWord(*own, kind))
            *word = kNoItem;
    }
    bag.active[58] = 0;
    bag.active[60] = 0;
    own->m_kind60Item = 0;
    own->m_effectItem = kNoItem;
    own->m_slotValues[0] = 0;
    own->m_slotValues[1] = kNoItem;
    const int32_t read = ownitems::ReadItemEntries(msg, head.count, true, [&](const ownitems::SItemEntry& e) {
        if (const int32_t counter = CounterOf(e.item, own->m_gender, house)) {
            bag.counts[counter] = WrapAdd(bag.counts[counter], e.count);
            ownitems::CountBagItem(*own, e.item, e.count, kGiftItems);
        }
        if (e.item == kStateItem) {
            own->m_slotValues[0] = e.inUse;
            own->m_slotValues[1] = e.inUse ? kStateItem : 0;
        }
        if (e.inUse == 1 && IsActiveKind(e.kind)) {
            bag.active[size_t(e.kind)] = e.item;
            if (int32_t* word = ownitems::PositionWord(*own, e.kind))
                *word = e.item;
            if (e.kind == 60)
                own->m_kind60Item = e.item;
            // The kind-38 item keeps its count in the record.
            if (e.kind == 38)
                own->m_itemIds3[3] = e.count;
        } else if (e.kind == 48 && e.inUse == 1) {
            bag.active[48] = e.item;
            own->m_effectItem = e.item;
        }
        // Partner-team flags (kind 48) and, at home, the monster-hunting marks and cards, each
        // only inside its own range.
        if (hunting)
            ownitems::SetServiceFlags(e);
        else if (e.kind == 48)
            if (CPartnerTeamMgr* team = CPartnerTeamMgr::Get())
                team->SetItemFlag(e.item);
    });
    if (head.count < 0 || read < head.count)
        if (CLogMgr* log = CLogMgr::Get())
            log->Write(LOG_WARNING, source, __LINE__, function,
                       ("7018 names " + std::to_string(head.count) + " entries and holds " + std::to_string(read)).c_str());
    own->FillDefaultDress();
    return true;
}

bool ApplyHouseItemList(CMsg& msg, EHouseBag house, const char* source, const char* function)
{
    int32_t count = 0;
    uint8_t mode = 0;
    msg.Read(count).Read(mode);
    if (msg.HasError())
        return false;
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
    if (!own)
        return false;
    if (count < 0 || uint64_t(count) * kEntryBytes > msg.GetRemaining()) {
        Warn(source, function, "item count " + std::to_string(count) + " does not fit 7001");
        return false;
    }
    // The whole page is read before the record changes.
    std::vector<ownitems::SItemEntry> entries(static_cast<size_t>(count));
    for (ownitems::SItemEntry& e : entries)
        if (!ownitems::ReadItemEntry(msg, e, true))
            break;
    uint8_t more = 0;
    msg.Read(more);
    if (msg.HasError()) {
        Warn(source, function, "7001 ends early");
        return false;
    }
    if (mode == 1)
        ClearWornItems(*own);
    for (const ownitems::SItemEntry& e : entries)
        if (e.kind == kOnAvatar && e.inUse == 1)
            Wear(*own, e.item, house);
    if (more == 1 && !entries.empty()) {
        CMsg next(kMsgNextItemPage);
        next.Write(entries.back().item);
        StateNetSend(next, 1);
    }
    own->FillDefaultDress();
    return true;
}
