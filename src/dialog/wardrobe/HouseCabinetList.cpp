// The wardrobe's item list (7001 in chunks, asked for with 7000 and closed with 7017), the
// player as dressed now, and the balances (2001, 2087).
#include <string>

#include "2DControl/avtshow/CtlAvtShow.h"
#include "avatar/AvatarBuilders.h"
#include "data/BodyReader.h"
#include "data/player/PlayerInfo.h"
#include "dialog/DlgControls.h"
#include "dialog/itembag/ItemDlgUi.h"
#include "dialog/wardrobe/HouseCabinetDlg.h"
#include "net/Msg.h"
#include "system/base/LogMgr.h"
#include "system/files/Package.h"

using namespace wardrobe;

namespace housecabinetlist {
// The shortest record: two empty texts cost their length words.
constexpr size_t kMinRecordBytes = 2 + 4 + 2 + 1 + 2 + 1 + 2 + 2 + 1;
constexpr const char* kAvatarPackage = "Datas\\Avatar.bin";
constexpr const char* kFemaleShopSkeleton = "wshop0001.hrc";
constexpr const char* kMaleShopSkeleton = "mshop0001.hrc";
constexpr int32_t kIdleMotion = 3;

void Warn(int line, const char* function, const std::string& text)
{
    itembag::Log(LOG_WARNING, line, function, text);
}

// The list handler writes a worn slot only for a record marked in use, so without this reset a
// slot whose item has been taken off would keep its former id.
void ClearWornIds(CPlayerInfo& own)
{
    for (int slot = 0; slot < kWornSlots; ++slot)
        own.m_wornItems[slot] = INT_MAX;
}
} // namespace housecabinetlist

namespace hcl = housecabinetlist;

// Takes one chunk: a count, a clear flag, the records, then a more flag. The three lists grow from
// chunk to chunk, and sorting, drawing and the 7017 wait for the chunk whose more flag is not 1.
void CHouseCabinetDlg::OnItemListAck(CMsg* msg)
{
    static const char* const kFunction = "CHouseCabinetDlg::OnItemListAck";
    CBodyReader r(*msg);
    const int32_t count = r.Get<int32_t>();
    const uint8_t clear = r.Get<uint8_t>();
    if (!r.Ok()) {
        hcl::Warn(__LINE__, kFunction, "a 7001 without its count");
        return;
    }
    CPlayerInfo* own = itembag::OwnRecord();
    if (!own)
        return;
    // Only a chunk with the flag set starts the lists afresh; any other is appended to what
    // earlier chunks left.
    if (clear == 1) {
        m_allItems.clear();
        m_giftItems.clear();
        m_categoryItems.clear();
        hcl::ClearWornIds(*own);
    }
    // A misfit is only logged here. The loop still keeps the records that can be read and stops at
    // the first one that cannot.
    if (!r.CanHold(count, hcl::kMinRecordBytes))
        hcl::Warn(__LINE__, kFunction, "a 7001 of " + std::to_string(count) + " records does not fit its body");
    // Declared outside the loop because the id of the last record read is needed after it, to ask
    // for the next chunk.
    CBagItem item;
    bool anyRecord = false;
    for (int32_t i = 0; i < count; ++i) {
        if (!ReadBagItemRecord(r, item)) {
            // No more flag to trust behind a broken record: the records read stay.
            hcl::Warn(__LINE__, kFunction,
                      "the body ends after " + std::to_string(i) + " of " + std::to_string(count) + " records");
            return;
        }
        anyRecord = true;
        // Gift box records go to the gift list alone, and records of any other place but the
        // cabinet are dropped. A dropped record can still be the last one read and so give the id
        // for the next request.
        const int place = PlaceOf(item);
        if (place == kPlaceGiftBox) {
            m_giftItems.push_back(item);
            continue;
        }
        if (place != kPlaceCabinet)
            continue;
        m_allItems.push_back(item);
        const int32_t id = static_cast<int32_t>(item.itemId);
        const int part = PartOfItem(id);
        const bool worn = item.inUse == 1;
        // The category list is filtered while the records arrive. Records A, B worn, C, D worn, in
        // this order, end as D, B, A, C.
        if (BelongsToCategory(part, m_category)) {
            // Worn items first, the last worn one read at the very front.
            if (worn)
                m_categoryItems.insert(m_categoryItems.begin(), item);
            else
                m_categoryItems.push_back(item);
        }
        if (worn) {
            // A negative slot means the part has no worn slot. Of two worn items for one slot, the
            // one read later stays.
            const int slot = WornSlotOfPart(part);
            if (slot >= 0)
                own->m_wornItems[slot] = id;
        }
    }
    // The flag lies behind the records, so it can be read only once the whole count has been
    // consumed.
    const uint8_t more = r.Get<uint8_t>();
    if (!r.Ok()) {
        hcl::Warn(__LINE__, kFunction, "a 7001 without its more flag");
        return;
    }
    if (more == 1) {
        SendListRequest(anyRecord ? static_cast<int32_t>(item.itemId) : 0);
        return;
    }
    itembag::SendMsg(CMsg(kMsgListComplete), 1);
    // Only the full list is put in slot order; the category list keeps its worn items in front.
    OrderCabinetBySlot(m_allItems);
    // The avatar is built from the player's record, so the record has to be completed before it is
    // shown.
    own->FillDefaultDress();
    ShowPlayerAvatar();
    DrawActivePageAfterList();
    EnableLoadingControls(true);
}

// The views are cleared first, so a page that no longer has items stays blank. With a first index
// of 9, a list of 9 items draws nothing and a list of 10 draws its second page.
void CHouseCabinetDlg::DrawActivePageAfterList()
{
    ClearItemViews();
    if (WearTabOn() && m_categoryItems.size() > static_cast<size_t>(m_wearFirst))
        ShowWearPage();
    else if (GiftTabOn() && m_giftItems.size() > static_cast<size_t>(m_giftFirst))
        ShowGiftPage();
}

void CHouseCabinetDlg::OnUserInfo(CMsg* msg)
{
    SetCurrentPackage(hcl::kAvatarPackage);
    CBodyReader r(*msg);
    const int32_t result = r.Get<int32_t>();
    CPlayerInfo* own = itembag::OwnRecord();
    if (!r.Ok() || result != 0 || !own)
        return;
    // The player information manager has just dressed the record from the message's worn list;
    // this client's record carries no place code per worn slot to match the cabinet against, so
    // those ids stay as they are.
    own->FillDefaultDress();
    ShowPlayerAvatar();
    DrawActivePageAfterList();
}

void CHouseCabinetDlg::OnMoneyInfo(CMsg* msg)
{
    CBodyReader r(*msg);
    // The M balance comes before the G balance in the body. All four values are read before the
    // check, so a short message changes neither the record nor the labels.
    const uint32_t kept = r.Get<uint32_t>();
    const int32_t m = r.Get<int32_t>();
    const int32_t g = r.Get<int32_t>();
    const int32_t fourth = r.Get<int32_t>();
    CPlayerInfo* own = itembag::OwnRecord();
    if (!r.Ok()) {
        hcl::Warn(__LINE__, "CHouseCabinetDlg::OnMoneyInfo", "a 2087 shorter than its four balances");
        return;
    }
    if (!own)
        return;
    own->m_discountCardItem = kept;
    own->m_mCoins = m;
    own->m_gCoins = g;
    own->m_moneyValues[0] = fourth;
    itembag::LabelNumber(m_pMoneyG, g);
    itembag::LabelNumber(m_pMoneyM, m);
    itembag::LabelNumber(m_pMoneyP, fourth);
}

// Fills the labels from the player's record without asking the server. The gold leaves are shown
// here but not by OnMoneyInfo, whose message does not carry them.
void CHouseCabinetDlg::ShowBalances()
{
    const CPlayerInfo* own = itembag::OwnRecord();
    if (!own)
        return;
    itembag::LabelNumber(m_pMoneyG, own->m_gCoins);
    itembag::LabelNumber(m_pMoneyM, own->m_mCoins);
    itembag::LabelNumber(m_pMoneyP, own->m_moneyValues[0]);
    itembag::LabelNumber(m_pMoneyJ, own->m_goldLeaves);
}

void CHouseCabinetDlg::ShowPlayerAvatar()
{
    const CPlayerInfo* own = itembag::OwnRecord();
    if (!own)
        return;
    SetCurrentPackage(hcl::kAvatarPackage);
    // Any gender other than 0 counts as male, and the flag is brought down to 0 or 1 for the
    // avatar calls and the choice of skeleton.
    const uint8_t male = own->m_gender != 0 ? 1 : 0;
    if (Ctl2D::CCtlAvtShow* show = itembag::AvtShow(m_pAvatarShow)) {
        show->SetAvatar(CreatePlayerAvatar(*own, false, true, false), male);
        show->SetMotion(hcl::kIdleMotion, true);
    }
    // The item views get the bare skeleton of the player's gender. Both handlers above draw the
    // page after this call, so the clothes come onto a skeleton that is already in place.
    for (Ctl2D::CCtlBase* view : m_pWear)
        if (Ctl2D::CCtlAvtShow* show = itembag::AvtShow(view))
            show->SetAvatarFromFile(male ? hcl::kMaleShopSkeleton : hcl::kFemaleShopSkeleton, male);
    ResetCurrentPackage();
}
