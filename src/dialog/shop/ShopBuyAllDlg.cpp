// The buy-all and shopping-bag dialogs: lines, rows under the scroll bar, the row price lists
// and check boxes, the payment choice, the totals, OK, the bill chain and the answer 5021.
#include "dialog/shop/ShopBuyAllDlg.h"

#include <cstdio>

#include "2DControl/CtlLabel.h"
#include "2DControl/CtlScrollBar.h"
#include "2DControl/Delegate.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "2DControl/buttons/CtlButton.h"
#include "2DControl/lists/CtlReportList.h"
#include "data/catalog/ItemInfo.h"
#include "data/player/PlayerInfo.h"
#include "dialog/DlgControls.h"
#include "dialog/popups/PopupSupport.h"
#include "net/Msg.h"
#include "state/StateNet.h"
#include "state/StateServices.h"
#include "system/base/LogMgr.h"
#include "ui/QelUIMgr.h"

using namespace Ctl2D;

namespace shop_buy_all_dlg {
// The controls of a row are named by stem and number: "ItemName" and 2 give "ItemName2".
std::string Numbered(const char* stem, int row)
{
    return stem + std::to_string(row);
}

void EnableScreen(bool enable)
{
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->EnableScreen(enable);
}

// Warns only when this very read breaks the message, so an answer cut short is logged once however
// many values are read after it. From then on it returns 0 rather than whatever the read left
// behind.
int32_t ReadInt(CMsg* msg, const char* function)
{
    int32_t value = 0;
    const bool before = msg->HasError();
    msg->Read(value);
    if (msg->HasError() && !before)
        if (CLogMgr* log = CLogMgr::Get())
            log->Write(LOG_WARNING, CShopDlg::kSource, 0, function, "an answer cut short: the missing values read 0");
    return msg->HasError() ? 0 : value;
}
} // namespace shop_buy_all_dlg

// Sets the state both dialogs start from and adds no lines; m_bag records which of the two this
// object is.
CShopBuyAllDlg::CShopBuyAllDlg(IShopDlgOwner* owner, bool bag)
{
    m_pOwner = owner;
    m_bag = bag;
    m_payKind = PAY_SELF;
    m_goodsId = 0;
    m_optionCount = 0;
}

// AddLine skips null entries of the array, so the lines stay packed and a line's index says
// nothing about its place in the array.
CShopBuyAllDlg::CShopBuyAllDlg(const std::array<const CItemInfo*, kParts>& tried, IShopDlgOwner* owner)
    : CShopBuyAllDlg(owner, false)
{
    for (const CItemInfo* goods : tried)
        AddLine(goods);
}

CShopBuyAllDlg::~CShopBuyAllDlg() = default;

// Copies the offers in their own order, so one index picks the matching text, price and goods id.
// Goods without offers still make a line, one with no entries, which is why the code that reads a
// line tests entries.empty() before indexing.
void CShopBuyAllDlg::AddLine(const CItemInfo* goods)
{
    // Goods in G take their G offers, in M their M offers; any other currency makes no line.
    if (!goods || (goods->currency != CItemInfo::kCurrencyG && goods->currency != CItemInfo::kCurrencyM))
        return;
    SLine line;
    line.name = goods->name;
    line.itemId = goods->itemId;
    line.currency = goods->currency;
    const auto& offers = goods->currency == CItemInfo::kCurrencyM ? goods->mOffers : goods->gOffers;
    for (size_t i = 0; i < offers.size(); ++i) {
        SEntry entry;
        entry.goodsId = int32_t(offers[i].goodsId);
        entry.price = offers[i].price;
        goods->GetAmountText(entry.text, int(i), 10.0f);
        line.entries.push_back(std::move(entry));
    }
    m_lines.push_back(std::move(line));
}

// The lines must be in place before this runs, because the visible rows and the scroll range are
// taken from their count. The controls are looked up first; payment choice, rows and totals come
// last, since they write to the controls found here.
void CShopBuyAllDlg::Create()
{
    LoadDialogLayout(m_bag ? CShoppingBagDlg::kLayoutBag : kLayoutBuyAll);
    InitCommonControls();
    // The cast relies on m_bag being set only for an object that really is a CShoppingBagDlg.
    auto* bag = m_bag ? static_cast<CShoppingBagDlg*>(this) : nullptr;
    if (bag) {
        bag->m_pGDiscount = FindDlgCtl("G_discount");
        bag->m_pMDiscount = FindDlgCtl("M_discount");
        ShowCtl(bag->m_pGDiscount, false);
        ShowCtl(bag->m_pMDiscount, false);
    }
    m_pShoppingMap = FindDlgCtl("ShoppingMap");
    m_pFriend = FindDlgCtl("Friend");
    ShowCtl(m_pShoppingMap, false);
    ShowCtl(m_pFriend, false);
    m_pNameList = dynamic_cast<CCtlReportList*>(FindDlgCtl("Friend_List"));
    if (m_pNameList)
        m_pNameList->m_clickHandlers.Add(MakeDelegate(static_cast<CShopDlg*>(this), &CShopDlg::OnFriendNameChosen));
    m_pFriendListButton = BindClick("FriendList", MakeDelegate(this, &CShopBuyAllDlg::OnFriendListButton));
    // Off at the start, because the constructor sets the player as the payer and a friend's name
    // is not needed yet.
    EnableCtl(m_pFriendListButton, false);
    m_pPlayerName = FindDlgCtl("PlayerName");
    EnableCtl(m_pPlayerName, false);
    if (bag) {
        ShowCtl(m_pFriendListButton, false);
        ShowCtl(m_pPlayerName, false);
        m_pBulletin = FindDlgCtl("bulletin");
        if (!bag->m_bulletin.empty()) {
            // Shown as it is, never as a format.
            SetLabel(m_pBulletin, bag->m_bulletin);
            if (auto* label = dynamic_cast<CCtlLabel*>(m_pBulletin))
                label->SetTextMode(5);
        }
    }
    m_pOk = BindClick("ok", MakeDelegate(this, &CShopBuyAllDlg::OnBuyAll));
    m_pPayment = BindClick("payment", MakeDelegate(this, &CShopBuyAllDlg::OnPaymentButton));
    Unpress(m_pPayment);
    m_pCurPayment = FindDlgCtl("curpayment");
    SetLabel(m_pCurPayment, "自己支付");
    if (bag) {
        ShowCtl(m_pPayment, false);
        ShowCtl(m_pCurPayment, false);
    }
    m_pPaymentList = dynamic_cast<CCtlComboButton*>(FindDlgCtl("payment_list"));
    if (m_pPaymentList)
        m_pPaymentList->AddHandler(kOnChildClick, bag ? MakeDelegate(static_cast<CShopDlg*>(this), &CShopDlg::OnPayKindPlain)
                                                      : MakeDelegate(this, &CShopBuyAllDlg::OnPayKindChosen));
    ShowCtl(m_pPaymentList, false);
    SetPopRow(m_pPaymentList, 0, "自己支付");
    SetPopRow(m_pPaymentList, 1, "好友支付");
    SetPopRows(m_pPaymentList, 2);
    if (!bag) {
        m_pBgWithoutRoll = FindDlgCtl("Win_BG_PayWithoutRoll");
        m_pBgWithRoll = FindDlgCtl("Win_BG_PayWithRoll");
        ShowCtl(m_pBgWithoutRoll, true);
        ShowCtl(m_pBgWithRoll, false);
    }
    for (int r = 0; r < kRows; ++r) {
        m_winItem[r] = FindDlgCtl(shop_buy_all_dlg::Numbered("WinItem", r).c_str());
        ShowCtl(m_winItem[r], size_t(r) < m_lines.size());
        if (bag) {
            m_itemShow[r] = dynamic_cast<CCtlAvtShow*>(FindDlgCtl(shop_buy_all_dlg::Numbered("ItemShow", r).c_str()));
            if (m_itemShow[r])
                m_itemShow[r]->SetViewMode(0);
        }
        m_itemName[r] = FindDlgCtl(shop_buy_all_dlg::Numbered("ItemName", r).c_str());
        m_curPrice[r] = FindDlgCtl(shop_buy_all_dlg::Numbered("CurPrice", r).c_str());
        m_select[r] = BindClick(shop_buy_all_dlg::Numbered("select", r).c_str(), MakeDelegate(this, &CShopBuyAllDlg::OnRowSelect));
        if (bag && m_select[r])
            m_select[r]->AddHandler(kOnDoubleClick, MakeDelegate(bag, &CShoppingBagDlg::OnSelectAll));
        m_priceButton[r] = BindClick(shop_buy_all_dlg::Numbered("price", r).c_str(), MakeDelegate(this, &CShopBuyAllDlg::OnRowPriceButton));
        m_priceLists[r] = dynamic_cast<CCtlComboButton*>(FindDlgCtl(shop_buy_all_dlg::Numbered("price_list", r).c_str()));
        if (m_priceLists[r])
            m_priceLists[r]->AddHandler(kOnChildClick, MakeDelegate(this, &CShopBuyAllDlg::OnRowPriceChosen));
        ShowCtl(m_priceLists[r], false);
    }
    m_pGTotal = FindDlgCtl("G_Total");
    m_pMTotal = FindDlgCtl("M_Total");
    m_pScroll = dynamic_cast<CCtlScrollBar*>(FindDlgCtl("ItemScroll"));
    if (m_pScroll) {
        m_pScroll->m_scrollHandlers.Add(MakeDelegate(this, &CShopBuyAllDlg::FillRows));
        m_pScroll->SetPageSize(1);
        // With 5 lines the last position is 5 - 3 = 2; with fewer than 4 the range is 0 to 0 and
        // there is nothing to scroll.
        m_pScroll->SetRange(0, m_lines.size() < 4 ? 0 : int32_t(m_lines.size()) - 3);
        m_pScroll->SetPos(m_pScroll->GetPos());
    }
    UpdatePaymentChoice();
    // Called directly so that the rows are filled before the bar is first moved.
    FillRows(m_pScroll, 0);
    UpdateTotals();
    FillNameList(nullptr);
}

int32_t CShopBuyAllDlg::Position() const
{
    return m_pScroll ? m_pScroll->GetPos() : 0;
}

CShopBuyAllDlg::SLine* CShopBuyAllDlg::LineAt(int row)
{
    const int64_t l = int64_t(Position()) + row;
    return l >= 0 && size_t(l) < m_lines.size() ? &m_lines[size_t(l)] : nullptr;
}

// Falls back to the first entry. A line with no entries also ends up with 0, so callers must rule
// out an empty line before they index.
void CShopBuyAllDlg::CorrectChosen(SLine& line)
{
    if (line.chosen < 0 || size_t(line.chosen) >= line.entries.size())
        line.chosen = 0;
}

int CShopBuyAllDlg::RowOf(ICtlInput* sender, const std::array<CCtlBase*, kRows>& controls) const
{
    CCtlBase* ctl = CtlFromInput(sender);
    // Testing ctl keeps a sender that is no control from matching a row whose control was not
    // found, as both would be null.
    for (int r = 0; ctl && r < kRows; ++r)
        if (controls[size_t(r)] == ctl)
            return r;
    return -1;
}

// Serves as the scroll handler and is also called by Create. A null bar or one other than the
// dialog's own is ignored. Rows past the last line are hidden, the others are written anew from
// their lines.
void CShopBuyAllDlg::FillRows(CCtlScrollBar* bar, int32_t position)
{
    if (!bar || bar != m_pScroll)
        return;
    for (int r = 0; r < kRows; ++r) {
        const int64_t l = int64_t(position) + r;
        if (l < 0 || size_t(l) >= m_lines.size()) {
            ShowCtl(m_winItem[r], false);
            continue;
        }
        SLine& line = m_lines[size_t(l)];
        ShowCtl(m_winItem[r], true);
        SetLabel(m_itemName[r], line.name);
        // The index has to be put right before the price label uses it. The totals follow at once,
        // because another entry may have another price.
        if (line.chosen < 0 || size_t(line.chosen) >= line.entries.size()) {
            line.chosen = 0;
            UpdateTotals();
        }
        SetLabel(m_curPrice[r], line.entries.empty() ? std::string() : line.entries[size_t(line.chosen)].text);
        // The same controls show other lines as the bar moves, so the tick is restored from the
        // line each time.
        popups::SetCheck(m_select[r], line.selected != 0);
        for (size_t j = 0; j < line.entries.size(); ++j)
            SetPopRow(m_priceLists[r], int(j), line.entries[j].text);
        SetPopRows(m_priceLists[r], int(line.entries.size()));
        // Each line keeps its own goods: the view shows the line's item.
        if (m_bag && m_itemShow[r])
            m_itemShow[r]->ShowItem(int32_t(line.itemId), m_pOwner && m_pOwner->IsMaleSelected() ? 1 : 0);
    }
}

// RowOf searches arrays of CCtlBase pointers, while the price lists are held as CCtlComboButton
// pointers, so the row is found by a loop of its own.
void CShopBuyAllDlg::OnRowPriceChosen(ICtlInput* sender, int k)
{
    int r = -1;
    for (int i = 0; i < kRows; ++i)
        if (m_priceLists[size_t(i)] && CtlFromInput(sender) == m_priceLists[size_t(i)])
            r = i;
    if (r < 0 || !HasPopRow(m_priceLists[size_t(r)], k))
        return;
    if (SLine* line = LineAt(r)) {
        // Popup rows and entries share one index because FillRows wrote them in the same order. An
        // index past the entries falls back to 0.
        line->chosen = k >= 0 && size_t(k) < line->entries.size() ? k : 0;
        SetLabel(m_curPrice[size_t(r)], line->entries.empty() ? std::string() : line->entries[size_t(line->chosen)].text);
        UpdateTotals();
    }
    ShowCtl(m_priceLists[size_t(r)], false);
}

void CShopBuyAllDlg::OnRowSelect(int, ICtlInput* sender, int)
{
    const int r = RowOf(sender, m_select);
    if (r < 0)
        return;
    // The line must take over the tick before the two updates below, as both read line.selected
    // and not the check box.
    if (SLine* line = LineAt(r))
        line->selected = popups::IsChecked(m_select[size_t(r)]) ? 1 : 0;
    UpdatePaymentChoice();
    UpdateTotals();
}

void CShopBuyAllDlg::UpdatePaymentChoice()
{
    // Stays true when nothing is ticked, since only a ticked line in another currency can clear
    // it.
    bool allM = true;
    for (const SLine& line : m_lines)
        allM = allM && (!line.selected || line.currency == CItemInfo::kCurrencyM);
    if (allM) {
        ShowCtl(m_pPayment, true);
    } else if (m_pPayment && m_pPayment->IsVisible()) {
        // The visibility test makes this a single step on leaving the all-M state: ticking a
        // second G line does not reset anything again. The pay kind goes back to PAY_SELF because
        // the button for changing it is now hidden.
        ShowCtl(m_pPayment, false);
        ShowCtl(m_pFriend, false);
        ShowCtl(m_pShoppingMap, false);
        OnPayKindChosen(nullptr, PAY_SELF);
    }
}

void CShopBuyAllDlg::SetNumber(CCtlBase* label, int64_t value)
{
    if (auto* l = dynamic_cast<CCtlLabel*>(label))
        l->SetTextInt(int32_t(value));
}

// Starts from the player's coins and subtracts the ticked prices, so the count labels show what
// would be left and may fall below zero. With 500 G and ticked G lines of 120 and 30, the total
// shows 150 and the count 350.
void CShopBuyAllDlg::UpdateTotals()
{
    const CPlayerInfo* own = Own();
    int64_t g = own ? own->m_gCoins : 0, m = own ? own->m_mCoins : 0, gTotal = 0, mTotal = 0;
    for (SLine& line : m_lines) {
        if (!line.selected || line.entries.empty())
            continue;
        CorrectChosen(line);
        const int64_t p = line.entries[size_t(line.chosen)].price;
        if (line.currency == CItemInfo::kCurrencyM) {
            mTotal += p;
            m -= p;
        } else {
            gTotal += p;
            g -= p;
        }
    }
    SetNumber(m_pMCount, m);
    SetNumber(m_pGCount, g);
    SetNumber(m_pMTotal, mTotal);
    SetNumber(m_pGTotal, gTotal);
}

void CShopBuyAllDlg::OnFriendListButton(int, ICtlInput*, int)
{
    ToggleCtl(m_pFriend);
    ToggleCtl(m_pShoppingMap);
    // The popup lists are closed so that none stays open beside the friend windows.
    ShowCtl(m_pPaymentList, false);
    for (CCtlComboButton* list : m_priceLists)
        ShowCtl(list, false);
}

void CShopBuyAllDlg::OnPaymentButton(int, ICtlInput*, int)
{
    for (CCtlComboButton* list : m_priceLists)
        ShowCtl(list, false);
    ToggleCtl(m_pPaymentList);
    ShowCtl(m_pFriend, false);
    ShowCtl(m_pShoppingMap, false);
    // The name field and the friend button work only while a friend pays and the payment button is
    // not pressed.
    const bool enable = !IsPressed(m_pPayment) && m_payKind == PAY_FRIEND;
    EnableCtl(m_pPlayerName, enable);
    EnableCtl(m_pFriendListButton, enable);
}

void CShopBuyAllDlg::OnRowPriceButton(int, ICtlInput* sender, int)
{
    const int r = RowOf(sender, m_priceButton);
    // At most one price list stays open: the clicked row's list toggles and the others close. A
    // sender on no row gives -1, which matches no index, so all of them close.
    for (int i = 0; i < kRows; ++i) {
        if (i == r)
            ToggleCtl(m_priceLists[size_t(i)]);
        else
            ShowCtl(m_priceLists[size_t(i)], false);
    }
    Unpress(m_pPayment);
    ShowCtl(m_pFriend, false);
    ShowCtl(m_pShoppingMap, false);
    ShowCtl(m_pPaymentList, false);
    // OnPaymentButton may have switched these two off while its button was pressed, so they come
    // back now that it is released.
    if (m_payKind == PAY_FRIEND) {
        EnableCtl(m_pPlayerName, true);
        EnableCtl(m_pFriendListButton, true);
    }
}

void CShopBuyAllDlg::OnPayKindChosen(ICtlInput*, int row)
{
    ChoosePayKind(row, "代金券支付");
}

// Rebuilds the id list from the ticked lines, in line order. The list must stay unchanged while
// bills are going out, because OnMultiBillAck picks the next one from it by index.
void CShopBuyAllDlg::OnBuyAll(int, ICtlInput*, int)
{
    m_goodsIds.clear();
    for (SLine& line : m_lines) {
        if (!line.selected || line.entries.empty())
            continue;
        CorrectChosen(line);
        m_goodsIds.push_back(line.entries[size_t(line.chosen)].goodsId);
    }
    if (m_goodsIds.empty())
        return Tell("请选择至少一件商品");
    // The question is asked only when the player pays himself and the rate is not 10.0; otherwise
    // the purchase is sent at once.
    if (m_payKind != PAY_SELF || ShopRate() == 10.0f)
        return SendPurchase();
    // The cast turns the handler into a CShopDlg member pointer. Calling it that way is valid only
    // because the object is a CShopBuyAllDlg.
    Ask(6, kFullPriceQuestion, static_cast<void (CShopDlg::*)(int)>(&CShopBuyAllDlg::OnFullPriceAnswer));
}

void CShopBuyAllDlg::OnFullPriceAnswer(int answer)
{
    if (answer == kAnswerYes)
        SendPurchase();
}

// When the player pays, one message carries the count and then the ids: 7 and 9 are written as 2,
// 7, 9. When a friend pays, each message carries one bill, so only the one at m_nextBill goes out
// here and OnMultiBillAck sends those that follow.
void CShopBuyAllDlg::SendPurchase()
{
    shop_buy_all_dlg::EnableScreen(false);
    if (m_payKind == PAY_SELF) {
        CMsg msg(kMsgMultiBuy);
        msg.Write<int32_t>(int32_t(m_goodsIds.size()));
        for (int32_t id : m_goodsIds)
            msg.Write<int32_t>(id);
        SendGuarded(msg);
    } else if (m_payKind == PAY_FRIEND && m_nextBill < m_goodsIds.size()) {
        CMsg msg(kMsgBill);
        msg << EditText(m_pPlayerName);
        msg.Write<int32_t>(m_goodsIds[m_nextBill]);
        SendGuarded(msg);
    }
}

// Each answer advances m_nextBill, but only a good one advances m_billsSent. With 3 goods, good
// answers take both from 1 to 3: the first two send the next bill and the third reports success.
// If the second answer is bad, m_nextBill is 2 and m_billsSent 1, so the notice counts 1 bill, the
// third is not sent and the dialog closes.
void CShopBuyAllDlg::OnMultiBillAck(CMsg* msg)
{
    const int32_t result = shop_buy_all_dlg::ReadInt(msg, "CShopBuyAllDlg::OnBillAck");
    m_nextBill = uint8_t(m_nextBill + 1);
    if (result == 0) {
        m_billsSent = uint8_t(m_billsSent + 1);
        if (m_nextBill < uint8_t(m_goodsIds.size()) && m_nextBill < m_goodsIds.size()) {
            // Every further bill goes straight out: the password was given for the first.
            CMsg bill(kMsgBill);
            bill << EditText(m_pPlayerName);
            bill.Write<int32_t>(m_goodsIds[m_nextBill]);
            StateNetSend(bill, 1);
            return;
        }
        if (m_billsSent == m_nextBill) {
            Tell("帐单已经成功寄出，请耐心等待对方回复");
            Close();
        }
        return;
    }
    // Once some bills are out, their number is told instead of the reason; the reason is shown
    // only when the first bill fails.
    if (m_billsSent > 0) {
        char text[96];
        std::snprintf(text, sizeof text, "出错了，只成功寄出帐单%d份", int(m_billsSent));
        Tell(text);
    } else {
        Tell(BillResultText(result));
    }
    Close();
}

void CShopBuyAllDlg::OnMultiBuyAck(CMsg* msg)
{
    // Comes before the result is read, so the screen is enabled again whatever the answer says.
    shop_buy_all_dlg::EnableScreen(true);
    const int32_t result = shop_buy_all_dlg::ReadInt(msg, "CShopBuyAllDlg::OnMultiBuyAck");
    if (result == 0) {
        const int32_t fame = shop_buy_all_dlg::ReadInt(msg, "CShopBuyAllDlg::OnMultiBuyAck");
        if (const auto& play = GetStateServices().playEffect)
            play(kSoundBought, 1, 0);
        // The buy-all dialog tells any gain, the bag only a gain.
        const bool suffix = m_bag ? fame > 0 : fame != 0;
        std::string text = "购买成功 请去我的小屋查收";
        if (suffix)
            text += FameSuffix(fame);
        if (m_bag) {
            auto* bag = static_cast<CShoppingBagDlg*>(this);
            // The owner's bag is replaced by the kept items only after a good answer; a refused
            // purchase leaves it as it was.
            if (bag->m_ownerBag)
                *bag->m_ownerBag = bag->m_kept;
        }
        StateNetSend(CMsg(kMsgRefresh), 1);
        Tell(text);
    } else if (result == -4 || result == -17) {
        // These two results have notices of their own, 17 for -4 and 18 for -17, while the other
        // failures are told as text.
        if (CQelUIMgr* ui = CQelUIMgr::Get())
            ui->ShowNotice(result == -4 ? 17 : 18, 1, 0, 0);
    } else {
        Tell(MultiBuyResultText(result));
    }
    // Reached with every result, so a refused purchase closes the dialog too.
    Close();
}

// A message goes to one handler at most, and other ids are ignored. Null is stopped here because
// the id is read from the message, although FillNameList itself is also called with null by
// Create.
void CShopBuyAllDlg::OnNetMsg(CMsg* msg)
{
    if (!msg)
        return;
    if (msg->GetID() == kMsgNameList)
        FillNameList(msg);
    else if (msg->GetID() == kMsgBillAck)
        OnMultiBillAck(msg);
    else if (msg->GetID() == kMsgMultiBuyAck)
        OnMultiBuyAck(msg);
}
