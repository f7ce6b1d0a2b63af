// Item use: the slots' double click (wear, renew or open), the gift pack window, the use answer
// (7003) and the deletion answer (7020).
#include <climits>
#include <cstdio>
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlInput.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "data/BodyReader.h"
#include "data/catalog/ItemCatalog.h"
#include "data/player/PlayerInfo.h"
#include "dialog/DlgControls.h"
#include "dialog/baby/CoupleDlgUi.h"
#include "dialog/itembag/ItemDlgUi.h"
#include "dialog/wardrobe/HouseCabinetDlg.h"
#include "net/Msg.h"
#include "system/base/LogMgr.h"
#include "system/files/Package.h"
#include "ui/QelUIMgr.h"

using namespace wardrobe;

namespace housecabinetuse {
constexpr int kNoticeClose = 1;
constexpr int kNoticeCabinetFull = 17;
constexpr int kNoticeBagFull = 18;
// An expired item with this currency opens the renewal window on its gold leaf side.
constexpr uint8_t kGoldLeafCurrency = 6;
// The length of the m_pAvatarItems and components loop in OpenPackWindow, matched by the controls
// num_1 to num_6.
constexpr int kPackMembers = 6;

struct SUseText {
    int32_t result;
    const char* text;
};
// The texts of the use answers that are shown in a plain notice.
constexpr SUseText kUseTexts[] = {
    {13, "恭喜您的活动点数增加1点"},
    {12, "恭喜您获得红包，请查收邮件"},
    {11, "恭喜您获得小喇叭，请查收邮件"},
    {-2, "尚未达到物品装备等级"},
    {-3, "没有该物品的信息"},
    {-5, "不能装备异性服装"},
    {-6, "日卡只能在凌晨5:00-晚上17:00之间使用"},
    {-7, "夜卡只能在晚上17:00-凌晨5:00之间使用"},
    {-8, "佩戴情侣戒指失败，请检查您是否满足佩带该戒指的条件"},
    {-23, "情侣登记证装备后就不能再卸下"},
    {-25, "男生不能装备"},
    {-26, "没有情侣不能装备"},
    {-27, "魅力任务卡接了不能取消"},
    {-28, "魅力等级不足不能接任务"},
    {-29, "任务进行中"},
    {-30, "任务已完成"},
    {-31, "有低级魅力任务没做"},
    {-32, "有魅力徽章没领"},
    {-33, "没有通过任务，魅力值不能增加"},
    {-34, "该变身卡男生不能装备"},
    {-35, "该变身卡女生不能装备"},
    {-36, "变身卡已装备"},
    {-40, "当前已经是VIP了,不能使用该卡"},
};

// Returns null for a result without a row, and OnUseAck then leaves the notice text alone.
const char* UseText(int32_t result)
{
    for (const SUseText& row : kUseTexts)
        if (row.result == result)
            return row.text;
    return nullptr;
}

// Only sends the request; the lists change nothing here, and the outcome is handled in OnUseAck.
void SendUse(int32_t itemId)
{
    CMsg request(CHouseCabinetDlg::kMsgUse);
    request.Write(itemId);
    itembag::SendMsg(request, 1);
}

// UseWearItem and UseGiftItem use CItemCatalog::Get() without a null test after this returns true,
// so it must keep testing the pointer as well as the ready mark.
bool CatalogReady()
{
    const CItemCatalog* catalog = CItemCatalog::Get();
    return catalog && catalog->m_ready != 0;
}
} // namespace housecabinetuse

namespace hcu = housecabinetuse;

// Turns the clicked slot into an index over all pages: with a first index of 18, slot 4 is entry
// 22. The index is not checked here, since both use methods check it against their own list.
void CHouseCabinetDlg::OnSlotDoubleClick(Ctl2D::ICtlInput* sender, int)
{
    itembag::PlaySound(kUseSound);
    const int slot = SlotOf(sender);
    if (slot < 0)
        return;
    if (WearTabOn())
        UseWearItem(m_wearFirst + slot);
    else if (GiftTabOn())
        UseGiftItem(m_giftFirst + slot);
}

// An unexpired item is sent for use at once. An expired one needs the catalog, because the renewal
// window is built from the goods record with the same item id.
void CHouseCabinetDlg::UseWearItem(int index)
{
    if (index < 0 || static_cast<size_t>(index) >= m_categoryItems.size())
        return;
    const CBagItem& item = m_categoryItems[static_cast<size_t>(index)];
    if (item.expired == 0) {
        hcu::SendUse(static_cast<int32_t>(item.itemId));
        return;
    }
    if (!hcu::CatalogReady()) {
        itembag::Notice(hcu::kNoticeClose, kCatalogLoadingText);
        return;
    }
    const bool goldLeaf = item.currency == hcu::kGoldLeafCurrency;
    m_renewPending = true;
    m_renewIndex = index;
    // The first record with the item's id wins, and its position is passed on because
    // OpenRenewWindow looks the record up by index.
    const auto& goods = CItemCatalog::Get()->GetAllGoods();
    for (size_t k = 0; k < goods.size(); ++k)
        if (goods[k] && goods[k]->itemId == item.itemId) {
            OpenRenewWindow(k, goldLeaf);
            return;
        }
    itembag::Notice(hcu::kNoticeClose, kOutOfStockText);
}

// Opens a gift-box item: one found in the set list shows its contents first and is sent only from
// OnOpenPack, any other is sent straight away. An expired item does nothing.
void CHouseCabinetDlg::UseGiftItem(int index)
{
    if (index < 0 || static_cast<size_t>(index) >= m_giftItems.size())
        return;
    const CBagItem& item = m_giftItems[static_cast<size_t>(index)];
    if (item.expired != 0)
        return;
    if (!hcu::CatalogReady()) {
        itembag::Notice(hcu::kNoticeClose, kCatalogLoadingText);
        return;
    }
    // Stored before the search because the pack window's open button has no item of its own and
    // sends this id.
    m_openItemId = static_cast<int32_t>(item.itemId);
    for (const auto& pack : CItemCatalog::Get()->GetSetList())
        if (pack && pack->itemId == item.itemId) {
            OpenPackWindow(*pack);
            return;
        }
    hcu::SendUse(m_openItemId);
}

// Shows the members of a pack in place of the wardrobe window, which LeavePackWindow brings back.
// The views count from 0 and the count controls from 1, so member 0 belongs to num_1.
void CHouseCabinetDlg::OpenPackWindow(const CSetItemInfo& pack)
{
    ShowCtl(m_pOpenWin, true);
    EnableCtl(m_pWindow, false);
    ShowCtl(m_pWindow, false);
    const CPlayerInfo* own = itembag::OwnRecord();
    const uint8_t zoom = own && own->m_gender == 1 ? 1 : 0;
    for (int k = 0; k < hcu::kPackMembers; ++k) {
        Ctl2D::CCtlBase* count = coupledlg::Ctl("num_%d", k + 1);
        // Cleared before anything can skip the member, so a count from the pack shown before does
        // not remain.
        coupledlg::SetText(count, "");
        auto* view = dynamic_cast<Ctl2D::CCtlAvtShow*>(m_pAvatarItems[k]);
        if (!view)
            continue;
        // The view is first given INT_MAX, the id this method treats as no item, and then the
        // member's own id.
        view->ShowItem(INT_MAX, 0);
        const CItemInfo& member = pack.components[k];
        view->ShowItem(static_cast<int32_t>(member.itemId), zoom);
        // An empty member or a pack count of -1 gets no text; a count of 3 reads "x 3".
        if (static_cast<int32_t>(member.itemId) != INT_MAX && member.packCount != -1) {
            char text[24];
            std::snprintf(text, sizeof text, "x %d", static_cast<int>(member.packCount));
            coupledlg::SetText(count, text);
            ShowCtl(count, true);
        }
    }
}

// Both ways out of the pack window end here, so the wardrobe window is shown and enabled again
// whichever button was pressed.
void CHouseCabinetDlg::LeavePackWindow()
{
    ShowCtl(m_pOpenWin, false);
    ShowCtl(m_pWindow, true);
    EnableCtl(m_pWindow, true);
}

void CHouseCabinetDlg::OnOpenPack(int, Ctl2D::ICtlInput*, int)
{
    hcu::SendUse(m_openItemId);
    LeavePackWindow();
}

void CHouseCabinetDlg::OnNotOpenPack(int, Ctl2D::ICtlInput*, int) { LeavePackWindow(); }

// Reads the result first, since the rest of the body depends on it. Zero refreshes the list, -1 is
// silent, -4 and -19 have notices of their own, and every other value falls through to the plain
// notice.
void CHouseCabinetDlg::OnUseAck(CMsg* msg)
{
    SetCurrentPackage("Datas\\avatar.bin");
    CBodyReader reader(*msg);
    const int32_t result = reader.Get<int32_t>();
    if (!reader.Ok()) {
        itembag::Log(LOG_WARNING, __LINE__, "CHouseCabinetDlg::OnUseAck", "the answer has no result");
        return;
    }
    switch (result) {
    case 0: {
        // The records are not kept: the whole list is asked for again.
        const int32_t count = reader.Get<int32_t>();
        // The count comes from the message, so the loop also ends when the reader fails or no
        // bytes remain.
        for (int32_t i = 0; reader.Ok() && i < count && msg->GetRemaining() > 0; ++i) {
            CBagItem record;
            if (!ReadBagItemShortRecord(reader, record))
                itembag::Log(LOG_WARNING, __LINE__, "CHouseCabinetDlg::OnUseAck", "the body ends inside a record");
        }
        CMsg again(kMsgListRequest);
        again.Write(int32_t(0));
        itembag::SendMsg(again, 0);
        itembag::SendMsg(CMsg(kMsgListComplete), 0);
        return;
    }
    case -1: return;
    case -4:
        if (CQelUIMgr* ui = CQelUIMgr::Get())
            ui->ShowNotice(hcu::kNoticeCabinetFull, 0, 0, 0);
        return;
    case -19:
        if (CQelUIMgr* ui = CQelUIMgr::Get())
            ui->ShowNotice(hcu::kNoticeBagFull, 0, 0, 0);
        return;
    default: break;
    }
    // The notice opens even for a result without a row in the table; only its text then stays as
    // ShowNotice left it.
    if (CQelUIMgr* ui = CQelUIMgr::Get()) {
        ui->ShowNotice(hcu::kNoticeClose, 0, 0, 0);
        if (const char* text = hcu::UseText(result))
            ui->SetNoticeText(text);
    }
    // These three results send the list completion message, but not the list request that result 0
    // sends.
    if (result == 11 || result == 12 || result == 13)
        itembag::SendMsg(CMsg(kMsgListComplete), 1);
}

// Result 0 asks for the list again and drops the selection; -1 explains itself with a notice, and
// other values change nothing.
void CHouseCabinetDlg::OnDeleteAck(CMsg* msg)
{
    CBodyReader reader(*msg);
    const int32_t result = reader.Get<int32_t>();
    if (!reader.Ok()) {
        itembag::Log(LOG_WARNING, __LINE__, "CHouseCabinetDlg::OnDeleteAck", "the answer has no result");
        return;
    }
    if (result == -1) {
        itembag::Notice(hcu::kNoticeClose, kWeddingItemText);
        return;
    }
    if (result != 0)
        return;
    SendListRequest(0);
    // The selection counts over all pages, so the remainder gives the slot: 22 with nine slots a
    // page is slot 4. Without the test, -1 would index before the array. The tick has to go before
    // the selection is reset below.
    if (m_wearSelected >= 0)
        itembag::Tick(m_pSlots[m_wearSelected % kPageSlots], false);
    EnableCtl(m_pDeleteCostume, false);
    m_wearSelected = -1;
}

