// The message board's windows (reading, writing, search) and its change requests with their
// answers.
#include <string>

#include "2DControl/CtlEdit.h"
#include "2DControl/lists/CtlReportList.h"
#include "data/player/PlayerInfo.h"
#include "dialog/DlgControls.h"
#include "dialog/family/FamilyDlgSupport.h"
#include "dialog/family/MessageBoardDlg.h"
#include "net/Msg.h"
#include "platform/clock/LocalTime.h"
#include "state/family/FamilyCenterPages.h"
#include "system/InstanceMgr.h"

namespace {
constexpr const char* kNoTitle = "请先输入标题";
constexpr const char* kNoContent = "留言内容不能为空";
constexpr const char* kTooFast = "您的点击速度太快，请休息一下";
constexpr const char* kDatabase = "数据库错误";
constexpr const char* kNoPost = "不存在当前留言";
constexpr const char* kBadArgument = "传入参数错误";
constexpr size_t kContentBytes = 256; // 255 bytes and the terminator

Ctl2D::CCtlBase* Board()
{
    return FindDlgCtl("WinMessageBoard");
}

// A control the layout lacks is skipped here, so the handlers can pass on what `Edit` returns
// without a check of their own.
void SetEditText(Ctl2D::CCtlEdit* edit, const std::string& text)
{
    if (edit)
        edit->SetText(text.c_str());
}

std::string EditText(Ctl2D::CCtlEdit* edit)
{
    return edit ? edit->GetText() : std::string();
}

// Points into the own player's record rather than at a copy, so use it at once and do not keep it.
// Without a record the name is empty.
const char* OwnName()
{
    const CPlayerInfo* own = familydlg::Own();
    return own ? own->m_name : "";
}

// Reads the result of an answer, closes the wait notice and enables the screen; false (logged)
// for an answer without its result.
bool ReadAnswer(CMsg& msg, const char* function, int32_t& result)
{
    // The notice goes before the result is read, so that an answer cut short still gives the
    // screen back to the player.
    familydlg::CloseNoticeAndEnable();
    msg.Read(result);
    if (!msg.HasError())
        return true;
    familydlg::LogCut(CMessageBoardDlg::kSource, function, 1, 0);
    return false;
}
} // namespace

// Pinning and unpinning share one request: the post id, then 1 to pin or 0 to unpin. Without a
// selected row nothing is sent. The list changes only once `OnPinAck` has asked for it again.
void CMessageBoardDlg::OnBtnPin(int, Ctl2D::ICtlInput*, int)
{
    int32_t id = 0;
    if (SelectedPostId(&id))
        SendRequest(CMsg(kMsgPin).Write(id).Write(int32_t(1)));
}

void CMessageBoardDlg::OnBtnUnpin(int, Ctl2D::ICtlInput*, int)
{
    int32_t id = 0;
    if (SelectedPostId(&id))
        SendRequest(CMsg(kMsgPin).Write(id).Write(int32_t(0)));
}

void CMessageBoardDlg::OnBtnDelete(int, Ctl2D::ICtlInput*, int)
{
    int32_t id = 0;
    if (SelectedPostId(&id))
        SendRequest(CMsg(kMsgDelete).Write(id));
}

void CMessageBoardDlg::OnBtnRefresh(int, Ctl2D::ICtlInput*, int)
{
    CInstanceMgr* inst = CInstanceMgr::Get();
    ILocalTime* clock = inst ? inst->GetLocalTime() : nullptr;
    // Without an instance manager or a clock the click is treated like one that came too early:
    // the player gets the notice and no request goes out.
    if (clock && clock->IsElapsed(&m_refreshStamp, kRefreshMs, true)) {
        RequestList();
        return;
    }
    familydlg::ShowError(kTooFast);
    m_refreshStamp = 0;
}

// Opens the reading window in two steps. Title, author and time are filled in at once from what
// the dialog already holds; the text is only requested here and arrives later through
// `OnContentAck`. Both edits are disabled because a post is read here, not changed.
void CMessageBoardDlg::OnPostDoubleClick(Ctl2D::ICtlInput*, int)
{
    int32_t id = 0;
    if (!SelectedPostId(&id))
        return;
    Ctl2D::CCtlEdit* content = Edit("Edit_FMBdReply_Content");
    EnableCtl(content, false);
    SendRequest(CMsg(kMsgContent).Write(id));
    // Looked up among all posts rather than the shown ones, so it works the same while a search
    // has narrowed the list.
    const SBoardPost* post = FindPost(m_posts, id);
    m_title = post ? post->m_title : "";
    Ctl2D::CCtlEdit* title = Edit("Edit_FMBdReply_Title");
    SetEditText(title, m_title);
    EnableCtl(title, false);
    // Author and time are copied from columns 1 and 3 of the selected row, so they read exactly as
    // in the list.
    const int32_t row = m_list ? m_list->GetCurSel() : -1;
    familydlg::SetLabel(FindDlgCtl("LB_FMBdReply_Name"), familycenter::CellText(m_list, row, 1));
    familydlg::SetLabel(FindDlgCtl("LB_FMBdReply_Time"), familycenter::CellText(m_list, row, 3));
    OpenSubWindow(Board(), FindDlgCtl("WinReply"));
}

void CMessageBoardDlg::OnContentAck(CMsg& msg)
{
    int32_t result = 0;
    if (!ReadAnswer(msg, "OnContentAck", result))
        return;
    switch (result) {
    // Only result 0 is followed by the text. The other known results show an error and leave the
    // edit as it is; unknown ones are ignored.
    case 0: {
        char content[kContentBytes] = {};
        familydlg::ReadField(msg, content, sizeof content, kSource, "OnContentAck");
        SetEditText(Edit("Edit_FMBdReply_Content"), content);
        break;
    }
    case 1: familydlg::ShowError(kNoPost); break;
    case 2: familydlg::ShowError(kBadArgument); break;
    case -1: familydlg::ShowError(kDatabase); break;
    default: break;
    }
}

// Swaps the reading window for the writing window while the board behind stays disabled. The title
// is built from the selected post and locked; if no post is found it is just "RE:". Submitting
// goes through `OnBtnSubmitIssue` like a new post, and no id of the answered post is sent, so the
// title alone marks it as a reply.
void CMessageBoardDlg::OnBtnReply(int, Ctl2D::ICtlInput*, int)
{
    EnableCtl(Board(), false);
    ShowCtl(FindDlgCtl("WinReply"), false);
    int32_t id = 0;
    const SBoardPost* post = SelectedPostId(&id) ? FindPost(m_posts, id) : nullptr;
    m_title = messageboard::ReplyTitle(post ? post->m_title : "");
    Ctl2D::CCtlEdit* title = Edit("Edit_FMBdIssue_Title");
    SetEditText(title, m_title);
    EnableCtl(title, false);
    familydlg::SetLabel(FindDlgCtl("LB_FMBdIsuue_Name"), OwnName());
    SetEditText(Edit("Edit_FMBdIssue_Content"), "");
    ShowCtl(FindDlgCtl("WinIsuue"), true);
}

void CMessageBoardDlg::OnBtnIssue(int, Ctl2D::ICtlInput*, int)
{
    // A reply leaves the title edit disabled, and both use the same window, so a new post has to
    // enable the edits again as well as empty them.
    for (const char* name : {"Edit_FMBdIssue_Title", "Edit_FMBdIssue_Content"}) {
        Ctl2D::CCtlEdit* edit = Edit(name);
        SetEditText(edit, "");
        EnableCtl(edit, true);
    }
    OpenSubWindow(Board(), FindDlgCtl("WinIsuue"));
    familydlg::SetLabel(FindDlgCtl("LB_FMBdIsuue_Name"), OwnName());
}

// Sends a new post or a reply. The title is checked before the text, and an empty one shows its
// error and leaves the window open with what was typed.
void CMessageBoardDlg::OnBtnSubmitIssue(int, Ctl2D::ICtlInput*, int)
{
    m_title = EditText(Edit("Edit_FMBdIssue_Title"));
    if (m_title.empty()) {
        familydlg::ShowError(kNoTitle);
        return;
    }
    m_content = EditText(Edit("Edit_FMBdIssue_Content"));
    if (m_content.empty()) {
        familydlg::ShowError(kNoContent);
        return;
    }
    CMsg post(kMsgPost);
    post << m_title << m_content;
    familydlg::Send(post);
    // The window closes without waiting for the result. The wait notice then stays up until
    // `OnPostAck` closes it through `ReadAnswer`.
    LeaveSubWindow(Board(), FindDlgCtl("WinIsuue"));
    familydlg::ShowWait();
}

void CMessageBoardDlg::OnBtnCancelIssue(int, Ctl2D::ICtlInput*, int)
{
    LeaveSubWindow(Board(), FindDlgCtl("WinIsuue"));
}

void CMessageBoardDlg::OnBtnCancelReply(int, Ctl2D::ICtlInput*, int)
{
    LeaveSubWindow(Board(), FindDlgCtl("WinReply"));
}

void CMessageBoardDlg::OnBtnCancelSearch(int, Ctl2D::ICtlInput*, int)
{
    LeaveSubWindow(Board(), FindDlgCtl("WinSearch"));
}

void CMessageBoardDlg::OnBtnSearchMotif(int, Ctl2D::ICtlInput*, int)
{
    EnableCtl(Board(), false);
    m_searchText.clear();
    SetEditText(Edit("Edit_FMBdSearch_Title"), "");
    ResetPostButtons();
    ShowCtl(FindDlgCtl("WinSearch"), true);
}

// Searches the posts already held, without asking the server. `m_posts` stays whole and only the
// shown posts are replaced, so a second search again covers the full board and not just the last
// hits.
void CMessageBoardDlg::OnBtnSearch(int, Ctl2D::ICtlInput*, int)
{
    m_searchText = EditText(Edit("Edit_FMBdSearch_Title"));
    if (m_searchText.empty()) {
        familydlg::ShowError(kNoTitle);
        return;
    }
    std::vector<SBoardPost> found;
    for (const SBoardPost& post : m_posts)
        if (messageboard::TitleMatches(post.m_title, m_searchText))
            found.push_back(post);
    // Page and strip go back to 1 before the list is filled, because the hits may need fewer pages
    // than the one that was open: 3 hits make a single page.
    m_curPage = 1;
    RelabelStrip(1);
    SetShownPosts(found);
    FillPostList();
    LeaveSubWindow(Board(), FindDlgCtl("WinSearch"));
}

void CMessageBoardDlg::OnPostAck(CMsg& msg)
{
    int32_t result = 0;
    if (!ReadAnswer(msg, "OnPostAck", result))
        return;
    // A new post is not added locally; the whole list is fetched again, so its id and time come
    // from the server. Result 1 means the board is full.
    if (result == 0)
        RequestList();
    else if (result == -1)
        familydlg::ShowError(kDatabase);
    else if (result == 1)
        familydlg::ShowError("家族留言条数已经达到你的家族留言板所能装载留言最大条数");
}

void CMessageBoardDlg::OnPinAck(CMsg& msg)
{
    int32_t result = 0;
    if (!ReadAnswer(msg, "OnPinAck", result))
        return;
    // Any result other than 0 is shown as a missing permission, unlike the post and delete
    // answers, which tell their errors apart.
    if (result != 0) {
        familydlg::ShowError("对不起，您没有这项权限");
        return;
    }
    ResetPostButtons();
    RequestList();
}

void CMessageBoardDlg::OnDeleteAck(CMsg& msg)
{
    int32_t result = 0;
    if (!ReadAnswer(msg, "OnDeleteAck", result))
        return;
    switch (result) {
    case 0:
        // The selected post is gone after a delete, so the buttons that act on it are reset before
        // the new list is requested.
        ResetPostButtons();
        RequestList();
        break;
    case 1: familydlg::ShowError(kNoPost); break;
    case 2: familydlg::ShowError(kBadArgument); break;
    case 3: familydlg::ShowError("不是本家族成员或职能不符"); break;
    case -1: familydlg::ShowError(kDatabase); break;
    default: break;
    }
}
