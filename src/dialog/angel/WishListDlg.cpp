/*
 * Runs a paged list from a cache that server answers fill, with one implementation for both lists.
 * CPagedListDlg holds the paging, the cache and the buttons; an SListKind supplies names and
 * sizes, and the derived classes supply RequestPage and ShowRow. The buttons move m_firstPage and
 * m_selected, whose sum is the current page, and ShowCurrentPage then draws that page from the
 * cache or requests it. OnNetMsg stores an answer and draws it. Pages count from 0 in the code and
 * from 1 on the labels.
 */
#include "dialog/angel/WishListDlg.h"

#include <cstdio>

#include "2DControl/CtlBase.h"
#include "2DControl/Delegate.h"
#include "2DControl/buttons/CtlButton.h"
#include "2DControl/lists/CtlReportList.h"
#include "dialog/DlgControls.h"
#include "dialog/angel/WishPoolMsgs.h"
#include "net/Msg.h"
#include "state/StateNet.h"
#include "system/services/DlgNav.h"

using Ctl2D::MakeDelegate;

// Filled by position: after the close buttons come previous, next, first and last. The page
// button's name is a printf format that receives one int.
const CPagedListDlg::SListKind CWishListDlg::kKind = {
    "angel\\WishList.xml", {"WishListCancel", "WishListX"}, "WishListPre", "WishListNext", "WishListL", "WishListR",
    "WishReportList", "WishNum%d", 7, 2, wishpool::kMsgWishListPage};

// The nullptr stands for the second close button, which this list does not have; Create skips it.
const CPagedListDlg::SListKind CWishGiftListDlg::kKind = {
    "angel\\WishGiftList.xml", {"WishGiftListClose", nullptr}, "WishGiftListPre", "WishGiftListNext", "WishGiftListL",
    "WishGiftListR", "WishGiftReportList", "WishGiftNum%d", 10, 3, wishpool::kMsgGiftListPage};

namespace wishlistdlg {

Ctl2D::CCtl3StateButton* PageButton(const CPagedListDlg::SListKind& kind, int i)
{
    char name[32];
    std::snprintf(name, sizeof name, kind.pageButton, i);
    return dynamic_cast<Ctl2D::CCtl3StateButton*>(FindDlgCtl(name));
}

} // namespace wishlistdlg

// Only a reference to `kind` is kept, so it has to outlive the dialog; both kKind objects are
// static.
CPagedListDlg::CPagedListDlg(const SListKind& kind) : m_kind(kind) {}

CPagedListDlg::~CPagedListDlg()
{
    ReleaseDialogLayer();
}

void CPagedListDlg::Create()
{
    LoadDialogLayout(m_kind.layout);
    // Each bound button replaces m_pDefaultCtl, so the last one named is kept: "WishListX" for the
    // wishes, "WishGiftListClose" for the prizes.
    for (const char* close : m_kind.closeButtons)
        if (close)
            m_pDefaultCtl = BindClick(close, MakeDelegate(static_cast<CDlgBase*>(this), &CDlgBase::OnBtnClose));
    BindClick(m_kind.previous, MakeDelegate(this, &CPagedListDlg::OnPrevious));
    BindClick(m_kind.next, MakeDelegate(this, &CPagedListDlg::OnNext));
    BindClick(m_kind.first, MakeDelegate(this, &CPagedListDlg::OnFirst));
    BindClick(m_kind.last, MakeDelegate(this, &CPagedListDlg::OnLast));
    for (int i = 0; i < kPageButtons; ++i) {
        if (Ctl2D::CCtl3StateButton* button = wishlistdlg::PageButton(m_kind, i)) {
            button->AddHandler(Ctl2D::kOnClick, MakeDelegate(this, &CPagedListDlg::OnPageButton));
            button->SetShadowMode(2);
        }
    }
    // SetCell writes only into rows that exist, so the list is filled up with empty rows first.
    if (auto* list = dynamic_cast<Ctl2D::CCtlReportList*>(FindDlgCtl(m_kind.list)))
        while (list->GetRowCount() < m_kind.rowsPerPage)
            list->InsertItem("", 0);
    m_cache.clear();
    m_selected = m_firstPage = 0;
    m_firstRow = 0;
    m_total = 0;
    // No total is known yet; with 0 pages, grey would mark every button but the selected one.
    WriteLabels(false);
    RequestPage(0, true);
}

void CPagedListDlg::OnNetMsg(CMsg* msg)
{
    if (!msg || msg->GetID() != m_kind.answerId)
        return;
    wishpool::SListPage page;
    const bool read = m_kind.answerId == wishpool::kMsgWishListPage ? wishpool::ReadWishListPage(*msg, page)
                                                                     : wishpool::ReadGiftListPage(*msg, page);
    if (!read)
        return;
    m_total = page.total;
    // Rows are keyed by their place in the whole list: at 7 rows a page, page 2 has the keys 14 to
    // 20.
    const int64_t base = int64_t(GetCurrentPage()) * m_kind.rowsPerPage;
    // Rows past the page's own are neither shown nor kept.
    for (int row = 0; row < m_kind.rowsPerPage; ++row) {
        // A short answer is padded with blank rows, which clears old text from the screen.
        const std::array<std::string, 3> texts = size_t(row) < page.rows.size() ? page.rows[size_t(row)]
                                                                                : std::array<std::string, 3>{};
        m_cache[base + row] = texts;
        ShowRow(row, texts);
    }
}

void CPagedListDlg::SetCell(int row, int column, const std::string& text)
{
    if (auto* list = dynamic_cast<Ctl2D::CCtlReportList*>(FindDlgCtl(m_kind.list)))
        if (row < list->GetRowCount())
            list->SetItemText(row, column, text.c_str());
}

int CPagedListDlg::PageCount() const
{
    // Rounds up, so 15 rows at 7 a page give 21 / 7 = 3 pages. A negative total counts as 0, and
    // the 64-bit sum cannot overflow near the largest total.
    const int64_t total = m_total > 0 ? m_total : 0;
    return int((total + m_kind.rowsPerPage - 1) / m_kind.rowsPerPage);
}

void CPagedListDlg::ShowCurrentPage()
{
    const int page = GetCurrentPage();
    m_firstRow = int64_t(page) * m_kind.rowsPerPage;
    // OnNetMsg stores the rows of a page together, so the first row answers for the whole page. On
    // a miss the earlier rows stay visible until the answer arrives.
    if (!m_cache.count(m_firstRow)) {
        RequestPage(page, false);
        return;
    }
    for (int row = 0; row < m_kind.rowsPerPage; ++row) {
        const auto it = m_cache.find(m_firstRow + row);
        ShowRow(row, it != m_cache.end() ? it->second : std::array<std::string, 3>{});
    }
}

void CPagedListDlg::WriteLabels(bool greyPastEnd)
{
    const int pages = PageCount();
    for (int i = 0; i < kPageButtons; ++i) {
        Ctl2D::CCtl3StateButton* button = wishlistdlg::PageButton(m_kind, i);
        if (!button)
            continue;
        button->SetText(std::to_string(m_firstPage + i + 1));
        // With 13 pages and m_firstPage 10 the labels read 11 to 15, and 14 and 15 are grey. The
        // selected colour is applied afterwards and wins over grey.
        uint32_t colour = greyPastEnd && m_firstPage + i > pages - 1 ? kPastEndColour : kNormalColour;
        if (i == m_selected)
            colour = kSelectedColour;
        button->SetTextColor(colour);
        button->SetCheck(i == m_selected);
    }
}

void CPagedListDlg::Select(int button)
{
    // The old button is reset before the new one is marked; in the reverse order, choosing the
    // selected button again would leave it unmarked.
    if (Ctl2D::CCtl3StateButton* old = wishlistdlg::PageButton(m_kind, m_selected)) {
        old->SetCheck(false);
        old->SetTextColor(kNormalColour);
    }
    m_selected = button;
    if (Ctl2D::CCtl3StateButton* chosen = wishlistdlg::PageButton(m_kind, m_selected)) {
        chosen->SetCheck(true);
        chosen->SetTextColor(kSelectedColour);
    }
}

void CPagedListDlg::OnPageButton(int, Ctl2D::ICtlInput* sender, int)
{
    // One handler serves the five buttons; the sender's number tells them apart, and a value
    // outside 0 to 4 is ignored.
    const int i = TrailingNumber(sender);
    if (i < 0 || i >= kPageButtons)
        return;
    // A page is accepted when its first row exists: with 15 rows at 7 a page, page 2 starts at row
    // 14 and is taken, page 3 would start at 21 and is not.
    if (int64_t(m_firstPage + i) * m_kind.rowsPerPage < m_total)
        Select(i);
    else
        Select(m_selected); // the click does not move the selection
    // Runs after a refused click too, so a current page that is not cached yet is requested again.
    ShowCurrentPage();
}

void CPagedListDlg::OnFirst(int, Ctl2D::ICtlInput*, int)
{
    if (GetCurrentPage() == 0)
        return;
    m_firstPage = 0;
    m_selected = 0;
    WriteLabels(false);
    ShowCurrentPage();
}

void CPagedListDlg::OnPrevious(int, Ctl2D::ICtlInput*, int)
{
    if (GetCurrentPage() == 0)
        return;
    // Moves the window back by five but not below 0, and the selected button keeps its place:
    // window 3 with button 4 goes from page 7 to page 4.
    m_firstPage = m_firstPage >= kPageButtons ? m_firstPage - kPageButtons : 0;
    WriteLabels(false);
    ShowCurrentPage();
}

void CPagedListDlg::OnNext(int, Ctl2D::ICtlInput*, int)
{
    const int pages = PageCount();
    // Fewer than five pages need no moving, and the return keeps pages - kPageButtons from going
    // negative.
    if (pages <= 4)
        return;
    // With 13 pages and button 0 selected, the window goes from 0 to 5 and then to 10. The next
    // step would pass the end, so the window falls back to 8 with button 4, which is the last
    // page, 12.
    if (GetCurrentPage() + kPageButtons < pages - 1) {
        m_firstPage += kPageButtons;
    } else {
        m_firstPage = pages - kPageButtons;
        m_selected = kPageButtons - 1;
    }
    WriteLabels(true);
    ShowCurrentPage();
}

void CPagedListDlg::OnLast(int, Ctl2D::ICtlInput*, int)
{
    const int pages = PageCount();
    if (pages <= 4)
        return;
    // Only the window moves, to the last five pages; the selected button keeps its place in it.
    m_firstPage = pages - kPageButtons;
    WriteLabels(true);
    ShowCurrentPage();
}

void CWishListDlg::Create()
{
    // The base call comes first because it loads the layout in which the two backgrounds are
    // looked up.
    CPagedListDlg::Create();
    const bool dark = wishpool::ListSelector(CDlgNav::Get()) == 1;
    ShowCtl(FindDlgCtl("WishListBbg"), dark);
    ShowCtl(FindDlgCtl("WishListWbg"), !dark);
}

void CWishListDlg::RequestPage(int32_t page, bool opening)
{
    // The angel is read from CDlgNav again for each request, so it must not change while this list
    // is open, or the cache would mix both angels' wishes.
    StateNetSend(wishpool::WishListRequest(wishpool::ListSelector(CDlgNav::Get()), page, opening), 0);
}

void CWishListDlg::ShowRow(int row, const std::array<std::string, 3>& texts)
{
    // The third text stays with the row.
    SetCell(row, 0, texts[0]);
    SetCell(row, 1, texts[1]);
}

void CWishGiftListDlg::RequestPage(int32_t page, bool opening)
{
    StateNetSend(wishpool::GiftListRequest(page, opening), 0);
}

void CWishGiftListDlg::ShowRow(int row, const std::array<std::string, 3>& texts)
{
    // All three cells are written even for a blank row, so nothing of the previous page remains.
    for (int column = 0; column < 3; ++column)
        SetCell(row, column, texts[size_t(column)]);
}
