/*
 * Shows the roommate posts of a shared list and lets the player publish or change a post and mail
 * a poster. Selecting a row and pressing the edit button send the same request for a post's text;
 * m_editing tells OnPostDetailAck whether the answer goes into the compose form or the reading
 * fields. By the same flag a submit sends a launch or a modify message, and a successful answer
 * updates CRoommatePostList and rebuilds the rows. m_selected is a copy of the chosen post and
 * supplies the poster's name as the mail address.
 */
#include "dialog/cohabit/SearchRoommateDlg.h"

#include <cstring>
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlEdit.h"
#include "2DControl/Delegate.h"
#include "2DControl/buttons/CtlButton.h"
#include "2DControl/lists/CtlReportList.h"
#include "data/BodyReader.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/DlgControls.h"
#include "dialog/FriendNamePicker.h"
#include "dialog/lobby/LobbyDlgSupport.h"
#include "dialog/mail/MailDlg.h"
#include "dialog/popups/PopupSupport.h"
#include "net/Msg.h"
#include "system/files/Package.h"
#include "system/render/UIPicMgr.h"

using namespace Ctl2D;

namespace {

constexpr const char* kPostError = "征集贴信息错误！";
constexpr uint32_t kFriendColour = 0xFFFFFFFFu;

const CPlayerInfo* OwnInfo()
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    return players ? players->GetOwnInfo() : nullptr;
}

STexRect Picture(const char* name)
{
    CUIPicMgr* pics = CUIPicMgr::Get();
    return pics ? pics->GetPic(name) : STexRect{};
}

void Tell(const char* text)
{
    lobbydlg::Notice(1, text);
}

// A text of the server into a field of `size` bytes: cut on a character boundary (logged).
void CopyField(char* field, size_t size, const std::string& text, const char* function)
{
    // One byte is kept for the terminator: a field of 10 takes at most 9 bytes of text. size must
    // not be 0, as size - 1 would then wrap round.
    const std::string cut = popups::CutGbk(text, size - 1);
    if (cut.size() != text.size())
        lobbydlg::LogWarning(function, "a text over " + std::to_string(size - 1) + " bytes was cut");
    std::memcpy(field, cut.data(), cut.size());
    field[cut.size()] = '\0';
}

// Null or a control that is not a button is passed over, since the cast yields null.
void Quiet(CCtlBase* control)
{
    if (auto* button = dynamic_cast<CCtlButton*>(control)) {
        button->m_clickSoundOn = 0;
        button->m_hoverSoundOn = 0;
    }
}

void MultiLine(CCtlBase* control)
{
    if (auto* edit = dynamic_cast<CCtlEdit*>(control))
        edit->SetSingleLine(false);
}

} // namespace

CSearchRoommateDlg::CSearchRoommateDlg() : CLobbyRoomDlgBase(EEffects::Turning)
{
}

CSearchRoommateDlg::~CSearchRoommateDlg()
{
    m_editing = false;
}

void CSearchRoommateDlg::Create()
{
    SetCurrentPackage("Datas\\UI.bin");
    LoadDialogLayout(kLayout);
    ResetCurrentPackage();
    m_pMainWnd = FindDlgCtl(kMainWindowName);
    for (const char* close : {"Close", "Close_x"})
        Quiet(BindClick(close, MakeDelegate(static_cast<CDlgBase*>(this), &CDlgBase::OnBtnClose)));
    m_main = FindDlgCtl("win1");
    m_list = dynamic_cast<CCtlReportList*>(FindDlgCtl("CollectList"));
    if (m_list)
        m_list->m_clickHandlers.Add(MakeDelegate(this, &CSearchRoommateDlg::OnPostSelected));
    m_posterName = FindDlgCtl("LaunchName");
    m_title = FindDlgCtl("Title");
    m_info = FindDlgCtl("Info");
    MultiLine(m_info);
    m_launch = BindClick("Launch", MakeDelegate(this, &CSearchRoommateDlg::OnLaunch));
    m_launchEdit = BindClick("LaunchEdit", MakeDelegate(this, &CSearchRoommateDlg::OnLaunch));
    m_revert = BindClick("Revert", MakeDelegate(this, &CSearchRoommateDlg::OnReply));
    m_compose = FindDlgCtl("win_collectioncohabition");
    m_composeTitleEdit = FindDlgCtl("CollectTitle");
    m_composeInfoEdit = FindDlgCtl("collectInfo");
    MultiLine(m_composeInfoEdit);
    CCtlBase* ok = BindClick("btn_OK", MakeDelegate(this, &CSearchRoommateDlg::OnSubmitPost));
    CCtlBase* cancel = BindClick("btn_cancel", MakeDelegate(this, &CSearchRoommateDlg::OnCancelPost));
    m_mailForm = FindDlgCtl("WinSendMail");
    for (int i = 0; i < kStationeries; ++i)
        m_backgrounds[i] = FindDlgCtl(("NewMailBG" + std::to_string(i)).c_str());
    m_mailAddress = FindDlgCtl("EditMailAddress");
    m_mailTitle = FindDlgCtl("EditMailTitle");
    m_mailText = FindDlgCtl("EditMailText");
    MultiLine(m_mailText);
    BindClick("SendMail", MakeDelegate(this, &CSearchRoommateDlg::OnSendMail));
    CCtlBase* closeSend = BindClick("CloseSend", MakeDelegate(this, &CSearchRoommateDlg::OnCloseMail));
    BindClick("CloseSend1", MakeDelegate(this, &CSearchRoommateDlg::OnCloseMail));
    m_friend = BindClick("Friend", MakeDelegate(this, &CSearchRoommateDlg::OnFriendButton));
    m_friendList = dynamic_cast<CCtlReportList*>(FindDlgCtl("FriendList"));
    if (m_friendList)
        m_friendList->m_clickHandlers.Add(MakeDelegate(this, &CSearchRoommateDlg::OnFriendSelected));
    m_friendMap = FindDlgCtl("WinMap1");
    for (CCtlBase* quiet : {m_launch, m_launchEdit, m_revert, ok, cancel, closeSend})
        Quiet(quiet);

    const CRoommatePostList* posts = CRoommatePostList::Get();
    ShowCtl(m_launch, false);
    ShowCtl(m_launchEdit, false);
    // One of the two buttons is shown: edit if the player already has a post, launch if not or if
    // there is no post list.
    ShowCtl(posts && posts->ownPostFlag ? m_launchEdit : m_launch, true);
    // The reading fields are for display, and reply stays off until a post by someone else has
    // been shown.
    for (CCtlBase* disabled : {m_revert, m_posterName, m_title, m_info})
        EnableCtl(disabled, false);
    for (CCtlBase* hidden : {m_compose, m_mailForm, m_friendMap, static_cast<CCtlBase*>(m_friendList)})
        ShowCtl(hidden, false);
    for (CCtlBase* background : m_backgrounds)
        ShowCtl(background, false);
    EnableCtl(m_friendList, false);
    FillFriendNames("FriendList", kFriendColour);
    // The pictures are fetched while the package is current and before FillPostList, which puts
    // their rectangles into the rows.
    SetCurrentPackage("Datas\\UI.bin");
    m_malePic = Picture(kMalePicture);
    m_femalePic = Picture(kFemalePicture);
    ResetCurrentPackage();
    FillPostList();
}

void CSearchRoommateDlg::OnNetMsg(CMsg* msg)
{
    if (!msg)
        return;
    switch (msg->GetID()) {
    case kMsgSendMailAck: OnSendMailAck(msg); break;
    case kMsgPostText: OnPostDetailAck(msg); break;
    case kMsgLaunchAck: OnLaunchPostAck(msg); break;
    case kMsgModifyAck: OnModifyPostAck(msg); break;
    default: break;
    }
}

void CSearchRoommateDlg::FillPostList()
{
    if (!m_list)
        return;
    m_list->DeleteAllItems();
    m_list->UpdateScrollRange();
    const CRoommatePostList* posts = CRoommatePostList::Get();
    const int count = posts ? posts->Count() : 0;
    for (int r = 0; r < count; ++r) {
        // Rows run in reverse of the list, so the last post comes on top: with 5 posts, row 0
        // takes At(4). OnPostSelected turns a row back into a post by the same sum, so both must
        // change together.
        const CRoommatePost* post = posts->At(count - 1 - r);
        const int32_t row = post ? m_list->InsertItemWithColors(m_list->GetRowCount(), "") : -1;
        if (row < 0)
            continue;
        const STexRect& picture = post->sex != 0 ? m_malePic : m_femalePic;
        m_list->SetItemPics(row, 1, picture.handle, picture.left, picture.top, picture.right, picture.bottom,
                            picture.rectFlag != 0);
        const auto& columns = m_list->GetColumns();
        // Columns 2 to 4 take these in order; column 1 holds the picture.
        const char* texts[3] = {post->poster, post->shortText, post->text};
        for (int column = 2; column <= 4; ++column) {
            const bool known = size_t(column) < columns.size();
            // The font is copied to a local because the call below takes its address; for a column
            // the list does not have, null and colour 0 are passed.
            const uint32_t font = known ? columns[size_t(column)].font : 0;
            m_list->SetItemText(row, column, texts[column - 2], known ? &font : nullptr,
                                known ? columns[size_t(column)].colour : 0);
        }
    }
}

void CSearchRoommateDlg::SendOpenPost(int32_t id)
{
    CMsg msg(kMsgOpenPost);
    msg.Write<int32_t>(id);
    lobbydlg::Send(msg);
}

void CSearchRoommateDlg::OnPostSelected(ICtlInput*, int)
{
    const int32_t row = m_list ? m_list->GetCurSel() : -1;
    const CRoommatePostList* posts = CRoommatePostList::Get();
    if (row < 0 || !posts)
        return;
    const CRoommatePost* post = posts->At(posts->Count() - 1 - row);
    if (!post)
        return;
    // A copy, because the text arrives later in an answer and the list may have been rebuilt by
    // then.
    m_selected = *post;
    if (post->id < 0) {
        Tell(kPostError);
        return;
    }
    SendOpenPost(post->id);
}

// Serves both buttons. Launch opens an empty form at once; edit first asks for the text of the
// player's own post, and the form opens when OnPostDetailAck receives it.
void CSearchRoommateDlg::OnLaunch(int, ICtlInput* sender, int)
{
    if (m_launch && sender == static_cast<ICtlInput*>(m_launch)) {
        OpenSubWindow(m_main, m_compose);
        popups::SetText(m_composeTitleEdit, "");
        popups::SetText(m_composeInfoEdit, "");
        return;
    }
    const CRoommatePostList* posts = CRoommatePostList::Get();
    // A negative id marks a post that cannot be asked for, so no request goes out and editing
    // ends.
    if (!posts || posts->ownPost.id < 0) {
        Tell(kPostError);
        m_editing = false;
        return;
    }
    SendOpenPost(posts->ownPost.id);
    m_editing = true;
}

void CSearchRoommateDlg::OnPostDetailAck(CMsg* msg)
{
    // Switched off first, so that each early return below leaves reply disabled.
    EnableCtl(m_revert, false);
    msg->Clear();
    CBodyReader r(*msg);
    const int32_t result = r.Get<int32_t>();
    if (!r.Ok() || result != 0)
        return;
    char content[kContentField] = {};
    CopyField(content, sizeof content, r.Text(), "CSearchRoommateDlg::OnPostDetailAck");
    if (!r.Ok()) {
        lobbydlg::LogWarning("CSearchRoommateDlg::OnPostDetailAck", "the body ends before the post's text; nothing shown");
        return;
    }
    // The request is the same for reading and editing, so this flag alone decides where the text
    // goes. The title comes from the stored own post, since only the text is read from the answer.
    if (m_editing) {
        const CRoommatePostList* posts = CRoommatePostList::Get();
        popups::SetText(m_composeTitleEdit, posts ? posts->ownPost.text : "");
        popups::SetText(m_composeInfoEdit, content);
        OpenSubWindow(m_main, m_compose);
        return;
    }
    if (!m_selected)
        return;
    popups::SetText(m_posterName, m_selected->poster);
    popups::SetText(m_title, m_selected->text);
    popups::SetText(m_info, content);
    // Reply is enabled unless the post is the player's own, compared by name. Without the own
    // player data it stays off.
    if (const CPlayerInfo* own = OwnInfo())
        EnableCtl(m_revert, std::strcmp(m_selected->poster, own->m_name) != 0);
}

void CSearchRoommateDlg::OnSubmitPost(int, ICtlInput*, int)
{
    m_composeTitle = popups::TextOf(m_composeTitleEdit);
    m_composeText = popups::TextOf(m_composeInfoEdit);
    // An empty field returns with the form still open, so the player can go on writing.
    if (m_composeTitle.empty())
        return Tell("帖子标题不能为空");
    if (m_composeText.empty())
        return Tell("帖子内容不能为空");
    LeaveSubWindow(m_main, m_compose);
    if (m_composeTitle.size() > kTitleMax || m_composeText.size() > kContentMax)
        return Tell("征集贴标题或者内容超过指定长度！");
    // m_editing chooses between changing and launching. It is cleared after the send, so the next
    // submit launches a post unless edit is pressed again.
    CMsg msg(m_editing ? kMsgModify : kMsgLaunch);
    msg.WriteString(m_composeTitle).WriteString(m_composeText);
    lobbydlg::Send(msg);
    m_editing = false;
}

void CSearchRoommateDlg::CloseCompose()
{
    LeaveSubWindow(m_main, m_compose);
}

void CSearchRoommateDlg::OnCancelPost(int, ICtlInput*, int)
{
    CloseCompose();
    m_editing = false;
}

// Reads the rest of a launch or modify answer: id, extra text and title, in that order. The caller
// must have read the result from the message first. The m_answer members are written once the
// whole body has proved complete, so a short body leaves them unchanged.
bool CSearchRoommateDlg::ReadPostAnswer(CMsg* msg, const char* function)
{
    CBodyReader r(*msg);
    int32_t id = 0;
    r >> id;
    const std::string extra = r.Text();
    const std::string title = r.Text();
    if (!r.Ok()) {
        lobbydlg::LogWarning(function, "the body ends inside the post; ignored");
        return false;
    }
    m_answerId = id;
    CopyField(m_answerExtra, sizeof m_answerExtra, extra, function);
    CopyField(m_answerTitle, sizeof m_answerTitle, title, function);
    return true;
}

void CSearchRoommateDlg::OnLaunchPostAck(CMsg* msg)
{
    msg->Clear();
    int32_t result = 0;
    msg->Read(result);
    if (msg->HasError())
        return;
    if (result != 0) {
        Tell(result == -1 ? "数据库错误" : result == 1 ? "失败，玩家已经有征集帖子" : "未知错误");
        return;
    }
    if (!ReadPostAnswer(msg, "CSearchRoommateDlg::OnLaunchPostAck"))
        return;
    // Name and gender are not read from the answer, so they are taken from the own player data.
    CRoommatePost own;
    own.id = m_answerId;
    if (const CPlayerInfo* info = OwnInfo()) {
        std::memcpy(own.poster, info->m_name, sizeof own.poster);
        own.poster[sizeof own.poster - 1] = '\0';
        own.sex = info->m_gender;
    }
    std::memcpy(own.shortText, m_answerExtra, sizeof own.shortText);
    std::memcpy(own.text, m_answerTitle, sizeof own.text);
    if (CRoommatePostList* posts = CRoommatePostList::Get()) {
        // Stored twice: as the own post, whose text the edit button asks for, and in the list,
        // from which the rows are built. The flag makes a later Create show the edit button.
        posts->ownPost = own;
        posts->ownPostFlag = 1;
        posts->Add(own);
    }
    FillPostList();
    ShowCtl(m_launchEdit, true);
    ShowCtl(m_launch, false);
}

void CSearchRoommateDlg::OnModifyPostAck(CMsg* msg)
{
    msg->Clear();
    int32_t result = 0;
    msg->Read(result);
    if (msg->HasError() || result != 0 || !ReadPostAnswer(msg, "CSearchRoommateDlg::OnModifyPostAck"))
        return;
    CRoommatePostList* posts = CRoommatePostList::Get();
    if (!posts)
        return;
    // The other fields of the own post, such as the poster, keep their stored values. The list has
    // its own entry, so the post is removed and added again once its new texts are in place.
    posts->ownPost.id = m_answerId;
    std::memcpy(posts->ownPost.shortText, m_answerExtra, sizeof posts->ownPost.shortText);
    std::memcpy(posts->ownPost.text, m_answerTitle, sizeof posts->ownPost.text);
    posts->Remove(posts->ownPost);
    posts->Add(posts->ownPost);
    FillPostList();
}

void CSearchRoommateDlg::OnReply(int, ICtlInput*, int)
{
    // OnSendMailAck disables the form after a sent mail, so it has to be enabled again here.
    EnableCtl(m_mailForm, true);
    OpenSubWindow(m_main, m_mailForm);
    ShowCtl(m_compose, false);
    // The stationery is the index of the background to show and is kept for OnSendMail.
    m_stationery = CMailDlg::WornStationery();
    for (CCtlBase* background : m_backgrounds)
        ShowCtl(background, false);
    ShowCtl(m_backgrounds[m_stationery], true);
    if (m_selected)
        popups::SetText(m_mailAddress, m_selected->poster);
}

void CSearchRoommateDlg::OnFriendButton(int, ICtlInput*, int)
{
    // Open means both visible and enabled; the map window and the list are then switched together
    // to the opposite.
    const bool open = m_friendList && m_friendList->IsVisible() && !m_friendList->IsDisabled();
    ShowCtl(m_friendMap, !open);
    EnableCtl(m_friendList, !open);
    ShowCtl(m_friendList, !open);
}

// With no row selected the name stays empty, and the address field is cleared. Either way the list
// and its window are closed and the friend button's m_pushed is reset.
void CSearchRoommateDlg::OnFriendSelected(ICtlInput*, int)
{
    std::string name;
    const int32_t row = m_friendList ? m_friendList->GetCurSel() : -1;
    if (row >= 0)
        m_friendList->GetItemText(row, 0, name);
    popups::SetText(m_mailAddress, name);
    EnableCtl(m_friendList, false);
    ShowCtl(m_friendList, false);
    if (auto* button = dynamic_cast<CCtlButton*>(m_friend))
        button->m_pushed = 0;
    ShowCtl(m_friendMap, false);
}

void CSearchRoommateDlg::OnSendMail(int, ICtlInput*, int)
{
    const std::string recipient = popups::TextOf(m_mailAddress);
    const std::string subject = popups::TextOf(m_mailTitle);
    std::string text;
    // A returned notice means that the mail was refused, and nothing is sent. Otherwise the text
    // filled in by the check goes out, not the raw contents of the edit.
    if (const char* notice = CMailDlg::CheckWrittenMail(recipient, subject, popups::TextOf(m_mailText), &text))
        return Tell(notice);
    CMsg msg(kMsgSendMail);
    msg.WriteString(recipient).WriteString(subject).WriteString(text);
    // Stationery 0 is sent as 0 and the others are moved up by two: 1 goes as 3, 2 as 4.
    msg.Write<int32_t>(m_stationery == 0 ? 0 : m_stationery + 2);
    lobbydlg::Send(msg);
    lobbydlg::Send(CMsg(kMsgRefresh));
}

void CSearchRoommateDlg::OnSendMailAck(CMsg* msg)
{
    msg->Clear();
    int32_t result = 0;
    msg->Read(result);
    if (msg->HasError())
        return;
    if (const char* notice = CMailDlg::SendResultNotice(result))
        Tell(notice);
    // On failure the form stays open with its contents for another try; success disables, closes
    // and empties it.
    if (result != 0)
        return;
    EnableCtl(m_mailForm, false);
    LeaveSubWindow(m_main, m_mailForm);
    ShowCtl(m_compose, false);
    for (CCtlBase* edit : {m_mailAddress, m_mailTitle, m_mailText})
        popups::SetText(edit, "");
}

void CSearchRoommateDlg::OnCloseMail(int, ICtlInput*, int)
{
    // The written title and text are kept here, unlike after a sent mail.
    LeaveSubWindow(m_main, m_mailForm);
    ShowCtl(m_compose, false);
}
