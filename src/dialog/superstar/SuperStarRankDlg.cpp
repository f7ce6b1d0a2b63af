/*
 * Asks the server for one of two ranking lists, stores the answers in CSuperStarData and draws the
 * current page from there. A tab, refresh or the forward button sends a request with the page
 * number; the answer reaches OnNetMsg, and OnRankAck stores its total, own entry and page entries
 * before UpdatePageButtons and FillRankList redraw. Stepping back skips the server and redraws
 * from the store. m_mode and m_page tie these steps together: they choose the request, the stored
 * list and the rows, so they must be set before a request goes out.
 */
#include "dialog/superstar/SuperStarRankDlg.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlInput.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/Delegate.h"
#include "2DControl/buttons/CtlButton.h"
#include "data/superstar/SuperStarData.h"
#include "dialog/DlgControls.h"
#include "dialog/baby/CoupleDlgUi.h"
#include "net/Msg.h"

using Ctl2D::MakeDelegate;
using R = CSuperStarRankDlg;

namespace rankdlg {

constexpr const char* kRankSource = ".\\dialog\\superstar\\SuperStarRankDlg";
// The shortest entry: an empty name, the rank, the position byte and the figure.
constexpr size_t kRankEntrySize = 2 + 4 + 1 + 4;
const char* const kListTabs[] = {"Btn_RankAll", "Btn_RankMonth", "Btn_RankWeek", "Btn_RankDay", "Btn_RankFriends"};
const char* const kOwnLine[] = {"Lab_RankList_NoName_No", "Lab_RankList_NoName_Name", "Lab_RankList_NoName_Money"};

void RankLog(const char* function, const std::string& text) { coupledlg::Log(kRankSource, function, text); }

std::string RankRowName(const char* format, int r) { return coupledlg::Named(format, r); }

struct SRankEntry {
    std::string name;
    uint32_t rank = 0;
    uint8_t position = 0;
    uint32_t figure = 0;
};

// Reads one entry in wire order: name, rank, position byte, figure. The order must stay as it is,
// since the fields carry no tags. Errors are tested once at the end, so on false `out` may be half
// filled and OnRankAck drops it.
bool ReadRankEntry(CMsg* msg, SRankEntry& out)
{
    msg->ReadString(out.name);
    const size_t keep = GbkCutLength(out.name.c_str(), out.name.size(), R::kMaxName);
    if (keep < out.name.size()) {
        RankLog("CSuperStarRankDlg::OnRankAck", "name of " + std::to_string(out.name.size()) + " bytes cut to " + std::to_string(keep));
        out.name.resize(keep);
    }
    msg->Read(out.rank);
    msg->Read(out.position);
    msg->Read(out.figure);
    return !msg->HasError();
}

} // namespace rankdlg
using namespace rankdlg;

CSuperStarRankDlg::~CSuperStarRankDlg()
{
    if (m_bCreated)
        ReleaseDialogLayer();
}

// The package is switched just for loading the layout and reset straight after. Controls are
// looked up once the layout is loaded, and the page label stays hidden until the first answer
// brings a page count. The mode is set to the level list so that it matches the first request and
// the highlighted tab.
void CSuperStarRankDlg::CreateControls()
{
    SetCurrentPackage("Datas\\UI.bin");
    LoadDialogLayout(kLayout);
    ResetCurrentPackage();
    m_pMainWnd = FindDlgCtl(kMainWindowName);
    m_pageLabel = FindDlgCtl("Lab_RankPage");
    ShowCtl(m_pageLabel, false);
    m_prev = FindDlgCtl("Btn_RankPrePage");
    m_next = FindDlgCtl("Btn_RankNextPage");
    m_levelTitle = FindDlgCtl("Lab_RankLevelTitle");
    for (const char* name : kOwnLine)
        ShowCtl(FindDlgCtl(name), false);
    BindClick("Btn_RankLevel", MakeDelegate(this, &R::OnRankTab));
    BindClick("Btn_RankSell", MakeDelegate(this, &R::OnRankTab));
    BindClick("Btn_RankCancel", MakeDelegate(static_cast<CDlgBase*>(this), &CDlgBase::OnBtnClose));
    BindClick("Btn_RankRef", MakeDelegate(this, &R::OnRefresh));
    BindClick("Btn_RankPrePage", MakeDelegate(this, &R::OnPrevPage));
    BindClick("Btn_RankNextPage", MakeDelegate(this, &R::OnNextPage));
    m_mode = kModeLevel;
    // The list tabs answer clicks but stay hidden: nothing shows them.
    for (const char* name : kListTabs)
        ShowCtl(BindClick(name, MakeDelegate(this, &R::OnRankTab)), false);
    m_page = 0;
    RequestLevelRank();
    Highlight("Btn_RankLevel", true);
}

void CSuperStarRankDlg::Highlight(const char* name, bool on)
{
    if (auto* box = dynamic_cast<Ctl2D::CCtl3StateButton*>(FindDlgCtl(name)))
        box->SetCheck(on);
}

void CSuperStarRankDlg::OnNetMsg(CMsg* msg)
{
    if (!msg)
        return;
    // The ID decides which list an answer is stored in, not the open tab, so an answer that comes
    // after a tab change does not overwrite the other list.
    if (msg->GetID() == kMsgLevelRankAck)
        OnRankAck(msg, kModeLevel);
    else if (msg->GetID() == kMsgSalesRankAck)
        OnRankAck(msg, kModeSales);
}

// Tells the tabs apart by control name. Both marks are cleared first so that at most one ends up
// set; a new tab starts at page 0, because the old page number belongs to the other list. A sender
// with another name changes neither the mode nor the page and sends nothing.
void CSuperStarRankDlg::OnRankTab(int, Ctl2D::ICtlInput* sender, int)
{
    Ctl2D::CCtlBase* clicked = sender ? sender->GetCtl() : nullptr;
    const std::string name = clicked ? clicked->m_name : std::string();
    Highlight("Btn_RankLevel", false);
    Highlight("Btn_RankSell", false);
    if (name == "Btn_RankLevel") {
        Highlight("Btn_RankLevel", true);
        m_mode = kModeLevel;
        m_page = 0;
        RequestLevelRank();
    } else if (name == "Btn_RankSell") {
        Highlight("Btn_RankSell", true);
        m_mode = kModeSales;
        m_page = 0;
        RequestSalesRank();
    }
}

void CSuperStarRankDlg::OnRefresh(int, Ctl2D::ICtlInput*, int)
{
    m_page = 0;
    Request();
}

void CSuperStarRankDlg::Request()
{
    if (m_mode == kModeSales)
        RequestSalesRank();
    else
        RequestLevelRank();
}

void CSuperStarRankDlg::RequestLevelRank()
{
    CMsg msg;
    msg.ID(kMsgLevelRank);
    msg.Write(uint32_t(m_page));
    coupledlg::Send(msg, 0);
}

void CSuperStarRankDlg::RequestSalesRank()
{
    CMsg msg;
    msg.ID(kMsgSalesRank);
    msg.Write(uint32_t(m_page));
    coupledlg::Send(msg, 0);
}

// Body: result, total, own entry, then the entries of one page. A result other than 0, a read
// error or a missing store leaves the old list and rows untouched. The total and own entry are
// stored only after both have been read.
void CSuperStarRankDlg::OnRankAck(CMsg* msg, int mode)
{
    CSuperStarData* data = CSuperStarData::Get();
    int32_t result = -1;
    msg->Read(result);
    if (msg->HasError() || result != 0 || !data)
        return;
    uint32_t total = 0;
    msg->Read(total);
    SRankEntry own;
    if (msg->HasError() || !ReadRankEntry(msg, own)) {
        RankLog("CSuperStarRankDlg::OnRankAck", "a body without its total and own entry");
        return;
    }
    // The cap keeps a total above 2147483647 from turning negative in the signed type the store is
    // given.
    const int32_t shownTotal = int32_t(std::min<uint32_t>(total, 0x7FFFFFFF));
    if (mode == kModeSales) {
        data->SetRankTotal1(shownTotal);
        data->SetOwnRank1(own.position, std::to_string(own.rank), own.name, std::to_string(own.figure));
    } else {
        data->SetRankTotal2(shownTotal);
        data->SetOwnRank2(own.position, std::to_string(own.rank), own.name, std::to_string(own.figure));
    }
    // Ten entries a page; the last page holds what is left of the total (ten when the total is
    // a multiple of ten).
    const int64_t left = int64_t(shownTotal) - int64_t(m_page) * kRows;
    // With a total of 23, page 2 has 23 - 20 = 3 entries left; page 0 has 23 left, clamped to 10.
    // Beyond the end the difference is negative and the count becomes 0. The count is then held to
    // what the remaining bytes can contain: 25 bytes at 11 or more an entry give 2.
    int64_t count = std::clamp<int64_t>(left, 0, kRows);
    const size_t fits = msg->GetRemaining() / kRankEntrySize;
    if (count > int64_t(fits)) {
        RankLog("CSuperStarRankDlg::OnRankAck", "count " + std::to_string(count) + " past the body: " + std::to_string(fits) + " read");
        count = int64_t(fits);
    }
    for (int64_t i = 0; i < count; ++i) {
        SRankEntry entry;
        if (!ReadRankEntry(msg, entry)) {
            RankLog("CSuperStarRankDlg::OnRankAck", "entry " + std::to_string(i) + " past the body");
            break;
        }
        if (mode == kModeSales)
            data->SetRankEntry1(entry.position, int32_t(entry.rank), entry.name, std::to_string(entry.figure));
        else
            data->SetRankEntry2(entry.position, int32_t(entry.rank), entry.name, std::to_string(entry.figure));
    }
    UpdatePageButtons();
    FillRankList();
}

void CSuperStarRankDlg::UpdatePageButtons()
{
    CSuperStarData* data = CSuperStarData::Get();
    m_pageCount = !data ? 0 : m_mode == kModeSales ? data->GetRankPages1() : data->GetRankPages2();
    ShowPageLabel();
    EnableCtl(m_prev, false);
    EnableCtl(m_next, false);
    if (m_page + 1 < m_pageCount)
        EnableCtl(m_next, true);
    if (m_page > 0)
        EnableCtl(m_prev, true);
}

void CSuperStarRankDlg::ShowPageLabel()
{
    char text[32];
    std::snprintf(text, sizeof text, "%d/%d", m_page + 1, m_pageCount);
    coupledlg::SetText(m_pageLabel, text);
    ShowCtl(m_pageLabel, true);
}

// Going back needs no request, as the earlier page's entries were stored when it was shown. After
// a step back a later page exists, so the forward button is enabled.
void CSuperStarRankDlg::OnPrevPage(int, Ctl2D::ICtlInput*, int)
{
    if (m_page > 0) {
        --m_page;
        EnableCtl(m_next, true);
    }
    if (m_page == 0)
        EnableCtl(m_prev, false);
    ShowPageLabel();
    FillRankList();
}

void CSuperStarRankDlg::OnNextPage(int, Ctl2D::ICtlInput*, int)
{
    if (m_page < m_pageCount) {
        ++m_page;
        EnableCtl(m_prev, true);
    }
    if (m_page == m_pageCount)
        EnableCtl(m_next, false);
    ShowPageLabel();
    Request();
}

// Hides the three medal controls and the ten rows, so that a page with fewer entries shows nothing
// left from the one before.
void CSuperStarRankDlg::ClearRankRows()
{
    for (int i = 0; i < 3; ++i)
        ShowCtl(FindDlgCtl(RankRowName("Lab_RankNo%d", i).c_str()), false);
    for (int r = 0; r < kRows; ++r)
        for (const char* format : {"Lab_RankList_No_%d", "Lab_RankList_Name_%d", "Lab_RankList_Money_%d"}) {
            Ctl2D::CCtlBase* label = FindDlgCtl(RankRowName(format, r).c_str());
            coupledlg::SetText(label, "");
            ShowCtl(label, false);
        }
}

void CSuperStarRankDlg::FillRankList()
{
    CSuperStarData* data = CSuperStarData::Get();
    ClearRankRows();
    if (!data)
        return;
    const int32_t total = m_mode == kModeSales ? data->GetRankTotal1() : data->GetRankTotal2();
    ShowCtl(m_levelTitle, m_mode != kModeSales);
    const int64_t first = int64_t(m_page) * kRows;
    // Page 2 of a total of 23 covers positions 20 to 22 and fills rows 0 to 2.
    const int64_t end = std::min<int64_t>(first + kRows, total);
    int r = 0;
    for (int64_t p = first; p < end; ++p, ++r) {
        StarRankEntry entry;
        // r advances on this path too: a position the store cannot give leaves its row blank, and
        // later entries keep their own rows.
        if (!data->GetRankEntry(m_mode, int32_t(p), entry))
            continue;
        Ctl2D::CCtlBase* number = FindDlgCtl(RankRowName("Lab_RankList_No_%d", r).c_str());
        coupledlg::SetText(number, entry.rank);
        ShowCtl(number, true);
        const int medal = entry.rank == "1" ? 0 : entry.rank == "2" ? 1 : entry.rank == "3" ? 2 : -1;
        if (medal >= 0) {
            ShowCtl(FindDlgCtl(RankRowName("Lab_RankNo%d", medal).c_str()), true);
            ShowCtl(FindDlgCtl(RankRowName("Lab_RankList_No_%d", medal).c_str()), false);
        }
        Ctl2D::CCtlBase* name = FindDlgCtl(RankRowName("Lab_RankList_Name_%d", r).c_str());
        coupledlg::SetText(name, entry.name);
        if (auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(name))
            label->SetFontHeight(15);
        ShowCtl(name, true);
        Ctl2D::CCtlBase* money = FindDlgCtl(RankRowName("Lab_RankList_Money_%d", r).c_str());
        coupledlg::SetText(money, m_mode == kModeSales ? "$ " + entry.figure : entry.figure + " 级");
        ShowCtl(money, true);
    }
    // The own line is written before it is shown, and hidden again on a redraw when the player is
    // inside the list.
    const bool outside = data->IsOwnRankOutsideList(m_mode);
    if (outside) {
        StarRankEntry own;
        data->GetOwnRank(m_mode, own);
        coupledlg::SetText(FindDlgCtl(kOwnLine[0]), own.rank);
        coupledlg::SetText(FindDlgCtl(kOwnLine[1]), own.name);
        coupledlg::SetText(FindDlgCtl(kOwnLine[2]), own.figure);
    }
    for (const char* name : kOwnLine)
        ShowCtl(FindDlgCtl(name), outside);
}
