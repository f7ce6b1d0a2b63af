// The check-in dialog's creation, its member list (7554), the split into signed and not signed,
// the list page, the summary and the tabs.
#include "dialog/family/CheckInDlg.h"

#include <cstdio>
#include <string>

#include "2DControl/Delegate.h"
#include "2DControl/bars/ScrollBars.h"
#include "2DControl/buttons/CtlButton.h"
#include "2DControl/effects/EftBase.h"
#include "2DControl/labels/CtlNumLabel.h"
#include "2DControl/lists/CtlReportList.h"
#include "data/DataNet.h"
#include "data/player/FamilyData.h"
#include "data/player/PlayerInfo.h"
#include "dialog/DlgControls.h"
#include "dialog/family/FamilyDlgSupport.h"
#include "dialog/family/FamilyTimeText.h"
#include "net/Msg.h"
#include "state/family/FamilyCenterPages.h"
#include "ui/QelUIMgr.h"

using Ctl2D::MakeDelegate;

namespace {
// Levels 191 to 195 are drawn as emblem pictures; those above are star levels, except 65535, which
// is printed as it is.
constexpr int32_t kEmblemFirst = 191;
constexpr int32_t kEmblemLast = 195;
constexpr int32_t kPlainLevel = 65535;

// Pads to at least two digits: 7 gives "07", 12 gives "12" and 120 stays "120".
std::string TwoDigits(size_t n)
{
    char text[16];
    std::snprintf(text, sizeof text, n < 10 ? "0%d" : "%d", int(n));
    return text;
}

// 196 is the first star level; 65535 also lies above the emblems and has to be excluded by name.
bool IsStar(int32_t level)
{
    return level > kEmblemLast && level != kPlainLevel;
}
} // namespace

CCheckInDlg::~CCheckInDlg()
{
    // The end handlers point at this dialog, so they are taken off while it still exists.
    BindSealEnds(false);
    ReleaseDialogLayer();
}

// Adds or removes the handlers run when the seal's coming and going effects end. m_sealEndsBound
// makes a repeated call with the same value do nothing, so a second accepted sign-in does not add
// them again.
void CCheckInDlg::BindSealEnds(bool bind)
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    // Without a UI manager the flag stays as it was, so a later call can still bind.
    if (!ui || bind == m_sealEndsBound)
        return;
    m_sealEndsBound = bind;
    Ctl2D::CEftBase* come = ui->FindEffect("TransFormSealMovingCome");
    Ctl2D::CEftBase* go = ui->FindEffect("TransFormSealMovingGo");
    if (bind) {
        if (come)
            come->EndList().Add(MakeDelegate(this, &CCheckInDlg::OnSealArrived));
        if (go)
            go->EndList().Add(MakeDelegate(this, &CCheckInDlg::OnSealLeft));
    } else if (!IsScreenReplaced()) {
        // The effects are found by name a second time. Once the screen has been replaced the names
        // need not lead to the effects bound earlier, so no removal is tried then.
        if (come)
            come->EndList().Remove(MakeDelegate(this, &CCheckInDlg::OnSealArrived));
        if (go)
            go->EndList().Remove(MakeDelegate(this, &CCheckInDlg::OnSealLeft));
    }
}

// Prepares the controls in their empty state and asks for the member list last; the rows, the date
// and the percentage appear only when OnMemberList has the final part.
void CCheckInDlg::Create()
{
    m_bClosed = 0;
    LoadDialogLayout(kLayout);
    auto* base = static_cast<CDlgBase*>(this);
    for (const char* name : {"BnLeaveCheckInDlg", "BnCloseCheckInDlg", "BnSignIn"}) {
        Ctl2D::CCtlBase* button = std::string(name) == "BnSignIn"
                                      ? BindClick(name, MakeDelegate(this, &CCheckInDlg::OnSignInClick))
                                      : BindClick(name, MakeDelegate(base, &CDlgBase::OnBtnClose));
        if (auto* b = dynamic_cast<Ctl2D::CCtlButton*>(button))
            b->m_clickSoundOn = 1;
    }
    // The ticks must agree with m_tab, which starts at 1, the signed members.
    familydlg::Tick(BindClick("CBSignedIn", MakeDelegate(this, &CCheckInDlg::OnSignedTab)), true);
    familydlg::Tick(BindClick("CBToSignIn", MakeDelegate(this, &CCheckInDlg::OnUnsignedTab)), false);
    for (const char* name : {"LabelCurDate", "LabelPoplarity", "LabelScale"})
        familydlg::SetShadow(FindDlgCtl(name), kLabelShadow, 2);
    ShowCtl(FindDlgCtl("allSigned"), false);
    if (auto* number = dynamic_cast<Ctl2D::CCtlNumLabel*>(FindDlgCtl("NumLabelScale")))
        number->SetNumber(0);
    m_list = dynamic_cast<Ctl2D::CCtlReportList*>(FindDlgCtl("FamMemberList"));
    if (m_list) {
        m_list->SetMultiSelect(false);
        m_list->SetHoverSelect(false);
        m_list->SetEnable(false);
    }
    m_scroll = dynamic_cast<Ctl2D::CCtlScrollBar*>(FindDlgCtl("scoll_inCheckInDlg"));
    if (m_scroll) {
        // One step of the bar is one page, not one row: FillMemberList multiplies the position by
        // kRowsPerPage. The range stays 0 to 0 until a list has come.
        m_scroll->SetStep(1);
        m_scroll->SetRange(0, 0);
        m_scroll->SetPos(0);
        m_scroll->MarkChanged();
        m_scroll->SetPageSize(kRowsPerPage);
        m_scroll->EnableWheel(true);
        m_scroll->m_scrollHandlers.Add(MakeDelegate(this, &CCheckInDlg::OnScroll));
    }
    for (const char* name : {"LabelSeal4CheckIn", "LabelEffect_CI", "LabelMarkingOfSeal", "LabelSeals"})
        ShowCtl(FindDlgCtl(name), false);
    if (Ctl2D::CCtlBase* glow = FindDlgCtl("LabelEffect_CI")) {
        // The glow adds its light to what is below.
        glow->m_blendSrc = 4;
        glow->m_blendDst = 1;
    }
    SendMemberRequest();
}

// Asks for the list of the own family, or of family -1 without an own record. The wait notice
// stays up until OnMemberList has read the last part. An accepted sign-in uses this too, to
// refresh the lists.
void CCheckInDlg::SendMemberRequest()
{
    const CPlayerInfo* own = familydlg::Own();
    familydlg::Send(CMsg(kMsgMembers).Write(int32_t(own ? own->m_familyId : -1)));
    familydlg::ShowWait();
}

void CCheckInDlg::OnNetMsg(CMsg* msg)
{
    if (!msg)
        return;
    msg->Clear();
    switch (msg->GetID()) {
    case 7546: OnFamilyInfo(*msg); break;
    case 7554: OnMemberList(*msg); break;
    case 7556: OnSignInAnswer(*msg); break;
    default: break;
    }
}

void CCheckInDlg::OnFamilyInfo(CMsg& msg)
{
    familydlg::KeepOwnFamilyDetails(msg);
}

// Reads one part of a list that may come in several. The first part starts with the marker 255,
// then the date, the total and its record count; a later part starts with the count itself. Parts
// of 50, 50 and 20 records are thus gathered into 120 before anything is split or drawn.
void CCheckInDlg::OnMemberList(CMsg& msg)
{
    int32_t n = 0;
    msg.Read(n);
    if (n == kListMarker) {
        familydlg::ReadField(msg, m_todayText, kSource, "OnMemberList");
        m_today = familydlg::TimeToValue(m_todayText, false);
        // The total is read only to reach the count behind it; the summary counts the records held
        // instead.
        int32_t total = 0;
        msg.Read(total);
        m_allMembers.clear();
        m_listOpen = true;
        msg.Read(n);
    } else if (!m_listOpen) {
        DataLogWarning(kSource, "OnMemberList", "a part of the member list without its first part: appended to the list held");
    }
    if (n < 0) {
        DataLogWarning(kSource, "OnMemberList", "a negative record count (" + std::to_string(n) + ") is read as none");
        n = 0;
    }
    // Not 0 when another part follows.
    uint8_t more = 0;
    msg.Read(more);
    int32_t read = 0;
    for (; read < n && !msg.HasError(); ++read) {
        CSignInRecord record;
        familydlg::ReadField(msg, record.m_name, kSource, "OnMemberList");
        msg.Read(record.m_level);
        familydlg::ReadField(msg, record.m_signTime, kSource, "OnMemberList");
        // The error shows only after the reads, so a half-read record is dropped here and the
        // whole ones before it are kept.
        if (msg.HasError())
            break;
        record.m_signValue = familydlg::TimeToValue(record.m_signTime, true);
        m_allMembers.push_back(record);
    }
    if (read < n)
        familydlg::LogCut(kSource, "OnMemberList", n, size_t(read));
    // The split and the display wait for the last part; until then the old page stays on the
    // screen.
    if (more)
        return;
    m_listOpen = false;
    SplitMembers();
    m_tab = 1;
    FillMemberList(1);
    UpdateSummary();
    familydlg::CloseNotice();
}

// Sorts the gathered records by sign time against today's value: an earlier one counts as not
// signed, an equal or later one as signed. It needs m_today from the list's first part. When the
// own name is among the signed, the sign-in button gives way to the seal's print.
void CCheckInDlg::SplitMembers()
{
    m_signedMembers.clear();
    m_unsignedMembers.clear();
    const CPlayerInfo* own = familydlg::Own();
    for (const CSignInRecord& record : m_allMembers) {
        if (record.m_signValue < m_today) {
            m_unsignedMembers.push_back(record);
            continue;
        }
        m_signedMembers.push_back(record);
        if (own && std::string(record.m_name) == own->m_name) {
            ShowCtl(FindDlgCtl("BnSignIn"), false);
            ShowCtl(FindDlgCtl("LabelMarkingOfSeal"), true);
        }
    }
}

// Shows one page of the signed (1) or unsigned (0) members; another tab value only empties the
// list. The page comes from the scroll bar, so callers that want the first page move the bar
// beforehand.
void CCheckInDlg::FillMemberList(int32_t tab)
{
    if (m_list) {
        m_list->DeleteAllItems();
        m_list->UpdateScrollRange();
    }
    const std::vector<CSignInRecord>* members = nullptr;
    if (tab == 1)
        members = &m_signedMembers;
    else if (tab == 0)
        members = &m_unsignedMembers;
    else
        return;
    familydlg::Tick(FindDlgCtl("CBSignedIn"), tab == 1);
    familydlg::Tick(FindDlgCtl("CBToSignIn"), tab == 0);
    // Position 2 starts at index 10, so the page holds members 11 to 15.
    const int64_t first = int64_t(m_scroll ? m_scroll->GetPos() : 0) * kRowsPerPage;
    for (int i = 0; i < kRowsPerPage && m_list; ++i) {
        const int64_t index = first + i;
        if (index < 0 || index >= int64_t(members->size()))
            break;
        const CSignInRecord& record = (*members)[size_t(index)];
        const int32_t row = m_list->InsertItemWithColors(m_list->GetRowCount(), "");
        if (row < 0)
            break;
        // Numbered through the whole list, not from the top of the page.
        familycenter::SetCell(m_list, row, 0, std::to_string(index + 1));
        FillMemberRow(record.m_level, row, 1);
        familycenter::SetCell(m_list, row, 2, record.m_name, IsStar(record.m_level) ? kStarNameColour : 0);
        familycenter::SetCell(m_list, row, 3, familydlg::FormatTime(record.m_signTime, true));
    }
    const size_t count = members->size();
    // The last page's position, counted from 0: 10 members give 1, 11 give 2. The test of count
    // keeps an empty list at 0; without it the range would end at -1.
    const int32_t last = int32_t(count && count % kRowsPerPage == 0 ? count / kRowsPerPage - 1 : count / kRowsPerPage);
    if (m_scroll)
        m_scroll->SetRange(0, last);
}

void CCheckInDlg::FillMemberRow(int32_t level, int32_t row, int32_t column)
{
    // The empty picture is set first, so the text cases below have no emblem behind them.
    familycenter::SetCellPicture(m_list, row, column, "CheckInDlg\\empty.an", "CheckInDlg\\empty.an");
    if (level == -1) {
        familycenter::SetCell(m_list, row, column, "???");
        return;
    }
    if (level >= kEmblemFirst && level <= kEmblemLast) {
        char name[48];
        std::snprintf(name, sizeof name, "levelEmblem\\level_pic%d.an", int(level));
        familycenter::SetCellPicture(m_list, row, column, name, "CheckInDlg\\empty.an");
        return;
    }
    familycenter::SetCell(m_list, row, column, IsStar(level) ? "S" + std::to_string(level - kEmblemLast) : std::to_string(level));
}

void CCheckInDlg::UpdateSummary()
{
    const size_t s = m_signedMembers.size(), t = m_allMembers.size();
    familydlg::SetLabel(FindDlgCtl("LabelScale"), TwoDigits(s) + "/" + TwoDigits(t));
    // No members: nobody is missing, and nobody has signed either; 0 % is shown.
    const uint32_t p = t ? uint32_t(s * 100 / t) : 0;
    Ctl2D::CCtlBase* number = FindDlgCtl("NumLabelScale");
    if (auto* digits = dynamic_cast<Ctl2D::CCtlNumLabel*>(number))
        digits->SetNumber(p);
    // At 100 the number and its percent sign are replaced by the "allSigned" control.
    if (p == 100) {
        ShowCtl(number, false);
        ShowCtl(FindDlgCtl("percentSn"), false);
        ShowCtl(FindDlgCtl("allSigned"), true);
    }
    familydlg::SetLabel(FindDlgCtl("LabelCurDate"), familydlg::FormatTime(m_todayText, false));
    const CFamilyData* family = CFamilyData::Get();
    familydlg::SetLabel(FindDlgCtl("LabelPoplarity"), std::to_string(family ? family->m_myFamily.m_popularity : 0));
}

// Moves the bar to the position nearest 0 that its range allows: 0 for a range of 0 to 3, the
// minimum when that is above 0, the maximum when that is below 0.
void CCheckInDlg::ToFirstPage()
{
    if (!m_scroll)
        return;
    int32_t position = m_scroll->GetMin() < 0 ? 0 : m_scroll->GetMin();
    if (m_scroll->GetMax() < 0)
        position = m_scroll->GetMax();
    m_scroll->SetPos(position);
    m_scroll->MarkChanged();
}

void CCheckInDlg::OnSignedTab(int, Ctl2D::ICtlInput*, int)
{
    familydlg::Tick(FindDlgCtl("CBSignedIn"), true);
    familydlg::Tick(FindDlgCtl("CBToSignIn"), false);
    // The tab is set before the bar moves, and the bar moves before the fill, because the fill
    // reads its page from the bar.
    m_tab = 1;
    ToFirstPage();
    FillMemberList(m_tab);
    UpdateSummary();
}

void CCheckInDlg::OnUnsignedTab(int, Ctl2D::ICtlInput*, int)
{
    familydlg::Tick(FindDlgCtl("CBSignedIn"), false);
    familydlg::Tick(FindDlgCtl("CBToSignIn"), true);
    m_tab = 0;
    ToFirstPage();
    FillMemberList(m_tab);
    UpdateSummary();
}

// The bar's new position is not taken from the arguments; FillMemberList asks m_scroll for it.
void CCheckInDlg::OnScroll(Ctl2D::CCtlScrollBar*, int32_t)
{
    FillMemberList(m_tab);
    UpdateSummary();
}
