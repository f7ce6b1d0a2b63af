/*
 * Holds what the forms of the shop dialog share: construction, balance labels, drop-downs, message
 * dispatch and small helpers over controls, notices and the own player record. Server answers
 * enter through OnNetMsg and go by id to their handlers. A question goes out through Ask and its
 * answer returns to a member function, guarded by m_alive, which the destructor clears.
 * InitCommonControls has to run before the balance labels can change, since their pointers start
 * null and ShowBalanceAfter then returns at once.
 */
#include "dialog/shop/ShopDlg.h"

#include <climits>
#include <cstdio>

#include "2DControl/CtlEdit.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/Delegate.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "2DControl/buttons/CtlButton.h"
#include "2DControl/edit/EditText.h"
#include "2DControl/lists/CtlReportList.h"
#include "data/catalog/ItemInfo.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/DlgControls.h"
#include "dialog/noticebox/NoticeDlg.h"
#include "dialog/password/SecurityPassword.h"
#include "dialog/popups/PopupSupport.h"
#include "net/Msg.h"
#include "system/base/LogMgr.h"
#include "system/services/RecentNameList.h"
#include "ui/QelUIMgr.h"

using namespace Ctl2D;

namespace shop_dlg {
constexpr uint32_t kNameColour = 0xFF7B0B42u;
constexpr uint32_t kBalanceColour = 0xFF0B527Bu;
constexpr uint32_t kShortColour = 0xFFFF0000u;
// Counts the terminating zero, so notice texts are cut to 259 bytes.
constexpr size_t kTextBuffer = 260;
} // namespace shop_dlg

// One value for all shop dialogs, handed out by reference so that callers can write it. It
// outlives each dialog and keeps its setting until it is written again; any non-zero value counts
// as on.
uint8_t& ShopFullPriceSwitch()
{
    static uint8_t value = 0;
    return value;
}

// INT_MAX until a purchase first leads to the use-now question. AnswerPurchase writes it and
// OnUseNowAnswer reads it, so the item id survives the wait for the player's answer.
int32_t& ShopLastBoughtItem()
{
    static int32_t value = INT_MAX;
    return value;
}

CShopDlg::CShopDlg()
{
    m_bFade = m_bScale = m_bRotate = 1;
}

// Delegates to the default constructor so that the three effect flags are set here too. Goods and
// owner are kept as plain pointers and must stay valid while the dialog uses them.
CShopDlg::CShopDlg(uint8_t petForm, const CItemInfo* goods, IShopDlgOwner* owner, uint8_t goldLeafForm, int32_t shopMode,
                   int32_t flashPrice)
    : CShopDlg()
{
    m_petForm = petForm;
    m_pGoods = goods;
    m_pOwner = owner;
    m_goldLeafForm = goldLeafForm;
    m_shopMode = shopMode;
    m_flashPrice = flashPrice;
}

// The flag falls before anything is released: a notice box may still hold the listener from Ask,
// which then finds the flag false or already gone and leaves the dialog alone.
CShopDlg::~CShopDlg()
{
    *m_alive = false;
    ReleaseDialogLayer();
}

void CShopDlg::ShowContents()
{
    ShowCtl(m_pAvatarItem, true);
}

void CShopDlg::HideContents()
{
    ShowCtl(m_pAvatarItem, false);
}

// Finishes a purchase whose follow-up question was not answered with Yes: OnUseNowAnswer only sets
// the flag, and the notice and the closing happen here. Resetting the flag keeps the notice from
// showing twice.
void CShopDlg::Update()
{
    if (!m_houseNotice)
        return;
    Tell("该物品已送至我的小屋中");
    m_houseNotice = 0;
    Close();
}

void CShopDlg::OnNetMsg(CMsg* msg)
{
    if (!msg)
        return;
    switch (msg->GetID()) {
    case kMsgNameList:
        FillNameList(msg);
        break;
    case kMsgBuyAck:
        OnBuyAck(msg);
        break;
    case kMsgBillAck:
        OnBillAck(msg);
        break;
    case kMsgFlashBuyAck:
        OnEventBuyAck(msg);
        break;
    default:
        break;
    }
}

void CShopDlg::InitCommonControls()
{
    m_pItemName = FindDlgCtl("ItemName");
    m_pCurPrice = FindDlgCtl("CurPrice");
    m_pGCount = FindDlgCtl("G_count");
    m_pMCount = FindDlgCtl("M_count");
    m_pCancel = BindClick("cancel", MakeDelegate(static_cast<CDlgBase*>(this), &CDlgBase::OnBtnClose));
    m_pClose = BindClick("close", MakeDelegate(static_cast<CDlgBase*>(this), &CDlgBase::OnBtnClose));
    const CPlayerInfo* own = Own();
    char text[64];
    // The gold-leaf form shows leaves in the label that otherwise holds G. Without an own record
    // the balances read 0.
    if (m_goldLeafForm)
        std::snprintf(text, sizeof text, "%d 金叶子", own ? own->m_goldLeaves : 0);
    else
        std::snprintf(text, sizeof text, "%d G", own ? own->m_gCoins : 0);
    SetLabel(m_pGCount, text);
    std::snprintf(text, sizeof text, "%d M", own ? own->m_mCoins : 0);
    SetLabel(m_pMCount, text);
}

// Shows what would remain after paying, negative when the money is short. With 500 M and a price
// of 680 the label reads "-180 M" and m_fundsOk becomes 0; a short G balance is marked by colour
// only.
void CShopDlg::ShowBalanceAfter(int currency, int32_t price)
{
    if (!m_pGCount || !m_pMCount)
        return;
    const CPlayerInfo* own = Own();
    char text[64];
    if (currency == CItemInfo::kCurrencyM) {
        // Widened to 64 bits before the subtraction, so that extreme values cannot overflow.
        const int64_t rest = int64_t(own ? own->m_mCoins : 0) - price;
        std::snprintf(text, sizeof text, "%lld M", static_cast<long long>(rest));
        SetLabel(m_pMCount, text);
        if (rest < 0)
            m_fundsOk = 0;
    } else if (currency == CItemInfo::kCurrencyG) {
        const int64_t rest = int64_t(own ? own->m_gCoins : 0) - price;
        std::snprintf(text, sizeof text, "%lld G", static_cast<long long>(rest));
        SetLabel(m_pGCount, text);
        // A rest of exactly 0 still counts as enough and keeps the normal colour.
        popups::SetTextColour(m_pGCount, rest < 0 ? shop_dlg::kShortColour : shop_dlg::kBalanceColour);
    }
}

// The message only triggers the fill: its content is not read, and the names come from the shared
// recent-name list.
void CShopDlg::FillNameList(CMsg*)
{
    CRecentNameList* names = CRecentNameList::Get();
    if (!m_pNameList || !names)
        return;
    // Appends: a second list of names adds its names again.
    for (const std::string& name : names->m_vNames) {
        const int32_t row = m_pNameList->InsertItem(name.c_str(), 0);
        if (row < 0)
            continue;
        m_pNameList->SetItemColor(row, 0, shop_dlg::kNameColour);
        m_pNameList->SetItemFont(row, 0, true);
    }
}

void CShopDlg::OnFriendNameChosen(ICtlInput*, int)
{
    // Stays empty when no row is selected, and the payer box is then emptied as well.
    std::string name;
    const int32_t row = m_pNameList ? m_pNameList->GetCurSel() : -1;
    if (row >= 0)
        m_pNameList->GetItemText(row, 0, name);
    if (auto* edit = dynamic_cast<CCtlEdit*>(m_pPlayerName)) {
        if (CEditText* engine = edit->GetEngine())
            engine->SetTextNoNotify(name.c_str());
    }
    ShowCtl(m_pFriend, false);
    ShowCtl(m_pShoppingMap, false);
}

// The friend list and its frame open and close as a pair, while the other two lists are closed so
// that drop-downs do not overlap.
void CShopDlg::OnFriendListClick(int, ICtlInput*, int)
{
    ToggleCtl(m_pFriend);
    ToggleCtl(m_pShoppingMap);
    ShowCtl(m_pPriceList, false);
    ShowCtl(m_pPaymentList, false);
}

void CShopDlg::OnPriceClick(int, ICtlInput*, int)
{
    ToggleCtl(m_pPriceList);
    ShowCtl(m_pPaymentList, false);
    ShowCtl(m_pFriend, false);
    ShowCtl(m_pShoppingMap, false);
    // Its list has just been hidden, so the payment button must not stay pressed: OnPaymentClick
    // reads that state to decide on the payer box.
    Unpress(m_pPayment);
    // OnPaymentClick may have disabled the payer controls while its list was open; a friend's
    // payment needs them again.
    if (m_payKind == PAY_FRIEND) {
        EnableCtl(m_pPlayerName, true);
        EnableCtl(m_pFriendListButton, true);
    }
}

void CShopDlg::OnPaymentClick(int, ICtlInput*, int)
{
    ToggleCtl(m_pPaymentList);
    ShowCtl(m_pPriceList, false);
    ShowCtl(m_pFriend, false);
    ShowCtl(m_pShoppingMap, false);
    // The payer can be edited only for a friend's payment with the payment button up. With
    // PAY_FRIEND and the button pressed this is false; once released it is true.
    const bool enable = m_payKind == PAY_FRIEND && !IsPressed(m_pPayment);
    EnableCtl(m_pPlayerName, enable);
    EnableCtl(m_pFriendListButton, enable);
}

// --- Helpers ---

CPlayerInfo* CShopDlg::Own()
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    return players ? players->GetOwnInfo() : nullptr;
}

uint8_t CShopDlg::Coupon()
{
    const CPlayerInfo* own = Own();
    return own ? own->m_couponByte : 0;
}

uint16_t CShopDlg::Level()
{
    CPlayerInfo* own = Own();
    if (!own)
        return 0;
    own->UpdateLevel();
    return own->m_level;
}

float CShopDlg::ShopRate() const
{
    // Without an owner the rate is 10.0, the value m_rate also starts with.
    return m_pOwner ? m_pOwner->GetDiscountRate() : 10.0f;
}

void CShopDlg::SendGuarded(const CMsg& msg)
{
    // Without a security password instance nothing is sent, and the caller is not told.
    if (CSecurityPassword* password = CSecurityPassword::Instance())
        password->SendGuarded(&msg, 1);
}

void CShopDlg::Tell(const std::string& text)
{
    popups::Notice(1, popups::CutGbk(text, shop_dlg::kTextBuffer - 1));
}

// The notice has to be shown first, because the listener is attached to the notice dialog the UI
// manager then returns. If that is not a CNoticeDlg, no listener is attached and onAnswer is not
// called.
void CShopDlg::Ask(int kind, const std::string& text, void (CShopDlg::*onAnswer)(int))
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (!ui)
        return;
    ui->ShowNotice(kind, 1, 0, 0);
    ui->SetNoticeText(popups::CutGbk(text, shop_dlg::kTextBuffer - 1).c_str());
    if (auto* notice = dynamic_cast<CNoticeDlg*>(ui->GetNoticeDlg())) {
        // Held weakly, so that a waiting question does not keep the flag alive after the dialog.
        // The raw `this` in the listener is touched only after this check succeeds.
        std::weak_ptr<bool> alive = m_alive;
        notice->AddListener([this, alive, onAnswer](int answer) {
            if (auto live = alive.lock(); live && *live)
                (this->*onAnswer)(answer);
        });
    }
}

std::string CShopDlg::FameSuffix(int32_t fame)
{
    return "\n(本次购买使您获得" + std::to_string(fame) + "知名度)";
}

void CShopDlg::SetLabel(CCtlBase* control, const std::string& text)
{
    popups::SetText(control, text);
}

std::string CShopDlg::EditText(CCtlBase* control) const
{
    return popups::TextOf(control);
}

void CShopDlg::ShowGoodsOnAvatar(CCtlAvtShow* show, uint32_t itemId)
{
    // The second argument is 1 for male and 0 otherwise, also without an owner.
    if (show)
        show->ShowItem(int32_t(itemId), m_pOwner && m_pOwner->IsMaleSelected() ? 1 : 0);
}

void CShopDlg::SetPopRows(CCtlComboButton* list, int count)
{
    if (list)
        list->SetActiveCount(count);
}

void CShopDlg::SetPopRow(CCtlComboButton* list, int row, const std::string& text)
{
    // A missing list or a row without a button is skipped.
    if (CCtlButton* child = list ? list->GetChild(row) : nullptr)
        child->SetText(text);
}

bool CShopDlg::HasPopRow(CCtlComboButton* list, int row) const
{
    return list && list->GetChild(row) != nullptr;
}

// The two button types keep their state in different places, so both casts are tried; a null
// control passes through both without effect.
void CShopDlg::Unpress(CCtlBase* control)
{
    if (auto* box = dynamic_cast<CCtl3StateButton*>(control))
        box->SetCheck(false);
    if (auto* button = dynamic_cast<CCtlButton*>(control))
        button->m_pushed = 0;
}

bool CShopDlg::IsPressed(CCtlBase* control)
{
    // For a three-state button the check mark alone decides, and m_pushed is not consulted.
    if (auto* box = dynamic_cast<CCtl3StateButton*>(control))
        return box->GetCheck();
    auto* button = dynamic_cast<CCtlButton*>(control);
    return button && button->m_pushed != 0;
}
