// The own item bag (7018) in the own house: the bag value, the item counters, the items in use by
// position kind, the partner-team and monster-hunting flags; then the own avatar is dressed again
// and the plate's level shown anew.
#include <algorithm>
#include <climits>
#include <string>

#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "net/Msg.h"
#include "state/lobby/OwnItemMsgs.h"
#include "state/myhouse/StateMyHouse.h"
#include "system/base/LogMgr.h"

namespace myhousebag {

// The items the bag counts; 100963, 100964 and 101227 are one counter, kept under 100963.
constexpr int32_t kCounted[] = {100000, 100070, 100071, 100072, 100140, 100889, 100891, 100895, 100896,
                                100907, 100908, 100909, 100910, 100911, 100916, 100917, 100918, 100931,
                                100932, 100933, 100934, 100963, 100965, 100966, 100970, 101291, 101292};
constexpr int32_t kSharedCounter = 100963;
// The gift of the record's sex: 202102 for a male record, 202103 for a female one (index by sex).
constexpr int32_t kGiftItems[2] = {202103, 202102};
constexpr int32_t kStateItem = 100985;

// The counter an item adds to (0: none).
int32_t CounterOf(int32_t item, uint8_t sex)
{
    if (item == 100964 || item == 101227)
        return kSharedCounter;
    if (item == kGiftItems[sex != 0 ? 1 : 0])
        return item;
    return std::find(std::begin(kCounted), std::end(kCounted), item) != std::end(kCounted) ? item : 0;
}

// The position kinds whose item in use the record keeps.
bool IsActiveKind(int kind)
{
    return (kind >= 1 && kind <= 20) || (kind >= 24 && kind <= 42) || (kind >= 44 && kind <= 46) ||
           (kind >= 52 && kind <= 73) || kind == 76 || kind == 77;
}

int32_t WrapAdd(int32_t a, int32_t b)
{
    return int32_t(uint32_t(a) + uint32_t(b));
}

} // namespace myhousebag

int32_t CStateMyHouse::GetBagCounter(int32_t item) const
{
    const auto it = m_bagCounts.find(item == 100964 || item == 101227 ? myhousebag::kSharedCounter : item);
    return it == m_bagCounts.end() ? 0 : it->second;
}

void CStateMyHouse::OnItemBagAck(CMsg& msg)
{
    using myhousebag::kStateItem;
    ownitems::SItemsInUseHead head;
    if (!ownitems::ReadItemsInUseHead(msg, head)) {
        if (CLogMgr* log = CLogMgr::Get())
            log->Write(LOG_WARNING, kSource, __LINE__, "CStateMyHouse::OnItemBagAck", "7018 without its head");
        return;
    }
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
    if (!own)
        return;
    // The flags of the partner team (their bounded setter) and the monster hunt, then the record.
    ownitems::ClearServiceFlags();
    ownitems::ResetBagCounters(*own);
    m_bagCounts.clear();
    for (int kind = 0; kind < kBagKinds; ++kind) {
        m_activeItems[size_t(kind)] = kNoItem;
        if (int32_t* word = ownitems::PositionWord(*own, kind))
            *word = kNoItem;
    }
    m_activeItems[58] = 0;
    m_activeItems[60] = 0;
    own->m_kind60Item = 0;
    own->m_effectItem = kNoItem;
    own->m_slotValues[0] = 0;
    own->m_slotValues[1] = kNoItem;
    const int32_t read = ownitems::ReadItemEntries(msg, head.count, true, [&](const ownitems::SItemEntry& e) {
        if (const int32_t counter = myhousebag::CounterOf(e.item, own->m_gender)) {
            m_bagCounts[counter] = myhousebag::WrapAdd(m_bagCounts[counter], e.count);
            ownitems::CountBagItem(*own, e.item, e.count, myhousebag::kGiftItems);
        }
        if (e.item == kStateItem) {
            own->m_slotValues[0] = e.inUse;
            own->m_slotValues[1] = e.inUse ? kStateItem : 0;
        }
        if (e.inUse == 1 && myhousebag::IsActiveKind(e.kind)) {
            m_activeItems[size_t(e.kind)] = e.item;
            if (int32_t* word = ownitems::PositionWord(*own, e.kind))
                *word = e.item;
            if (e.kind == 60)
                own->m_kind60Item = e.item;
            // The kind-38 item keeps its count in the record.
            if (e.kind == 38)
                own->m_itemIds3[3] = e.count;
        } else if (e.kind == 48 && e.inUse == 1) {
            m_activeItems[48] = e.item;
            own->m_effectItem = e.item;
        }
        // Partner-team flags (kind 48) and monster-hunting marks and cards, each only inside its
        // own range.
        ownitems::SetServiceFlags(e);
    });
    if (head.count < 0 || read < head.count)
        if (CLogMgr* log = CLogMgr::Get())
            log->Write(LOG_WARNING, kSource, __LINE__, "CStateMyHouse::OnItemBagAck",
                       ("7018 names " + std::to_string(head.count) + " entries and holds " + std::to_string(read)).c_str());
    own->FillDefaultDress();
    RedressOwnAvatar();
    ShowOwnLevel(*own);
}
