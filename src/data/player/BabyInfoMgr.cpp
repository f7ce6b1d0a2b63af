/*
 * Turns the two baby messages into the records, item lists and breeding counts that the getters
 * hand out. OnNetMsg picks the handler by message id, and each handler first empties what it is
 * about to fill, so a failed or short message never leaves the former data standing. Before each
 * entry the handlers ask whether the body can still hold the smallest one, and after it whether
 * the read went well.
 */
#include "data/player/BabyInfoMgr.h"

#include <string>

#include "data/BodyReader.h"
#include "data/DataNet.h"

namespace {
CBabyInfoMgr* g_babyInfo = nullptr;
constexpr const char* kFile = ".\\data\\BabyInfoMgr";
// Smallest encodings: a baby record (empty name) and an item entry (two empty texts).
constexpr size_t kMinBabyBytes = 4 + 4 + 3 + 2 + 1 + 1 + 2 + 1 + 1;
constexpr size_t kMinItemBytes = 4 + 2 + 1 + 2 + 1 + 2 + 2 + 1;

// The reads follow the order of the message body, so they can't be regrouped by field. Experience
// passes through a signed 16-bit value: 40000 is stored as -25536, and Experience() casts it back
// to 40000.
void ReadBaby(CBodyReader& r, CBabyInfo& baby)
{
    int32_t kind = 0;
    uint16_t experience = 0;
    r >> baby.m_id >> kind;
    baby.m_value1 = static_cast<uint32_t>(kind);
    r >> baby.m_bytes[CBabyInfoMgr::kState] >> baby.m_bytes[CBabyInfoMgr::kFatherCare] >>
        baby.m_bytes[CBabyInfoMgr::kMotherCare];
    CopyGbkFieldLogged(baby.m_name, sizeof baby.m_name, r.Text(), kFile, "CBabyInfoMgr::OnBabyList");
    r >> baby.m_byte1 >> baby.m_byte2 >> experience >> baby.m_bytes[CBabyInfoMgr::kStamina] >>
        baby.m_bytes[CBabyInfoMgr::kCharm];
    baby.m_value2 = static_cast<int16_t>(experience);
}
} // namespace

CBabyInfoMgr::CBabyInfoMgr() { g_babyInfo = this; }

CBabyInfoMgr::~CBabyInfoMgr()
{
    if (g_babyInfo == this)
        g_babyInfo = nullptr;
}

CBabyInfoMgr* CBabyInfoMgr::Get() { return g_babyInfo; }

void CBabyInfoMgr::OnNetMsg(CMsg* msg)
{
    if (!msg)
        return;
    if (msg->GetID() == kMsgBabyList)
        OnBabyList(msg);
    else if (msg->GetID() == kMsgBabyItems)
        OnBabyItems(msg);
}

void CBabyInfoMgr::OnBabyList(CMsg* msg)
{
    static const char* const kFunction = "CBabyInfoMgr::OnBabyList";
    // Index and records are reset before the result is read, so an answer with a non-zero result
    // leaves two empty babies and index 0.
    m_current = 0;
    for (CBabyInfo& baby : m_babies)
        baby.Reset();
    msg->Clear();
    CBodyReader r(*msg);
    int32_t result = r.Get<int32_t>();
    if (result != 0 || !r.Ok())
        return;
    const uint8_t count = r.Get<uint8_t>();
    for (int i = 0; i < count; ++i) {
        CBabyInfo extra;
        // The reference binds to the array element itself, so ReadBaby fills the member directly.
        // Records from the third on go to a scratch object, which still moves the reader past
        // them.
        CBabyInfo& baby = i < kBabyCount ? m_babies[i] : extra;
        if (!r.CanHold(1, kMinBabyBytes)) {
            DataLogWarning(kFile, kFunction, "baby list says " + std::to_string(count) + " records but the body ends after " + std::to_string(i));
            return;
        }
        ReadBaby(r, baby);
        if (!r.Ok()) {
            DataLogWarning(kFile, kFunction, "baby list ends inside record " + std::to_string(i + 1));
            // A record cut short may be half filled, so it is emptied again; the ones before it
            // stay.
            baby.Reset();
            return;
        }
        if (i >= kBabyCount)
            continue;
        // When both babies are marked as carried, the later one wins and the index is 1.
        if (Carried(baby) == 1)
            m_current = i;
    }
    if (count > kBabyCount)
        DataLogWarning(kFile, kFunction,
                       "baby list of " + std::to_string(count) + " records: those beyond two are dropped");
}

void CBabyInfoMgr::OnBabyItems(CMsg* msg)
{
    static const char* const kFunction = "CBabyInfoMgr::OnBabyItems";
    m_maleBreeding = m_femaleBreeding = 0;
    m_items.clear();
    m_avatarItems.clear();
    msg->Clear();
    CBodyReader r(*msg);
    const int32_t count = r.Get<int32_t>();
    // A count of zero or below skips the loop and leaves both lists empty. When the body ends
    // early, the items already sorted in are kept.
    for (int32_t i = 0; i < count; ++i) {
        if (!r.CanHold(1, kMinItemBytes)) {
            DataLogWarning(kFile, kFunction, "baby item list says " + std::to_string(count) +
                                                 " items but the body ends after " + std::to_string(i));
            return;
        }
        CBagItem item;
        ReadBagItemEntry(r, item);
        if (!r.Ok()) {
            DataLogWarning(kFile, kFunction, "baby item list ends inside item " + std::to_string(i + 1));
            return;
        }
        // The breeding ids 1120001 and 1120002 also lie in the baby item range, so they must be
        // tested first or they would land in m_items. A repeated breeding entry replaces the count
        // instead of adding to it. Ids below 1110000 are dropped.
        if (item.itemId == kMaleBreedingItem)
            m_maleBreeding = item.count;
        else if (item.itemId == kFemaleBreedingItem)
            m_femaleBreeding = item.count;
        else if (item.itemId >= kFirstAvatarItem && item.itemId <= kLastAvatarItem)
            m_avatarItems.push_back(item);
        else if (item.itemId >= kFirstBabyItem && item.itemId <= 0x7FFFFFFF)
            m_items.push_back(item);
    }
}
