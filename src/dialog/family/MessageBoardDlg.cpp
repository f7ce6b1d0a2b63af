// The message board's creation, its list answer, the page strip and the rows.
#include "dialog/family/MessageBoardDlg.h"

#include <cstdio>

#include "2DControl/CtlEdit.h"
#include "2DControl/Delegate.h"
#include "2DControl/lists/CtlReportList.h"
#include "data/player/PlayerInfo.h"
#include "dialog/DlgControls.h"
#include "dialog/family/FamilyDlgSupport.h"
#include "net/Msg.h"
#include "state/family/FamilyCenterPages.h"

using Ctl2D::MakeDelegate;

namespace {
// Gives MakeDelegate a base pointer, so that the object's type matches the class that declares
// OnBtnClose.
CDlgBase* Base(CMessageBoardDlg* dlg)
{
    return dlg;
}
} // namespace

CMessageBoardDlg::~CMessageBoardDlg()
{
    ReleaseDialogLayer();
}

Ctl2D::CCtlBase* CMessageBoardDlg::StripLabel(int index) const
{
    char name[24];
    std::snprintf(name, sizeof name, "PGRankNum%d", index);
    return FindDlgCtl(name);
}

Ctl2D::CCtlEdit* CMessageBoardDlg::Edit(const char* name) const
{
    return dynamic_cast<Ctl2D::CCtlEdit*>(FindDlgCtl(name));
}

void CMessageBoardDlg::Create()
{
    m_bClosed = 0;
    LoadDialogLayout(kLayout);
    BindClick("GetBack", MakeDelegate(Base(this), &CDlgBase::OnBtnClose));
    BindClick("closeMB", MakeDelegate(Base(this), &CDlgBase::OnBtnClose));
    BindClick("BnPrimeInMesBdDlg", MakeDelegate(this, &CMessageBoardDlg::OnBtnPrevPages));
    BindClick("BnNextInMesBdDlg", MakeDelegate(this, &CMessageBoardDlg::OnBtnNextPages));
    BindClick("SearchMotif", MakeDelegate(this, &CMessageBoardDlg::OnBtnSearchMotif));
    // Pin and delete start disabled and unpin starts hidden, because no post is selected yet.
    // OnPostSelected changes this and ResetPostButtons brings it back.
    EnableCtl(BindClick("putter", MakeDelegate(this, &CMessageBoardDlg::OnBtnPin)), false);
    ShowCtl(BindClick("CancelPutter", MakeDelegate(this, &CMessageBoardDlg::OnBtnUnpin)), false);
    EnableCtl(BindClick("DelFamMes", MakeDelegate(this, &CMessageBoardDlg::OnBtnDelete)), false);
    BindClick("UpdataFamMes", MakeDelegate(this, &CMessageBoardDlg::OnBtnRefresh));
    BindClick("issue", MakeDelegate(this, &CMessageBoardDlg::OnBtnIssue));
    BindClick("BnSearch_inSearch", MakeDelegate(this, &CMessageBoardDlg::OnBtnSearch));
    BindClick("BnCancel_inSearch", MakeDelegate(this, &CMessageBoardDlg::OnBtnCancelSearch));
    BindClick("BnIsuue_inIssueDlg", MakeDelegate(this, &CMessageBoardDlg::OnBtnSubmitIssue));
    BindClick("BnCancel_inIssueDlg", MakeDelegate(this, &CMessageBoardDlg::OnBtnCancelIssue));
    BindClick("BnReply_inReplyDlg", MakeDelegate(this, &CMessageBoardDlg::OnBtnReply));
    BindClick("BnCancel_inReplyDlg", MakeDelegate(this, &CMessageBoardDlg::OnBtnCancelReply));
    // The issue, search and reply windows belong to this same layout, so they have to be hidden
    // when the board opens.
    for (const char* window : {"WinIsuue", "WinSearch", "WinReply"})
        ShowCtl(FindDlgCtl(window), false);
    for (const char* edit : {"Edit_FMBdIssue_Content", "Edit_FMBdReply_Content"})
        if (Ctl2D::CCtlEdit* box = Edit(edit))
            box->SetSingleLine(false);
    ShowCtl(FindDlgCtl("LB_FMBdIsuue_Time"), false);
    ShowCtl(FindDlgCtl("LB_FMBdReply_Time"), false);
    m_list = dynamic_cast<Ctl2D::CCtlReportList*>(FindDlgCtl("FamMesList"));
    if (m_list) {
        m_list->SetMultiSelect(false);
        m_list->EnableDoubleClick(true);
        m_list->m_clickHandlers.Add(MakeDelegate(this, &CMessageBoardDlg::OnPostSelected));
        m_list->m_doubleClickHandlers.Add(MakeDelegate(this, &CMessageBoardDlg::OnPostDoubleClick));
    }
    for (int i = 0; i < messageboard::kStripLabels; ++i) {
        Ctl2D::CCtlBase* label = StripLabel(i);
        // All the labels share one handler, which works out the label's index from the sender.
        if (label)
            label->AddHandler(Ctl2D::kOnClick, MakeDelegate(this, &CMessageBoardDlg::OnPageNumberClick));
        familydlg::Press(label, false);
        familydlg::SetShadow(label, kStripShadow, 0);
        familydlg::SetLabel(label, std::to_string(i + 1));
        familydlg::SetLook(label, kStripStartText, 0);
    }
    familydlg::Press(StripLabel(0), true);
    familydlg::SetLook(StripLabel(0), kStripChosen, 2);
    m_stripFirst = 1;
    for (int i = 0; i < messageboard::kRowsPerPage; ++i) {
        char name[24];
        std::snprintf(name, sizeof name, "LBSnPutter_%d", i);
        ShowCtl(FindDlgCtl(name), false);
    }
    m_curPage = 1;
    // The board opens without rows; they are filled in when OnPostListAck has received the last
    // part of the answer.
    RequestList();
    const CPlayerInfo* own = familydlg::Own();
    familydlg::SetLabel(FindDlgCtl("LB_FMBdIsuue_Name"), own ? own->m_name : "");
}

void CMessageBoardDlg::OnNetMsg(CMsg* msg)
{
    if (!msg)
        return;
    msg->Clear();
    switch (msg->GetID()) {
    case 7572: OnPostAck(*msg); break;
    case 7576: OnPinAck(*msg); break;
    case 7578: OnDeleteAck(*msg); break;
    case 7580: OnPostListAck(*msg); break;
    case 7582: OnContentAck(*msg); break;
    default: break;
    }
}

void CMessageBoardDlg::SendRequest(const CMsg& msg)
{
    familydlg::Send(msg);
    familydlg::ShowWait();
}

void CMessageBoardDlg::RequestList()
{
    SendRequest(CMsg(kMsgList));
}

// One list may arrive in several messages. m_listComplete tells a continuation from a new list:
// while it is false the posts are added to those already held, and the first message after a
// completed list clears them. Drawing waits for the message whose "more" byte is zero.
void CMessageBoardDlg::OnPostListAck(CMsg& msg)
{
    if (m_listComplete) {
        m_posts.clear();
        m_listComplete = false;
    }
    const int32_t n = familydlg::ReadCount(msg, kSource, "OnPostListAck");
    uint8_t more = 0;
    msg.Read(more);
    int32_t read = 0;
    for (; read < n && !msg.HasError(); ++read) {
        SBoardPost post;
        msg.Read(post.m_postId).Read(post.m_second);
        familydlg::ReadField(msg, post.m_author, kSource, "OnPostListAck");
        familydlg::ReadField(msg, post.m_title, kSource, "OnPostListAck");
        msg.Read(post.m_pinned);
        familydlg::ReadField(msg, post.m_time, kSource, "OnPostListAck");
        // A post cut off in the middle is dropped, so m_posts gains whole posts only and "read"
        // counts just those.
        if (msg.HasError())
            break;
        m_posts.push_back(post);
    }
    if (read < n)
        familydlg::LogCut(kSource, "OnPostListAck", n, size_t(read));
    // Until the last part arrives the old rows stay on screen and the wait notice stays up.
    if (more)
        return;
    m_listComplete = true;
    m_curPage = 1;
    // FillPostList draws from m_stripFirst, m_curPage and m_shownPosts, so all three must be set
    // before it runs.
    RelabelStrip(1);
    SetShownPosts(m_posts);
    FillPostList();
    ResetPostButtons();
    familydlg::CloseNotice();
}

// Paging, rows and selection work on this ordered copy, while the list passed in stays as it was.
void CMessageBoardDlg::SetShownPosts(const std::vector<SBoardPost>& posts)
{
    m_shownPosts = messageboard::ShownOrder(posts);
}

void CMessageBoardDlg::ReleaseStrip()
{
    for (int i = 0; i < messageboard::kStripLabels; ++i) {
        Ctl2D::CCtlBase* label = StripLabel(i);
        familydlg::Press(label, false);
        familydlg::SetLook(label, kStripText, 0);
    }
}

void CMessageBoardDlg::PressLabel(int index)
{
    Ctl2D::CCtlBase* label = StripLabel(index);
    familydlg::Press(label, true);
    familydlg::SetLook(label, kStripChosen, 2);
}

// Moves the strip to the pages starting at "first" and marks its first label. m_curPage is not
// changed here, so callers set it to match before they refill the list.
void CMessageBoardDlg::RelabelStrip(int32_t first)
{
    m_stripFirst = first;
    for (int i = 0; i < messageboard::kStripLabels; ++i)
        familydlg::SetLabel(StripLabel(i), std::to_string(first + i));
    ReleaseStrip();
    PressLabel(0);
}

void CMessageBoardDlg::FillPostList()
{
    ReleaseStrip();
    auto pinMark = [](int row) {
        char name[24];
        std::snprintf(name, sizeof name, "LBSnPutter_%d", row);
        return FindDlgCtl(name);
    };
    // The pin marks are separate controls beside the list, so clearing the rows does not remove
    // them. Without this loop, marks from the previous page would remain.
    for (int r = 0; r < messageboard::kRowsPerPage; ++r)
        ShowCtl(pinMark(r), false);
    if (m_list)
        m_list->DeleteAllItems();
    // With no posts there is no page to choose, so the whole strip and both arrows are switched
    // off.
    if (m_shownPosts.empty()) {
        for (int i = 0; i < messageboard::kStripLabels; ++i) {
            EnableCtl(StripLabel(i), false);
            familydlg::SetLook(StripLabel(i), kStripGrey, 0);
        }
        EnableCtl(FindDlgCtl("BnPrimeInMesBdDlg"), false);
        EnableCtl(FindDlgCtl("BnNextInMesBdDlg"), false);
        return;
    }
    const int32_t pages = messageboard::PageCount(m_shownPosts.size());
    for (int i = 0; i < messageboard::kStripLabels; ++i) {
        const bool beyond = m_stripFirst + i > pages;
        EnableCtl(StripLabel(i), !beyond);
        familydlg::SetLook(StripLabel(i), beyond ? kStripGrey : kStripText, 0);
    }
    // The chosen page's place within its strip, counted from 0. It relies on strips starting one
    // past a multiple of kStripLabels. The second modulo keeps the index in range for a page below
    // 1: page 0 gives the last label rather than -1. The look is set after the loop, which would
    // otherwise overwrite it.
    const int chosen = int(((m_curPage - 1) % messageboard::kStripLabels + messageboard::kStripLabels) % messageboard::kStripLabels);
    familydlg::SetLook(StripLabel(chosen), kStripChosen, 2);
    EnableCtl(FindDlgCtl("BnPrimeInMesBdDlg"), m_stripFirst > 1);
    // The left side is the number on the strip's last label; the next arrow works only while there
    // are pages after it.
    EnableCtl(FindDlgCtl("BnNextInMesBdDlg"), m_stripFirst + messageboard::kStripLabels - 1 < pages);
    if (!m_list)
        return;
    for (int r = 0; r < messageboard::kRowsPerPage; ++r) {
        // Computed in 64 bits so that a large page number cannot overflow. Page 1 starts at index
        // 0 and page 2 at kRowsPerPage; a page outside the list simply shows no rows.
        const int64_t i = int64_t(m_curPage - 1) * messageboard::kRowsPerPage + r;
        if (i < 0 || i >= int64_t(m_shownPosts.size()))
            break;
        const SBoardPost& post = m_shownPosts[size_t(i)];
        const int32_t row = m_list->InsertItemWithColors(m_list->GetRowCount(), "");
        if (row < 0)
            break;
        familycenter::SetCell(m_list, row, 0, std::to_string(i + 1));
        familycenter::SetCell(m_list, row, 1, post.m_author);
        familycenter::SetCell(m_list, row, 2, messageboard::ListTitle(post.m_title));
        familycenter::SetCell(m_list, row, 3, messageboard::FormatPostTime(post.m_time));
        // The row carries the post's id, not its index, so a selection can be looked up whatever
        // the order shown. Going through uint32_t avoids sign extension in a 64-bit value: -1 is
        // stored as 0xFFFFFFFF, and SelectedPostId turns it back into -1.
        m_list->SetRowData(row, uintptr_t(uint32_t(post.m_postId)));
        // The mark is chosen by the row's place on the page, not by the post's index in the whole
        // list.
        if (post.m_pinned)
            ShowCtl(pinMark(r), true);
    }
}

// The button state for no selected post. The handlers that refill the list call it afterwards,
// because the rows the buttons referred to are gone.
void CMessageBoardDlg::ResetPostButtons()
{
    EnableCtl(FindDlgCtl("DelFamMes"), false);
    Ctl2D::CCtlBase* pin = FindDlgCtl("putter");
    ShowCtl(pin, true);
    EnableCtl(pin, false);
    ShowCtl(FindDlgCtl("CancelPutter"), false);
}

void CMessageBoardDlg::OnBtnPrevPages(int, Ctl2D::ICtlInput*, int)
{
    const int32_t a = m_stripFirst;
    // Strips start at 1, 8, 15 and so on, so a start below 8 has no strip before it. From 15 this
    // goes back to 8 and shows page 8.
    if (a < 8)
        return;
    RelabelStrip(a - 7);
    m_curPage = a - 7;
    FillPostList();
    ResetPostButtons();
}

void CMessageBoardDlg::OnBtnNextPages(int, Ctl2D::ICtlInput*, int)
{
    // From 1 this moves to 8. There is no check against the page count here; FillPostList disables
    // the button when the strip already reaches the last page.
    const int32_t a = m_stripFirst + 7;
    RelabelStrip(a);
    m_curPage = a;
    FillPostList();
    ResetPostButtons();
}

void CMessageBoardDlg::OnPageNumberClick(int, Ctl2D::ICtlInput* sender, int)
{
    ReleaseStrip();
    const int index = TrailingNumber(sender);
    if (index < 0 || index >= messageboard::kStripLabels)
        return;
    // On a strip starting at 8, the label with index 2 opens page 10.
    m_curPage = m_stripFirst + index;
    PressLabel(index);
    FillPostList();
    ResetPostButtons();
}

// Writes the id only when it returns true; with no list, no selected row or no row data the
// caller's value stays untouched.
bool CMessageBoardDlg::SelectedPostId(int32_t* id) const
{
    uintptr_t data = 0;
    const int32_t row = m_list ? m_list->GetCurSel() : -1;
    if (row < 0 || !m_list->GetItemData(row, &data))
        return false;
    *id = int32_t(uint32_t(data));
    return true;
}

// The result points into the vector passed in, so it must not be kept once that vector is
// refilled.
const SBoardPost* CMessageBoardDlg::FindPost(const std::vector<SBoardPost>& posts, int32_t id) const
{
    for (const SBoardPost& post : posts)
        if (post.m_postId == id)
            return &post;
    return nullptr;
}

void CMessageBoardDlg::OnPostSelected(Ctl2D::ICtlInput*, int)
{
    int32_t id = 0;
    if (!SelectedPostId(&id))
        return;
    Ctl2D::CCtlBase* del = FindDlgCtl("DelFamMes");
    Ctl2D::CCtlBase* pin = FindDlgCtl("putter");
    Ctl2D::CCtlBase* unpin = FindDlgCtl("CancelPutter");
    EnableCtl(del, true);
    const SBoardPost* post = FindPost(m_shownPosts, id);
    // Pin and unpin exclude each other: the selected post's state decides which one is shown and
    // enabled. A post that is not found counts as unpinned.
    const bool pinned = post && post->m_pinned;
    ShowCtl(unpin, pinned);
    EnableCtl(unpin, pinned);
    ShowCtl(pin, !pinned);
    EnableCtl(pin, !pinned);
    const CPlayerInfo* own = familydlg::Own();
    // This has to come last, since it overrides the enabling above. A player with role 0 still
    // sees the button that fits the post but can use none of the three.
    if (own && own->m_familyRole == 0) {
        EnableCtl(del, false);
        EnableCtl(pin, false);
        EnableCtl(unpin, false);
    }
}
