// The family bank's creation, its two record lists, the page buttons and the tabs.
#include "dialog/family/FamilyFortuneDlg.h"

#include <cstdio>

#include "2DControl/Delegate.h"
#include "2DControl/buttons/CtlButton.h"
#include "2DControl/lists/CtlReportList.h"
#include "data/player/PlayerInfo.h"
#include "dialog/DlgControls.h"
#include "dialog/family/FamilyDlgSupport.h"
#include "dialog/family/FamilyTimeText.h"
#include "net/Msg.h"
#include "state/family/FamilyCenterPages.h"

using Ctl2D::MakeDelegate;

namespace {
// Null when the layout has no such control or it is not a report list; the callers test for that.
Ctl2D::CCtlReportList* ListOf(const char* name)
{
    auto* list = dynamic_cast<Ctl2D::CCtlReportList*>(FindDlgCtl(name));
    return list;
}

void ClearList(Ctl2D::CCtlReportList* list)
{
    if (list) {
        list->DeleteAllItems();
        list->UpdateScrollRange();
    }
}

std::string Coins(int32_t amount)
{
    return std::to_string(amount) + " M币";
}
} // namespace

CFamilyFortuneDlg::~CFamilyFortuneDlg()
{
    ReleaseDialogLayer();
}

// The names count from 0 and the captions from 1: index 0 is "CBNum0" and is labelled "1".
Ctl2D::CCtlBase* CFamilyFortuneDlg::PageButton(int index) const
{
    char name[16];
    std::snprintf(name, sizeof name, "CBNum%d", index);
    return FindDlgCtl(name);
}

// Sets up the controls, shows the donation tab on page 1 and asks for both record lists. Until an
// answer comes, the page buttons look unavailable and the lists are empty; ShowList then brings
// both up to date.
void CFamilyFortuneDlg::Create()
{
    m_bClosed = 0;
    LoadDialogLayout(kLayout);
    auto* base = static_cast<CDlgBase*>(this);
    // The last two are only looked up, for the click sound; they get no click handler and are
    // hidden below.
    Ctl2D::CCtlBase* buttons[] = {
        BindClick("BnLeaveFamFortune", MakeDelegate(base, &CDlgBase::OnBtnClose)),
        BindClick("BnCloseFamFortune", MakeDelegate(base, &CDlgBase::OnBtnClose)),
        BindClick("BnDonation", MakeDelegate(this, &CFamilyFortuneDlg::OnDonateClick)),
        BindClick("BnConfirm_inFortune", MakeDelegate(this, &CFamilyFortuneDlg::OnConfirmDonate)),
        BindClick("BnCancel_inFortune", MakeDelegate(this, &CFamilyFortuneDlg::OnCancelDonate)),
        FindDlgCtl("BnPrimeInFortuneDlg"),
        FindDlgCtl("BnNextInFortuneDlg"),
    };
    for (Ctl2D::CCtlBase* button : buttons)
        if (auto* b = dynamic_cast<Ctl2D::CCtlButton*>(button))
            b->m_clickSoundOn = 1;
    ShowCtl(FindDlgCtl("BnPrimeInFortuneDlg"), false);
    ShowCtl(FindDlgCtl("BnNextInFortuneDlg"), false);
    familydlg::Tick(BindClick("CBDonation", MakeDelegate(this, &CFamilyFortuneDlg::OnDonationTab)), true);
    familydlg::Tick(BindClick("CBConsume", MakeDelegate(this, &CFamilyFortuneDlg::OnSpendingTab)), false);
    ShowCtl(FindDlgCtl("WinComeDown"), false);
    ShowCtl(FindDlgCtl("WinBG_Donation"), true);
    ShowCtl(FindDlgCtl("WinBG_Consume"), false);
    const CPlayerInfo* own = familydlg::Own();
    const CFamilyData* family = CFamilyData::Get();
    // A copy of the own coins, which ShowMyMoney puts on the screen; without an own record it is
    // 0.
    m_myMoney = own ? own->m_mCoins : 0;
    const std::pair<const char*, std::string> labels[] = {
        {"LabelPlayerName_inFortuneDlg", own ? own->m_name : ""},
        {"LabelFamName_inFortuneDlg", own ? own->m_familyName : ""},
        {"LabelFamCash_inFortuneDlg", std::to_string(family ? family->m_myFamily.m_bankMoney : 0)},
    };
    for (const auto& [name, text] : labels) {
        Ctl2D::CCtlBase* label = FindDlgCtl(name);
        familydlg::SetLabel(label, text);
        familydlg::SetShadow(label, kLabelShadow, 2);
    }
    ShowMyMoney();
    for (const char* name : {"FamDonationList", "FamConsumeList"})
        if (Ctl2D::CCtlReportList* list = ListOf(name)) {
            list->SetMultiSelect(false);
            list->SetHoverSelect(false);
            list->SetEnable(false);
        }
    for (int i = 0; i < kPageButtons; ++i) {
        Ctl2D::CCtlBase* page = PageButton(i);
        if (page)
            page->AddHandler(Ctl2D::kOnClick, MakeDelegate(this, &CFamilyFortuneDlg::OnPageClick));
        familydlg::Tick(page, false);
        familydlg::SetLook(page, kUnavailable, 0);
        familydlg::SetShadow(page, kCurrentShadow, 0);
        // The caption is more than a label: UpdatePageButtons and OnPageClick read the page number
        // back from it, so it must begin with that number.
        familydlg::SetLabel(page, std::to_string(i + 1));
    }
    familydlg::Tick(PageButton(0), true);
    familydlg::SetLook(PageButton(0), kCurrent, 2);
    // Pages count from 1 here, unlike the scroll positions of the check-in list.
    m_page = 1;
    // Both lists are fetched at the start, so changing tabs later needs no request.
    SendFamilyRequest(kMsgDonations);
    SendFamilyRequest(kMsgSpendings);
    ShowCtl(FindDlgCtl("FamDonationList"), true);
    ShowCtl(FindDlgCtl("FamConsumeList"), false);
    LoadGoodsNames(kGoodsPath);
}

// Without an own record the family id sent is -1. The wait notice goes away when ShowList has a
// list to show.
void CFamilyFortuneDlg::SendFamilyRequest(uint16_t id)
{
    const CPlayerInfo* own = familydlg::Own();
    familydlg::Send(CMsg(id).Write(int32_t(own ? own->m_familyId : -1)));
    familydlg::ShowWait();
}

void CFamilyFortuneDlg::ShowMyMoney()
{
    familydlg::SetLabel(FindDlgCtl("LabelMyMoney_inFortuneDlg"), std::to_string(m_myMoney));
}

void CFamilyFortuneDlg::OnNetMsg(CMsg* msg)
{
    if (!msg)
        return;
    msg->Clear();
    switch (msg->GetID()) {
    case 7546: OnFamilyInfo(*msg); break;
    case 7558: OnDonationList(*msg); break;
    case 7560: OnSpendingList(*msg); break;
    case 7562: OnDonateAnswer(*msg); break;
    default: break;
    }
}

// Stores the details without redrawing; the bank total on the screen follows at the next
// FillRecordList.
void CFamilyFortuneDlg::OnFamilyInfo(CMsg& msg)
{
    familydlg::KeepOwnFamilyDetails(msg);
}

bool CFamilyFortuneDlg::LoadGoodsNames(const char* path)
{
    return ReadFamilyShopGoods(path, m_goods);
}

// Turns a goods code into a name through the loaded goods lists. A code without a slot, or a slot
// past the end of its list, gives an empty name.
std::string CFamilyFortuneDlg::GetGoodsName(int32_t code) const
{
    int section = 0, index = 0;
    if (!FamilyGoodsSlot(code, &section, &index))
        return std::string();
    // Sections count from 1 and goods from 0, so section 2, index 0 is m_goods[1][0].
    const auto& goods = m_goods[section - 1];
    // The sign is tested before the cast, which would turn a negative index into a huge one.
    return index >= 0 && size_t(index) < goods.size() ? goods[size_t(index)].m_name : std::string();
}

namespace {
// Reads the result, the total and the records of a list answer into `records`; false when the
// result is not 0 (then `result` tells which) or the answer has no result.
template <class TRecord, class TRead>
bool ReadRecordList(CMsg& msg, std::vector<TRecord>& records, int32_t& result, const char* function, TRead readOne)
{
    msg.Read(result);
    if (msg.HasError()) {
        familydlg::LogCut(CFamilyFortuneDlg::kSource, function, 1, 0);
        // A result of 1 stands for an unreadable answer: ShowList has a text only for -1, so it
        // shows no database error for this.
        result = 1;
        return false;
    }
    // A refusal leaves the records already held as they are.
    if (result != 0)
        return false;
    int32_t total = 0;
    // The total is read only to reach the record count behind it.
    msg.Read(total);
    const int32_t n = familydlg::ReadCount(msg, CFamilyFortuneDlg::kSource, function);
    // An answer carries the whole list, so it replaces the old records instead of adding to them.
    records.clear();
    int32_t read = 0;
    for (; read < n && !msg.HasError(); ++read) {
        TRecord record;
        readOne(record);
        // Drops the record in which the answer ended: if 10 are announced and the data ends within
        // the seventh, 6 are kept.
        if (msg.HasError())
            break;
        records.push_back(record);
    }
    if (read < n)
        familydlg::LogCut(CFamilyFortuneDlg::kSource, function, n, size_t(read));
    // A shortened list still counts as read, so its whole records are shown.
    return true;
}
} // namespace

// The reads in the lambda follow the order of the fields in the message: name, amount, time.
void CFamilyFortuneDlg::OnDonationList(CMsg& msg)
{
    int32_t result = 0;
    const bool ok = ReadRecordList(msg, m_donations, result, "OnDonationList", [&msg](CFamilyDonation& d) {
        familydlg::ReadField(msg, d.m_name, kSource, "OnDonationList");
        msg.Read(d.m_amount);
        familydlg::ReadField(msg, d.m_time, kSource, "OnDonationList");
    });
    if (!ShowList(ok, result))
        return;
    // Must come after ShowList, which closes the notice box and would take the thanks away with
    // it.
    if (m_donationThanks) {
        // The refreshed list has come: the bank total is new, and the thanks can be seen.
        m_donationThanks = false;
        familydlg::ShowError("捐献成功");
    }
}

void CFamilyFortuneDlg::OnSpendingList(CMsg& msg)
{
    int32_t result = 0;
    const bool ok = ReadRecordList(msg, m_spendings, result, "OnSpendingList", [&msg](CFamilySpending& s) {
        familydlg::ReadField(msg, s.m_name, kSource, "OnSpendingList");
        msg.Read(s.m_goodsCode).Read(s.m_price);
        familydlg::ReadField(msg, s.m_time, kSource, "OnSpendingList");
    });
    ShowList(ok, result);
}

// Common end of both list answers. It redraws the open tab, whichever list has come, so a spending
// list that arrives while donations are shown does not change the tab.
bool CFamilyFortuneDlg::ShowList(bool read, int32_t result)
{
    if (!read) {
        if (result == -1)
            familydlg::ShowError("数据库错误");
        return false;
    }
    UpdatePageButtons();
    FillRecordList(m_tab);
    familydlg::CloseNotice();
    return true;
}

// Sets which page buttons can be used and marks the current one, from m_page, m_tab and the size
// of that tab's list. Callers set these first.
void CFamilyFortuneDlg::UpdatePageButtons()
{
    for (int i = 0; i < kPageButtons; ++i) {
        familydlg::Tick(PageButton(i), false);
        familydlg::SetLook(PageButton(i), kAvailable, 0);
    }
    // Maps the page to a button from 1 to kPageButtons; a multiple of kPageButtons takes the last
    // one. With five buttons, page 7 would give 2 and page 5 would give 5.
    const int position = m_page % kPageButtons == 0 ? kPageButtons : ((m_page % kPageButtons) + kPageButtons) % kPageButtons;
    const size_t count = m_tab == 1 ? m_donations.size() : m_spendings.size();
    // With no records every button is disabled and none is marked as current.
    if (count == 0) {
        for (int i = 0; i < kPageButtons; ++i) {
            EnableCtl(PageButton(i), false);
            familydlg::SetLook(PageButton(i), kUnavailable, 0);
        }
        return;
    }
    // Rounds up, so a last page that is only partly filled counts: with five rows a page, 10
    // records give 2 pages and 11 give 3.
    const size_t pages = (count + kRowsPerPage - 1) / kRowsPerPage;
    for (int i = 0; i < kPageButtons; ++i) {
        Ctl2D::CCtlBase* button = PageButton(i);
        // Compares the number in the caption with the page count: with 3 pages, the button "4" is
        // disabled.
        const bool beyond = size_t(familydlg::LeadingNumber(familydlg::LabelText(button))) > pages;
        EnableCtl(button, !beyond);
        familydlg::SetLook(button, beyond ? kUnavailable : kAvailable, 0);
    }
    // The current button is marked last, because the loop above has just given it the ordinary
    // look.
    Ctl2D::CCtlBase* current = PageButton(position - 1);
    familydlg::SetShadow(current, kCurrentShadow, 2);
    familydlg::SetLook(current, kCurrent, 2);
}

namespace {
// A page of five records from `records` into the list `shown` (the other list hidden): each
// row's cells by `cells`.
template <class TRecord, class TCells>
void FillPage(const std::vector<TRecord>& records, int32_t page, const char* shown, const char* hidden, TCells cells)
{
    Ctl2D::CCtlReportList* list = ListOf(shown);
    ClearList(list);
    // Page 1 starts at index 0 and page 3 at index 10.
    const int64_t first = int64_t(page - 1) * CFamilyFortuneDlg::kRowsPerPage;
    for (int i = 0; i < CFamilyFortuneDlg::kRowsPerPage && list; ++i) {
        const int64_t index = first + i;
        // Ends a short last page early; a page outside the records shows no rows.
        if (index < 0 || index >= int64_t(records.size()))
            break;
        cells(list, list->InsertItemWithColors(list->GetRowCount(), ""), records[size_t(index)]);
    }
    ShowCtl(FindDlgCtl(shown), true);
    ShowCtl(FindDlgCtl(hidden), false);
}
} // namespace

// Draws the current page of donations (1) or spendings (0) and hides the other list. The bank
// total is refreshed on each call, even for another tab value.
void CFamilyFortuneDlg::FillRecordList(int32_t tab)
{
    if (tab == 1) {
        FillPage(m_donations, m_page, "FamDonationList", "FamConsumeList",
                 [](Ctl2D::CCtlReportList* list, int32_t row, const CFamilyDonation& d) {
                     familycenter::SetCell(list, row, 0, d.m_name);
                     familycenter::SetCell(list, row, 1, Coins(d.m_amount));
                     familycenter::SetCell(list, row, 2, familydlg::FormatTime(d.m_time, false));
                 });
    } else if (tab == 0) {
        FillPage(m_spendings, m_page, "FamConsumeList", "FamDonationList",
                 [this](Ctl2D::CCtlReportList* list, int32_t row, const CFamilySpending& s) {
                     familycenter::SetCell(list, row, 0, s.m_name);
                     // A code without a known name leaves only the word for buying in the cell.
                     familycenter::SetCell(list, row, 1, "购买" + GetGoodsName(s.m_goodsCode));
                     familycenter::SetCell(list, row, 2, Coins(s.m_price));
                     familycenter::SetCell(list, row, 3, familydlg::FormatTime(s.m_time, false));
                 });
    }
    const CFamilyData* family = CFamilyData::Get();
    familydlg::SetLabel(FindDlgCtl("LabelFamCash_inFortuneDlg"), std::to_string(family ? family->m_myFamily.m_bankMoney : 0));
}

void CFamilyFortuneDlg::OnDonationTab(int, Ctl2D::ICtlInput*, int)
{
    familydlg::Tick(FindDlgCtl("CBDonation"), true);
    familydlg::Tick(FindDlgCtl("CBConsume"), false);
    ShowCtl(FindDlgCtl("WinBG_Consume"), false);
    ShowCtl(FindDlgCtl("WinBG_Donation"), true);
    // The tab and page are set before the two calls below, which read them. The page goes back to
    // 1 because the other list may have fewer pages.
    m_tab = 1;
    m_page = 1;
    UpdatePageButtons();
    FillRecordList(1);
}

void CFamilyFortuneDlg::OnSpendingTab(int, Ctl2D::ICtlInput*, int)
{
    familydlg::Tick(FindDlgCtl("CBDonation"), false);
    familydlg::Tick(FindDlgCtl("CBConsume"), true);
    ShowCtl(FindDlgCtl("WinBG_Consume"), true);
    ShowCtl(FindDlgCtl("WinBG_Donation"), false);
    m_tab = 0;
    m_page = 1;
    // The buttons are worked out again here because the spendings have a page count of their own.
    UpdatePageButtons();
    FillRecordList(0);
}

// Takes the page from the caption of the clicked button, so one handler serves all the page
// buttons.
void CFamilyFortuneDlg::OnPageClick(int, Ctl2D::ICtlInput* sender, int)
{
    for (int i = 0; i < kPageButtons; ++i) {
        familydlg::SetLook(PageButton(i), kAvailable, 0);
        familydlg::Tick(PageButton(i), false);
    }
    Ctl2D::CCtlBase* clicked = Ctl2D::CtlFromInput(sender);
    const int32_t number = familydlg::LeadingNumber(familydlg::LabelText(clicked));
    // A missing control or a caption without digits reads as 0; m_page then keeps its value and
    // the list is not refilled.
    if (number < 1)
        return;
    m_page = number;
    familydlg::SetLook(clicked, kCurrent, 2);
    familydlg::Tick(clicked, true);
    // Runs after m_page has changed, so that the mark and the rows below both belong to the new
    // page.
    UpdatePageButtons();
    FillRecordList(m_tab);
}
