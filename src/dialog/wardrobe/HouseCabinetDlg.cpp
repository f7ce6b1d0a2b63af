// The wardrobe's life, controls, tabs, categories, paging and message switch.
#include "dialog/wardrobe/HouseCabinetDlg.h"

#include <cstdio>
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlInput.h"
#include "2DControl/Delegate.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "data/player/PlayerInfo.h"
#include "dialog/DlgControls.h"
#include "dialog/baby/CoupleDlgUi.h"
#include "dialog/itembag/ItemDlgUi.h"
#include "net/Msg.h"

using Ctl2D::MakeDelegate;
using namespace wardrobe;

namespace housecabinet {
// The mode the item views frame their models in.
constexpr uint8_t kItemViewMode = 0;

Ctl2D::CCtlAvtShow* AvtShow(Ctl2D::CCtlBase* control) { return itembag::AvtShow(control); }

// The format must hold exactly one %d: "%d G" with 1200 shows "1200 G". The text is cut at 31
// characters.
void PutNumber(Ctl2D::CCtlBase* control, const char* format, int32_t value)
{
    char text[32];
    std::snprintf(text, sizeof text, format, static_cast<int>(value));
    coupledlg::SetText(control, text);
}
} // namespace housecabinet

namespace hc = housecabinet;

CHouseCabinetDlg::CHouseCabinetDlg()
{
    // The views appear once the opening effects have ended (the show hook): without effects
    // they would never be shown.
    SetEffects(1, 1, 1);
}

CHouseCabinetDlg::~CHouseCabinetDlg()
{
    // The pop menu is released whether or not the dialog was ever created; the layer is released
    // just when it was.
    ReleasePopMenu();
    if (IsCreated())
        ReleaseOwnDialogLayer();
}

// Fills the control pointers that the other methods use, so it must run after the layout is loaded
// and before BindControls.
void CHouseCabinetDlg::FindControls()
{
    m_pWindow = FindDlgCtl("HouseCabinetWin");
    // The layout has two close buttons whose names differ only in case; both are bound to the same
    // handler.
    m_pCloseA = FindDlgCtl("cLose");
    m_pCloseB = FindDlgCtl("close");
    m_pAvatarShow = FindDlgCtl("AvatarShow");
    m_pCoat = FindDlgCtl("coat");
    m_pGift = FindDlgCtl("gift");
    m_pWearWin = FindDlgCtl("WearWin");
    m_pOtherWin = FindDlgCtl("OtherWin");
    m_pOtherAllSlot = FindDlgCtl("OtherAllSlot");
    // m_pLabels runs parallel to kCategoryLabelTable. Category clicks and class pages rely on
    // label i and table row i belonging together.
    for (int i = 0; i < kCategoryLabels; ++i)
        m_pLabels[i] = FindDlgCtl(kCategoryLabelTable[i].name);
    m_pClassUp = FindDlgCtl("classup");
    m_pClassDown = FindDlgCtl("classdown");
    for (int i = 0; i < kPageSlots; ++i) {
        // The layout counts from 1 and the arrays from 0: "CabinetButton1" is m_pSlots[0]. One
        // index names the same slot in all seven arrays.
        m_pSlots[i] = coupledlg::Ctl("CabinetButton%d", i + 1);
        m_pWear[i] = coupledlg::Ctl("CabinetWear%d", i + 1);
        m_pEquipFlagBack[i] = coupledlg::Ctl("EquipFlagBack%d", i + 1);
        m_pEquipFlag[i] = coupledlg::Ctl("EquipFlag%d", i + 1);
        m_pExpireFlag[i] = coupledlg::Ctl("ExpireFlag%d", i + 1);
        m_pExpireText[i] = coupledlg::Ctl("ExpireText%d", i + 1);
        m_pTime[i] = coupledlg::Ctl("Time%d", i + 1);
    }
    m_pLeft = FindDlgCtl("leftarrow");
    m_pRight = FindDlgCtl("rightarrow");
    m_pPage = FindDlgCtl("lblPage");
    m_pCurrentPage = FindDlgCtl("WearCurrentPage");
    m_pTotalPage = FindDlgCtl("WearTotalPage");
    m_pMoneyG = FindDlgCtl("Money_G");
    m_pMoneyM = FindDlgCtl("Money_M");
    m_pMoneyJ = FindDlgCtl("Money_J");
    m_pMoneyP = FindDlgCtl("Money_P");
    m_pBuySpace = FindDlgCtl("other_all_coat");
    m_pDeleteCostume = FindDlgCtl("DeleteCostume");
    m_pGCount = FindDlgCtl("G_count");
    m_pMCount = FindDlgCtl("M_count");
    m_pRenewWin = FindDlgCtl("RenewWin");
    m_pPriceList = FindDlgCtl("price_list");
    m_pBack1 = FindDlgCtl("back1");
    m_pBack2 = FindDlgCtl("back2");
    m_pOpenWin = FindDlgCtl("OpenWin");
    m_pAvatarItem = FindDlgCtl("AvatarItem");
    for (int i = 0; i < 6; ++i)
        m_pAvatarItems[i] = coupledlg::Ctl("AvatarItem%d", i + 1);
}

void CHouseCabinetDlg::BindControls()
{
    using Ctl2D::kOnClick;
    // The close handler belongs to the base class, so its delegates are made from a base pointer.
    auto* base = static_cast<CDlgBase*>(this);
    coupledlg::Bind(m_pCloseA, kOnClick, MakeDelegate(base, &CDlgBase::OnBtnClose));
    coupledlg::Bind(m_pCloseB, kOnClick, MakeDelegate(base, &CDlgBase::OnBtnClose));
    coupledlg::Bind(m_pCoat, kOnClick, MakeDelegate(this, &CHouseCabinetDlg::OnWearTab));
    coupledlg::Bind(m_pGift, kOnClick, MakeDelegate(this, &CHouseCabinetDlg::OnGiftTab));
    // The labels share one handler, which finds the clicked one by comparing the sender with
    // m_pLabels.
    for (Ctl2D::CCtlBase* label : m_pLabels)
        coupledlg::Bind(label, kOnClick, MakeDelegate(this, &CHouseCabinetDlg::OnCategoryClick));
    coupledlg::Bind(m_pClassUp, kOnClick, MakeDelegate(this, &CHouseCabinetDlg::OnClassUp));
    coupledlg::Bind(m_pClassDown, kOnClick, MakeDelegate(this, &CHouseCabinetDlg::OnClassDown));
    for (Ctl2D::CCtlBase* slot : m_pSlots) {
        coupledlg::Bind(slot, kOnClick, MakeDelegate(this, &CHouseCabinetDlg::SelectSlot));
        coupledlg::Bind(slot, Ctl2D::kOnRightPress, MakeDelegate(this, &CHouseCabinetDlg::ShowPopMenu));
        coupledlg::Bind(slot, Ctl2D::kOnDoubleClick, MakeDelegate(this, &CHouseCabinetDlg::OnSlotDoubleClick));
    }
    // Controls looked up in place here are needed just for binding and have no member of their
    // own.
    coupledlg::Bind(FindDlgCtl("price"), kOnClick, MakeDelegate(this, &CHouseCabinetDlg::OnPriceToggle));
    coupledlg::Bind(m_pPriceList, Ctl2D::kOnChildClick, MakeDelegate(this, &CHouseCabinetDlg::OnPriceChoice));
    coupledlg::Bind(FindDlgCtl("renew"), kOnClick, MakeDelegate(this, &CHouseCabinetDlg::OnRenew));
    coupledlg::Bind(FindDlgCtl("notrenew"), kOnClick, MakeDelegate(this, &CHouseCabinetDlg::OnNotRenew));
    coupledlg::Bind(m_pBuySpace, kOnClick, MakeDelegate(this, &CHouseCabinetDlg::OnBuySpace));
    coupledlg::Bind(FindDlgCtl("open"), kOnClick, MakeDelegate(this, &CHouseCabinetDlg::OnOpenPack));
    coupledlg::Bind(FindDlgCtl("notopen"), kOnClick, MakeDelegate(this, &CHouseCabinetDlg::OnNotOpenPack));
    coupledlg::Bind(m_pLeft, kOnClick, MakeDelegate(this, &CHouseCabinetDlg::OnPageLeft));
    coupledlg::Bind(m_pRight, kOnClick, MakeDelegate(this, &CHouseCabinetDlg::OnPageRight));
    coupledlg::Bind(m_pOtherAllSlot, kOnClick, MakeDelegate(this, &CHouseCabinetDlg::OnOtherAllSlot));
    coupledlg::Bind(m_pDeleteCostume, kOnClick, MakeDelegate(this, &CHouseCabinetDlg::OnDeleteCostume));
}

// Sets up the wear tab on page 1 with empty slots, then asks the server for the list. The items
// arrive later through OnNetMsg, so nothing here may count on them.
void CHouseCabinetDlg::Create()
{
    m_bClosed = 0;
    LoadDialogLayout(kLayout);
    FindControls();
    BindControls();
    for (Ctl2D::CCtlBase* hidden : {m_pRenewWin, m_pPriceList, m_pBack1, m_pBack2, m_pOpenWin, m_pCurrentPage,
                                    m_pTotalPage, m_pOtherAllSlot})
        ShowCtl(hidden, false);
    // The labels are spread over class pages, and the dialog opens on page 0.
    for (int i = 0; i < kCategoryLabels; ++i)
        ShowCtl(m_pLabels[i], kCategoryLabelTable[i].classPage == 0);
    EnableCtl(m_pDeleteCostume, false);
    EnableCtl(m_pOtherWin, false);
    EnableCtl(m_pWearWin, true);
    ShowCtl(m_pWearWin, true);
    itembag::Tick(m_pCoat, true);
    itembag::Tick(m_pGift, false);
    for (int i = 0; i < kCategoryLabels; ++i)
        itembag::Tick(m_pLabels[i], i == 0);
    // The slots start disabled and without a tip, since there is no item behind them yet.
    for (Ctl2D::CCtlBase* slot : m_pSlots) {
        itembag::Tick(slot, false);
        EnableCtl(slot, false);
        coupledlg::SetTip(slot, "");
    }

    for (Ctl2D::CCtlBase* view : {m_pAvatarItem, m_pAvatarItems[0], m_pAvatarItems[1], m_pAvatarItems[2],
                                  m_pAvatarItems[3], m_pAvatarItems[4], m_pAvatarItems[5]})
        if (Ctl2D::CCtlAvtShow* show = hc::AvtShow(view))
            show->SetViewMode(hc::kItemViewMode);
    for (Ctl2D::CCtlBase* view : m_pWear) {
        if (Ctl2D::CCtlAvtShow* show = hc::AvtShow(view))
            show->SetViewMode(hc::kItemViewMode);
        // The slot button above the view takes the clicks.
        EnableCtl(view, false);
    }
    if (Ctl2D::CCtlAvtShow* show = hc::AvtShow(m_pAvatarShow)) {
        show->m_vFramePos[0] = show->m_vFramePos[1] = show->m_vFramePos[2] = 0.0f;
        show->m_fFrameScale = 2.0f;
    }

    // The player's record may be missing. The coins then show 0, the avatar and the balances are
    // skipped, and the page count is worked out from a capacity of 0.
    const CPlayerInfo* own = itembag::OwnRecord();
    hc::PutNumber(m_pGCount, "%d G", own ? own->m_gCoins : 0);
    hc::PutNumber(m_pMCount, "%d M", own ? own->m_mCoins : 0);
    if (own) {
        ShowPlayerAvatar();
        ShowBalances();
    }

    m_wearPage = 1;
    // The page count follows from the wardrobe's capacity, not from the items held, so the last
    // pages can be empty.
    m_wearPageCount = PageCountOf(own ? own->m_wardrobeCapacity : 0);
    // The list index of the page's first slot. It must stay equal to (page - 1) * kPageSlots; Step
    // moves both together, and resets set both.
    m_wearFirst = 0;
    m_giftPage = 1;
    m_giftPageCount = 1;
    m_giftFirst = 0;
    ShowPageText(m_wearPage, m_wearPageCount);

    SendListRequest(0);
    // With the list still on its way, both tabs and both page arrows stay off until
    // EnableLoadingControls(true).
    EnableLoadingControls(false);
}

// Switches the model views alone; the buttons and labels are left as they are.
void CHouseCabinetDlg::ShowContents()
{
    ShowCtl(m_pAvatarShow, true);
    for (Ctl2D::CCtlBase* view : m_pWear)
        ShowCtl(view, true);
}

void CHouseCabinetDlg::HideContents()
{
    ShowCtl(m_pAvatarShow, false);
    for (Ctl2D::CCtlBase* view : m_pWear)
        ShowCtl(view, false);
}

void CHouseCabinetDlg::OnNetMsg(CMsg* msg)
{
    if (!msg)
        return;
    // Each handler reads its own message from here on. Messages with other ids are ignored.
    switch (msg->GetID()) {
    case kMsgUserInfo: OnUserInfo(msg); break;
    case kMsgUseAck: OnUseAck(msg); break;
    case kMsgDeleteAck: OnDeleteAck(msg); break;
    case kMsgPriceNotice: OnPriceNotice(msg); break;
    case kMsgSaleAck: OnSaleAck(msg); break;
    case kMsgRenewAck: OnRenewAck(msg); break;
    case kMsgSpaceAck: OnSpaceAck(msg); break;
    case kMsgMoneyInfo: OnMoneyInfo(msg); break;
    case kMsgItemList: OnItemListAck(msg); break;
    default: break;
    }
}

// Hands a pending split to the caller once: taking it clears the flag, so polling again gives
// false. A null request also gives false but leaves the split pending.
bool CHouseCabinetDlg::TakeSplitRequest(SRoomSplitRequest* request)
{
    if (!m_splitRequested || !request)
        return false;
    m_splitRequested = false;
    request->item = m_selectedItemId;
    // The index is a position in this very list, so the two must be handed over together.
    request->records = m_categoryItems;
    request->index = m_wearSelected;
    return true;
}

void CHouseCabinetDlg::SendListRequest(int32_t itemId)
{
    CMsg request(kMsgListRequest);
    request.Write<int32_t>(itemId);
    itembag::SendMsg(request, 1);
}

void CHouseCabinetDlg::ShowPageText(int page, int pageCount)
{
    char text[32];
    std::snprintf(text, sizeof text, "%d / %d", page, pageCount);
    coupledlg::SetText(m_pPage, text);
    // These two labels are kept up to date as well, although Create hides them.
    itembag::LabelNumber(m_pCurrentPage, page);
    itembag::LabelNumber(m_pTotalPage, pageCount);
}

void CHouseCabinetDlg::EnableLoadingControls(bool enable)
{
    for (Ctl2D::CCtlBase* control : {m_pCoat, m_pGift, m_pLeft, m_pRight})
        EnableCtl(control, enable);
}

// The tab button's tick is itself the record of which tab is on; there is no separate flag.
// Unticking a button therefore changes what paging and drawing act on.
bool CHouseCabinetDlg::WearTabOn() const { return itembag::IsTicked(m_pCoat); }

bool CHouseCabinetDlg::GiftTabOn() const { return itembag::IsTicked(m_pGift); }

void CHouseCabinetDlg::UntickSlots()
{
    for (Ctl2D::CCtlBase* slot : m_pSlots)
        itembag::Tick(slot, false);
}

void CHouseCabinetDlg::OnCategoryClick(int, Ctl2D::ICtlInput* sender, int)
{
    Ctl2D::CCtlBase* clicked = Ctl2D::CtlFromInput(sender);
    // The slots lose their ticks below, so the button that acts on the selected item is turned off
    // too.
    EnableCtl(m_pDeleteCostume, false);
    for (int i = 0; i < kCategoryLabels; ++i) {
        itembag::Tick(m_pLabels[i], false);
        // A sender that is none of the labels leaves the category unchanged. The null test keeps a
        // label missing from the layout from matching a sender without a control.
        if (clicked && m_pLabels[i] == clicked)
            m_category = kCategoryLabelTable[i].category;
    }
    itembag::Tick(clicked, true);
    // The position in the old category means nothing in the new one, so the view goes back to page
    // 1. The page count is kept.
    m_wearFirst = 0;
    m_wearPage = 1;
    ShowPageText(m_wearPage, m_wearPageCount);
    UntickSlots();
    // The list is read again and the category's items rebuilt from it.
    SendListRequest(0);
}

// Changes just which labels are visible. The chosen category and its tick stay, even when that
// label is on another class page.
void CHouseCabinetDlg::ShowClassPage(int classPage)
{
    for (int i = 0; i < kCategoryLabels; ++i)
        ShowCtl(m_pLabels[i], kCategoryLabelTable[i].classPage == classPage);
}

void CHouseCabinetDlg::ShowAllCategoryLabels(bool visible)
{
    for (Ctl2D::CCtlBase* label : m_pLabels)
        ShowCtl(label, visible);
}

void CHouseCabinetDlg::OnClassUp(int, Ctl2D::ICtlInput*, int)
{
    // The class page stays within 0 and kClassPages - 1; at either end a click just shows the same
    // labels again.
    if (m_classPage > 0)
        --m_classPage;
    ShowClassPage(m_classPage);
}

void CHouseCabinetDlg::OnClassDown(int, Ctl2D::ICtlInput*, int)
{
    if (m_classPage < kClassPages - 1)
        ++m_classPage;
    ShowClassPage(m_classPage);
}

// What both tabs do first: no slot, tab or panel on, the views empty.
void CHouseCabinetDlg::LeaveTabs()
{
    // After this neither WearTabOn nor GiftTabOn holds until the caller ticks its own tab, so the
    // tick must follow this call.
    UntickSlots();
    itembag::Tick(m_pCoat, false);
    itembag::Tick(m_pGift, false);
    for (Ctl2D::CCtlBase* win : {m_pWearWin, m_pOtherWin}) {
        EnableCtl(win, false);
        ShowCtl(win, false);
    }
    ClearItemViews();
}

// Each tab keeps its own page, first index and list, so coming back continues on the page that was
// left.
void CHouseCabinetDlg::OnWearTab(int, Ctl2D::ICtlInput*, int)
{
    LeaveTabs();
    EnableCtl(m_pBuySpace, true);
    ShowCtl(m_pBuySpace, true);
    itembag::Tick(m_pCoat, true);
    EnableCtl(m_pWearWin, true);
    ShowCtl(m_pWearWin, true);
    ShowPageText(m_wearPage, m_wearPageCount);
    ShowAllCategoryLabels(true);
    ShowCtl(m_pOtherAllSlot, false);
    // When the page starts past the end of the list, the views stay empty as LeaveTabs left them.
    if (m_categoryItems.size() > static_cast<size_t>(m_wearFirst))
        ShowWearPage();
}

void CHouseCabinetDlg::OnGiftTab(int, Ctl2D::ICtlInput*, int)
{
    LeaveTabs();
    EnableCtl(m_pDeleteCostume, false);
    // The button for buying space stays visible on this tab but cannot be pressed.
    ShowCtl(m_pBuySpace, true);
    EnableCtl(m_pBuySpace, false);
    itembag::Tick(m_pGift, true);
    EnableCtl(m_pOtherWin, true);
    ShowCtl(m_pOtherWin, true);
    ShowPageText(m_giftPage, m_giftPageCount);
    ShowAllCategoryLabels(false);
    ShowCtl(m_pOtherAllSlot, true);
    itembag::Tick(m_pOtherAllSlot, true);
    if (m_giftItems.size() > static_cast<size_t>(m_giftFirst))
        ShowGiftPage();
}

namespace housecabinet {
// One page step of a tab; false when there is no page to go to.
bool Step(int direction, int& page, int pageCount, int& first)
{
    // Going left is refused on page 1 and going right on the last page, with nothing changed. From
    // page 1 of 3, a step right gives page 2 and a first index of kPageSlots.
    if (direction < 0 ? page < 2 : page >= pageCount)
        return false;
    first += direction * kPageSlots;
    page += direction;
    return true;
}
} // namespace housecabinet

void CHouseCabinetDlg::OnPageLeft(int, Ctl2D::ICtlInput*, int) { TurnPage(-1); }

void CHouseCabinetDlg::OnPageRight(int, Ctl2D::ICtlInput*, int) { TurnPage(1); }

// Turns the page of whichever tab is ticked. At the first or last page, or with no tab on, it
// returns before anything is cleared, so the present page stays drawn.
void CHouseCabinetDlg::TurnPage(int direction)
{
    const bool wear = WearTabOn();
    if (wear && hc::Step(direction, m_wearPage, m_wearPageCount, m_wearFirst)) {
        // The old models are cleared first because the new page may have no items and would then
        // draw nothing over them.
        ClearItemViews();
        if (m_categoryItems.size() > static_cast<size_t>(m_wearFirst))
            ShowWearPage();
    } else if (!wear && GiftTabOn() && hc::Step(direction, m_giftPage, m_giftPageCount, m_giftFirst)) {
        ClearItemViews();
        if (m_giftItems.size() > static_cast<size_t>(m_giftFirst))
            ShowGiftPage();
    } else {
        return;
    }
    DrawActivePage();
}

// After a page step: the page numbers and the selection's tick when it lies on the new page.
void CHouseCabinetDlg::DrawActivePage()
{
    const bool wear = WearTabOn();
    const int page = wear ? m_wearPage : m_giftPage;
    const int first = wear ? m_wearFirst : m_giftFirst;
    const int selected = wear ? m_wearSelected : m_giftSelected;
    ShowPageText(page, wear ? m_wearPageCount : m_giftPageCount);
    UntickSlots();
    // The selection is a list index that can lie on another page, so it is tested against this
    // page's range first. As the first index is a multiple of kPageSlots, the remainder is the
    // slot: selection kPageSlots + 2 ticks m_pSlots[2] on page 2.
    if (selected >= first && selected < first + kPageSlots)
        itembag::Tick(m_pSlots[selected % kPageSlots], true);
}

// Drops the slot ticks and asks for the list again, as a category click does, but leaves the page
// where it is.
void CHouseCabinetDlg::OnOtherAllSlot(int, Ctl2D::ICtlInput*, int)
{
    UntickSlots();
    EnableCtl(m_pDeleteCostume, false);
    itembag::Tick(m_pOtherAllSlot, true);
    SendListRequest(0);
}

// Deletes nothing itself: the click goes to SplitSelected, and a pending split is collected
// through TakeSplitRequest.
void CHouseCabinetDlg::OnDeleteCostume(int, Ctl2D::ICtlInput*, int) { SplitSelected(); }
