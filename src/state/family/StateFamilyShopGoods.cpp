// The family shop's goods: the page tabs and the page strip, the four slots, the owned marks and
// the buy rules, choosing a goods, the pay window, the purchase (7595 through the security
// password) and the answers that say what the family owns.
#include <algorithm>
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlScrollBar.h"
#include "data/player/FamilyData.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/password/SecurityPassword.h"
#include "net/Msg.h"
#include "state/StateNet.h"
#include "state/family/FamilyCenterPages.h"
#include "state/family/StateFamilyShop.h"
#include "state/lobby/LobbyUi.h"
#include "ui/QelUIMgr.h"

using namespace Ctl2D;
using lobbyui::Find;
using lobbyui::Show;

namespace {
// The one m_state value that means not owned. RefreshMarks and the exclusion rules take any other
// value, 0 included, as owned.
constexpr uint8_t kFamilyGoodsNotOwned = 255;
constexpr uint8_t kFamilyDutyViceHead = 2;

// Slots count from 0 in the code and from 1 in the layout's control names, so slot 0 with
// "normal_%d" finds normal_1.
CCtlBase* FamilyShopSlotCtl(const char* format, int slot)
{
    return Find(lobbyui::Format(format, slot + 1).c_str());
}

// Points into the family data itself, not at a copy, so readers see what the last answer stored.
// It is null while there is no family data, and callers have to test for that.
CFamilyInfo* FamilyShopOwnFamily()
{
    CFamilyData* family = CFamilyData::Get();
    return family ? &family->m_myFamily : nullptr;
}

// An owned prop excludes others while the strip shows their page: {owned code, excluded code}.
struct SFamilyPropExclusion {
    int32_t owned, excluded;
};
// The pair {606, 602} means that once 606 is owned, 602 can no longer be bought. Pairs work in one
// direction: owning 602 does not block 606. A code may stand on both sides, as 609 does, which is
// blocked by 610 and itself blocks 603 and 608.
constexpr SFamilyPropExclusion kPropExclusions[] = {{606, 602}, {607, 603}, {608, 604}, {609, 603}, {609, 608}, {610, 604}, {610, 609}};
// The rules find props by position, so ApplyBuyRules runs them only when the loaded section has
// exactly this many goods. With a goods file of another length they are switched off, which also
// keeps their indices inside the section. The check-in count below guards the board rule in the
// same way.
constexpr size_t kPropsOfTheRules = 11;
constexpr size_t kCheckInsOfTheRules = 4;
} // namespace

bool CStateFamilyShop::IsFormalMember(const CPlayerInfo* own)
{
    return own && own->m_familyName[0] && own->m_familyByte != 0;
}

// Reads the page from the tab controls and not from m_page, so ShowPage has to check the new tab
// before it calls RefreshMarks.
int CStateFamilyShop::SelectedTab() const
{
    for (int p = 1; p <= kPages; ++p)
        if (lobbyui::IsChecked(Find(kPageTable[p - 1].tab)))
            return p;
    return 0;
}

int32_t CStateFamilyShop::StripPage() const
{
    auto* bar = dynamic_cast<CCtlScrollBar*>(Find("FamilyShop_scroll"));
    return bar ? bar->GetPos() : 0;
}

void CStateFamilyShop::SetStripRange(size_t count, bool toFirst)
{
    auto* bar = dynamic_cast<CCtlScrollBar*>(Find("FamilyShop_scroll"));
    if (!bar)
        return;
    // Rounds up to whole strip pages: 11 goods give (11 + 3) / 4 = 3 pages and the range 0 to 2,
    // while 4 goods give one page and the range 0 to 0. An empty section also gets 0 to 0, so the
    // upper end never turns negative.
    const int32_t pages = int32_t(std::min<size_t>((count + kSlots - 1) / kSlots, size_t(INT32_MAX)));
    bar->SetRange(0, pages > 0 ? pages - 1 : 0);
    if (toFirst)
        bar->SetPos(0);
}

// Puts a slot back to its empty look. Enabling the buy button matters here, because RefreshMarks
// and ApplyBuyRules only disable it; without this step a block would carry over from the goods
// that stood in the slot before.
void CStateFamilyShop::ClearSlot(int slot)
{
    Show(FamilyShopSlotCtl("normal_%d", slot), false);
    Show(FamilyShopSlotCtl("LBOwn_%d", slot), false);
    for (const char* text : {"namenormal_%d", "pricenormal_%d", "popularity_%d", "Intro_%d"})
        lobbyui::SetText(FamilyShopSlotCtl(text, slot), "");
    lobbyui::Enable(FamilyShopSlotCtl("buynormal_%d", slot), true);
}

void CStateFamilyShop::ShowGoods(int slot, const CFamilyShopGoods& goods, int page)
{
    lobbyui::SetText(FamilyShopSlotCtl("namenormal_%d", slot), goods.m_name);
    lobbyui::SetText(FamilyShopSlotCtl("pricenormal_%d", slot), lobbyui::Format("M币：%d", goods.m_price));
    lobbyui::SetText(FamilyShopSlotCtl("Intro_%d", slot), goods.m_description);
    Show(FamilyShopSlotCtl("normal_%d", slot), true);
    Show(FamilyShopSlotCtl(kPageTable[page - 1].kindLabel, slot), true);
    CCtlBase* buy = FamilyShopSlotCtl("buynormal_%d", slot);
    // The same four buy buttons serve all pages. Page 1 puts the popularity into the button's tip,
    // so the other pages have to switch the tip off or the old text would still pop up.
    if (page == 1) {
        const std::string popularity = lobbyui::Format("人气：%d", goods.m_popularity);
        lobbyui::SetText(FamilyShopSlotCtl("popularity_%d", slot), popularity);
        if (buy) {
            buy->SetTipText(popularity.c_str());
            buy->ShowTip(true);
        }
    } else if (buy) {
        buy->ShowTip(false);
    }
}

void CStateFamilyShop::ClearHighlights()
{
    for (int i = 0; i < kSlots; ++i)
        lobbyui::Check(FamilyShopSlotCtl("CBChoseElem_%d", i), false);
}

void CStateFamilyShop::Highlight(int slot)
{
    for (int i = 0; i < kSlots; ++i)
        lobbyui::Check(FamilyShopSlotCtl("CBChoseElem_%d", i), i == slot);
}

void CStateFamilyShop::OnTab(int, ICtlInput* sender, int)
{
    CCtlBase* from = sender ? sender->GetCtl() : nullptr;
    for (int p = 1; p <= kPages; ++p)
        if (from && from == Find(kPageTable[p - 1].tab))
            return ShowPage(p);
}

void CStateFamilyShop::ShowPage(int page)
{
    if (page < 1 || page > kPages)
        return;
    m_focus = 0;
    ClearHighlights();
    // The kind labels of all pages are hidden in all slots, because ShowGoods shows the label of
    // the page it fills and hides none of the others.
    for (int i = 0; i < kSlots; ++i)
        for (const SPage& p : kPageTable)
            Show(FamilyShopSlotCtl(p.kindLabel, i), false);
    for (int p = 1; p <= kPages; ++p)
        lobbyui::Check(Find(kPageTable[p - 1].tab), p == page);
    const std::vector<CFamilyShopGoods>& goods = m_goods[page - 1];
    // The strip goes back to its first page before RefreshMarks runs. That method takes its goods
    // indices from the bar's position, while the loop below fills the slots from index 0, and the
    // two must agree.
    SetStripRange(goods.size(), true);
    m_page = page;
    for (int i = 0; i < kSlots; ++i)
        ClearSlot(i);
    // A page of more than four goods shows its first four, as the props page does.
    for (int i = 0; i < kSlots && size_t(i) < goods.size(); ++i)
        ShowGoods(i, goods[size_t(i)], page);
    RefreshMarks();
}

void CStateFamilyShop::OnPageScroll(CCtlScrollBar*, int32_t position)
{
    ShowStripPage(position);
}

// Fills the slots for one strip page: strip page 2, slot 1 shows the goods with index 2 * 4 + 1 =
// 9, and slots past the end stay cleared. The marks are drawn from the bar's own position, so the
// bar must already stand at stripPage when this is called.
void CStateFamilyShop::ShowStripPage(int32_t stripPage)
{
    ClearHighlights();
    for (int i = 0; i < kSlots; ++i)
        ClearSlot(i);
    if (stripPage < 0 || m_page < 1 || m_page > kPages)
        return;
    const std::vector<CFamilyShopGoods>& goods = m_goods[m_page - 1];
    for (int i = 0; i < kSlots; ++i) {
        const size_t index = size_t(stripPage) * kSlots + size_t(i);
        if (index < goods.size())
            ShowGoods(i, goods[index], m_page);
    }
    RefreshMarks();
}

void CStateFamilyShop::ShowGoodsPicture(CCtlBase* picture, int page, int index)
{
    if (page < 1 || page > kPages)
        return;
    lobbyui::SetFrames(picture, lobbyui::Frames(lobbyui::Format(kPageTable[page - 1].goodsPicture, index + 1).c_str()));
}

// Draws the pictures and owned marks for the selected tab at the current strip position, then lets
// the buy rules take away more buttons. It hides no owned mark and enables no button, so a goods
// that stops being owned shows correctly only after ClearSlot has reset its slot.
void CStateFamilyShop::RefreshMarks()
{
    for (int i = 0; i < kSlots; ++i)
        Show(FamilyShopSlotCtl("LabelGoodsNormal_%d", i), false);
    const int tab = SelectedTab();
    if (tab) {
        const std::vector<CFamilyShopGoods>& goods = m_goods[tab - 1];
        const int32_t strip = std::max(StripPage(), 0);
        for (int i = 0; i < kSlots; ++i) {
            const size_t index = size_t(strip) * kSlots + size_t(i);
            if (index >= goods.size())
                continue;
            CCtlBase* picture = FamilyShopSlotCtl("LabelGoodsNormal_%d", i);
            ShowGoodsPicture(picture, tab, int(index));
            Show(picture, true);
            if (goods[index].m_state != kFamilyGoodsNotOwned) {
                Show(FamilyShopSlotCtl("LBOwn_%d", i), true);
                lobbyui::Enable(FamilyShopSlotCtl("buynormal_%d", i), false);
            }
        }
    }
    ApplyBuyRules();
}

void CStateFamilyShop::ApplyBuyRules()
{
    const CFamilyInfo* family = FamilyShopOwnFamily();
    // Check-in boards come with the family's level: level n keeps the first n - 1 of them bought.
    if (lobbyui::IsChecked(Find(kPageTable[0].tab)) && m_goods[0].size() == kCheckInsOfTheRules && family)
        for (int i = 0; i < kSlots && i <= int(family->m_level) - 2; ++i)
            lobbyui::Enable(FamilyShopSlotCtl("buynormal_%d", i), false);
    if (lobbyui::IsChecked(Find(kPageTable[5].tab)) && m_goods[5].size() == kPropsOfTheRules) {
        const int32_t strip = StripPage();
        for (const SFamilyPropExclusion& rule : kPropExclusions) {
            int section = 0, owned = 0, excluded = 0;
            if (!FamilyGoodsSlot(rule.owned, &section, &owned) || !FamilyGoodsSlot(rule.excluded, &section, &excluded))
                continue;
            // An excluded index of 8 lies on strip page 8 / 4 = 2, in slot 8 % 4 = 0, so its rule
            // acts only there. On another strip page the same slot holds a different goods, which
            // this rule must not touch.
            if (m_goods[5][size_t(owned)].m_state == kFamilyGoodsNotOwned || excluded / kSlots != strip)
                continue;
            lobbyui::Enable(FamilyShopSlotCtl("buynormal_%d", excluded % kSlots), false);
        }
    }
    // Without a formal membership no slot can be bought, whatever the rules above left enabled,
    // and the bank's label shows zero.
    if (!IsFormalMember(familycenter::OwnPlayer())) {
        for (int i = 0; i < kSlots; ++i)
            lobbyui::Enable(FamilyShopSlotCtl("buynormal_%d", i), false);
        lobbyui::SetText(Find("FamilyMMoney"), "0");
    }
}

void CStateFamilyShop::OnChooseSlot(int, ICtlInput* sender, int)
{
    CCtlBase* from = sender ? sender->GetCtl() : nullptr;
    for (int i = 0; i < kSlots; ++i)
        if (from && from == FamilyShopSlotCtl("CBChoseElem_%d", i))
            return ChooseSlot(i);
}

void CStateFamilyShop::ChooseSlot(int slot)
{
    if (m_page != 6)
        lobbyui::Enable(Find("previewBn"), true);
    // Turns a slot into an index in the page's section: strip page 1, slot 2 gives 6. Pages 1 to 5
    // also keep it in m_choice, so each page remembers its own choice for the preview. The props
    // page has only m_focus, which ShowPage sets back to 0.
    m_focus = std::max(StripPage(), 0) * kSlots + slot;
    if (m_page >= 1 && m_page <= 5) {
        const std::vector<CFamilyShopGoods>& goods = m_goods[m_page - 1];
        if (size_t(m_focus) >= goods.size())
            return;
        const SPage& page = kPageTable[m_page - 1];
        lobbyui::SetText(Find(page.nameLabel), goods[size_t(m_focus)].m_name);
        lobbyui::Enable(Find(page.previewBox), true);
        m_choice[size_t(m_page - 1)] = m_focus;
    }
    Highlight(slot);
}

void CStateFamilyShop::OnBuySlot(int, ICtlInput* sender, int)
{
    CCtlBase* from = sender ? sender->GetCtl() : nullptr;
    for (int i = 0; i < kSlots; ++i)
        if (from && from == FamilyShopSlotCtl("buynormal_%d", i))
            return BuySlot(i);
}

void CStateFamilyShop::BuySlot(int slot)
{
    m_buySlot = slot;
    m_focus = std::max(StripPage(), 0) * kSlots + slot;
    ShowGoodsPicture(Find("LabelSawPre_inPaySawPre"), m_page, m_focus);
    // Starts with the family bank and falls back to the own coins when the duty does not allow it.
    // The flag must be final before SelectGoods runs at the end, because that call picks the
    // balance by it.
    m_payFromBank = 1;
    lobbyui::SetText(Find("curpayment"), "家族金库");
    const CPlayerInfo* own = familycenter::OwnPlayer();
    const uint8_t duty = own ? own->m_familyRole : 0;
    // Only the head and the vice heads may spend the family bank.
    const bool mayUseBank = duty == kDutyHead || duty == kFamilyDutyViceHead;
    lobbyui::Enable(Find("payment_list"), mayUseBank);
    lobbyui::Enable(Find("payment"), mayUseBank);
    if (!mayUseBank) {
        m_payFromBank = 0;
        lobbyui::SetText(Find("curpayment"), "自己支付");
    }
    Show(Find("WinPay"), true);
    // Locks the windows behind the pay window. OnBtnCancelPay and OnBuy unlock them, except that
    // OnBuy keeps them locked when it moves on to the mail window.
    EnableMainWindows(false);
    SelectGoods(slot);
}

// Makes the same choice as ChooseSlot and also fills the pay window with name, price and
// remainder. OnPayKind calls it again for the slot in m_buySlot when the payer changes.
void CStateFamilyShop::SelectGoods(int slot)
{
    if (m_page != 6)
        lobbyui::Enable(Find("previewBn"), true);
    m_focus = std::max(StripPage(), 0) * kSlots + slot;
    if (m_page < 1 || m_page > kPages)
        return;
    const std::vector<CFamilyShopGoods>& goods = m_goods[m_page - 1];
    if (size_t(m_focus) >= goods.size())
        return;
    const CFamilyShopGoods& g = goods[size_t(m_focus)];
    if (m_page <= 5) {
        const SPage& page = kPageTable[m_page - 1];
        lobbyui::SetText(Find(page.nameLabel), g.m_name);
        lobbyui::Enable(Find(page.previewBox), true);
        m_choice[size_t(m_page - 1)] = m_focus;
    }
    lobbyui::SetText(Find("ItemName"), g.m_name);
    lobbyui::SetText(Find("CurPrice"), lobbyui::Format("价格：%d", g.m_price));
    const CFamilyInfo* family = FamilyShopOwnFamily();
    const CPlayerInfo* own = familycenter::OwnPlayer();
    const int32_t balance = m_payFromBank ? (family ? family->m_bankMoney : 0) : (own ? own->m_mCoins : 0);
    // What would be left; a price above the balance shows below zero (the server decides).
    lobbyui::SetText(Find("M_count"), std::to_string(int64_t(balance) - int64_t(g.m_price)));
    Highlight(slot);
}

void CStateFamilyShop::OnPayKind(ICtlInput*, int row)
{
    if (row != 0 && row != 1)
        return;
    lobbyui::SetText(Find("curpayment"), row == 0 ? "自己支付" : "家族金库");
    Show(Find("LB_Payment_Mine"), row == 0);
    Show(Find("lblMyBill"), row == 0);
    Show(Find("LB_Payment_Fams"), row == 1);
    Show(Find("lblBank"), row == 1);
    // The row number is stored directly as the flag. This has to come before SelectGoods, which
    // works out the remainder anew from the balance the flag names.
    m_payFromBank = uint8_t(row);
    if (m_buySlot >= 0)
        SelectGoods(m_buySlot);
    lobbyui::Check(Find("payment"), false);
    Show(Find("payment_list"), false);
}

void CStateFamilyShop::SetPayKind(int row)
{
    OnPayKind(nullptr, row);
}

void CStateFamilyShop::OnBtnPayment(int, ICtlInput*, int)
{
    Show(Find("payment_list"), !lobbyui::IsVisible("payment_list"));
}

void CStateFamilyShop::OnBtnCancelPay(int, ICtlInput*, int)
{
    Show(Find("WinPay"), false);
    EnableMainWindows(true);
}

void CStateFamilyShop::OnBtnPayClose(int code, ICtlInput* sender, int value)
{
    if (lobbyui::IsVisible("WinPay"))
        OnBtnCancelPay(code, sender, value);
}

void CStateFamilyShop::EnableMainWindows(bool enable)
{
    for (const char* window : {"WinFamilyShop", "WinPreview", "WinLeave"})
        lobbyui::Enable(Find(window), enable);
}

void CStateFamilyShop::OnBuy(int, ICtlInput*, int)
{
    if (m_page < 1 || m_page > kPages)
        return;
    // Pages 1 to 5 buy the remembered choice and the props page buys the focused goods. The code
    // is the page's base plus this index.
    const int index = m_page <= 5 ? m_choice[size_t(m_page - 1)] : m_focus;
    const int32_t code = kPageTable[m_page - 1].codeBase + index;
    // The mail needs a title and a text first, so no purchase is sent here. OnSendFamilyMail sends
    // it later with the same payment flag.
    if (code == kFamilyMailCode) {
        Show(Find("WinFamMessage"), true);
        EnableMainWindows(false);
        Show(Find("WinPay"), false);
        lobbyui::SetText(Find("EditFMailTitle"), "");
        lobbyui::SetText(Find("EditFMailText"), "");
        return;
    }
    Show(Find("WinPay"), false);
    EnableMainWindows(true);
    CQelUIMgr* ui = CQelUIMgr::Get();
    // During a fade the request is dropped although the pay window has already closed; nothing is
    // queued for later.
    if (ui && ui->IsFading())
        return;
    CMsg buy(kMsgBuy);
    // The body is the four-byte goods code followed by the one-byte payment flag, in this order.
    buy.Write(code).Write(m_payFromBank);
    if (CSecurityPassword* password = CSecurityPassword::Instance())
        password->SendGuarded(&buy, 1);
}

void CStateFamilyShop::OnBuyAck(CMsg& msg)
{
    if (CQelUIMgr* ui = CQelUIMgr::Get()) {
        ui->CloseNotice();
        ui->EnableScreen(true);
    }
    int32_t result = 0;
    msg.Read(result);
    if (msg.HasError()) {
        LogOnce("7596 without its result: nothing changes");
        return;
    }
    const char* refusal = nullptr;
    switch (result) {
    case 0: break;
    case 1: refusal = "权限不够"; break;
    case 2: refusal = "当前家族信息错误"; break;
    case 3: refusal = "金钱不足或者购买家族签到时所需人气值不够"; break;
    case 4: refusal = "家族等级不够"; break;
    // A result outside 0 to 4 ends here without a notice, and balances and goods stay as they are.
    default: return;
    }
    if (refusal) {
        lobbyui::Notice(1, refusal);
        return;
    }
    int32_t code = 0;
    msg.Read(code);
    if (msg.HasError()) {
        LogOnce("7596 without the goods code: the balances stay");
    } else if (!m_payFromBank) {
        int section = 0, index = 0;
        if (FamilyGoodsSlot(code, &section, &index) && size_t(index) < m_goods[section - 1].size()) {
            // The answer carries no new coin balance, so the price from the own goods file is
            // taken off: 500 coins less a price of 120 leave 380. A purchase from the bank changes
            // no figure here; OnFamilyDetailsAck writes the bank's balance from the server's
            // answer.
            SetMyMoney(lobbyui::WrapAdd(m_myMoney, -m_goods[section - 1][size_t(index)].m_price));
            if (CPlayerInfo* own = familycenter::OwnPlayer())
                own->m_mCoins = m_myMoney;
        }
    }
    SendFamilyRequests();
}

void CStateFamilyShop::SetGoodsState(int32_t code, uint8_t value)
{
    int section = 0, index = 0;
    // The section counts from 1 and the index from 0, hence the section - 1. A known code can
    // still lie beyond the end of a shorter goods file, so the index is checked against the loaded
    // section as well.
    if (!FamilyGoodsSlot(code, &section, &index) || size_t(index) >= m_goods[section - 1].size()) {
        LogOnce(lobbyui::Format("goods code %d is in no section of the goods file: skipped", code));
        return;
    }
    m_goods[section - 1][size_t(index)].m_state = value;
}

void CStateFamilyShop::OnGoodsStatesAck(CMsg& msg)
{
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->EnableScreen(true);
    int32_t result = 0, count = 0;
    msg.Read(result);
    if (msg.HasError() || result != 0)
        return;
    msg.Read(count);
    // Five bytes an entry: a count beyond the body stops where the body ends.
    for (int32_t i = 0; i < count && msg.GetRemaining() >= 5; ++i) {
        int32_t code = 0;
        uint8_t state = 0;
        msg.Read(code).Read(state);
        SetGoodsState(code, state);
    }
    // The marks are redrawn once after the whole list, and only for the page on display. Other
    // pages pick up their new states when they are shown.
    RefreshMarks();
}

void CStateFamilyShop::OnOwnedGoodsAck(CMsg& msg)
{
    CFamilyData* family = CFamilyData::Get();
    // The family data keeps the list (and enables the screen again).
    if (family)
        family->OnOwnedGoods(msg);
    else if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->EnableScreen(true);
    if (!family)
        return;
    // This must follow OnOwnedGoods, which fills the list from the message. Listed goods become
    // owned with 1; goods that are absent from the list keep their state and are not set back to
    // 255.
    for (int32_t code : family->m_ownedGoods)
        SetGoodsState(code, 1);
    RefreshMarks();
}

void CStateFamilyShop::OnFamilyDetailsAck(CMsg& msg)
{
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->EnableScreen(true);
    CFamilyData* family = CFamilyData::Get();
    if (!family)
        return;
    int32_t result = 0;
    CFamilyInfo details;
    if (ReadFamilyDetails(msg, &result, details)) {
        // Everything read but the slogan.
        std::copy(std::begin(family->m_myFamily.m_slogan), std::end(family->m_myFamily.m_slogan), details.m_slogan);
        family->KeepOwnDetails(details);
    }
    // This also runs when the details could not be read, and the label then shows the balance
    // already held.
    lobbyui::SetText(Find("FamilyMMoney"), std::to_string(family->m_myFamily.m_bankMoney));
}
