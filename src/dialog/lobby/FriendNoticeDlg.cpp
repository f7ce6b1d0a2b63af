#include "dialog/lobby/FriendNoticeDlg.h"

#include "2DControl/Delegate.h"
#include "data/player/FriendNoticeQueue.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/DlgControls.h"
#include "dialog/lobby/LobbyDlgSupport.h"
#include "dialog/popups/PopupSupport.h"
#include "net/Msg.h"
#include "system/files/Package.h"

using namespace Ctl2D;

namespace {

size_t QueueSize()
{
    CFriendNoticeQueue* queue = CFriendNoticeQueue::Get();
    return queue ? queue->Size() : 0;
}

std::string QueueFront()
{
    CFriendNoticeQueue* queue = CFriendNoticeQueue::Get();
    return queue ? queue->Front() : std::string();
}

void QueuePop()
{
    if (CFriendNoticeQueue* queue = CFriendNoticeQueue::Get())
        queue->Pop();
}

bool IsFriend(const std::string& name)
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    const CPlayerInfo* player = players && !name.empty() ? players->FindPlayer(name.c_str()) : nullptr;
    return player && player->m_isFriend;
}

} // namespace

void SendFriendRequest(const std::string& name)
{
    // A player name has at most 19 bytes; a longer one is cut, never mid-character.
    const std::string cut = popups::CutGbk(name, CFriendNoticeQueue::kNameField - 1);
    if (cut.size() != name.size())
        lobbydlg::LogWarning("SendFriendRequest", "a name over 19 bytes was cut");
    CMsg msg(CFriendNoticeDlg::kMsgAddFriend);
    msg.WriteString(cut.c_str());
    lobbydlg::Send(msg);
}

CFriendNoticeDlg::CFriendNoticeDlg() : CLobbyRoomDlgBase(EEffects::Short)
{
}

void CFriendNoticeDlg::Create()
{
    if (QueueSize() == 0) {
        CloseUnshown();
        return;
    }
    SetCurrentPackage("Datas\\UI.bin");
    LoadDialogLayout(kLayout);
    ResetCurrentPackage();
    m_pMainWnd = FindDlgCtl(kMainWindowName);
    m_addFriend = BindClick("AddFriend", MakeDelegate(this, &CFriendNoticeDlg::OnAddFriend));
    m_next = BindClick("Next", MakeDelegate(this, &CFriendNoticeDlg::OnNext));
    m_confirm = BindClick("Confirm", MakeDelegate(this, &CFriendNoticeDlg::OnConfirm));
    m_text = FindDlgCtl("Text");
    UpdateNext();
    m_name = QueueFront();
    UpdateAddFriend();
    ShowName("已将你添加为好友");
}

void CFriendNoticeDlg::ShowName(const char* text)
{
    popups::SetText(m_text, m_name + text);
}

void CFriendNoticeDlg::UpdateNext()
{
    // Names that arrive while the notice is open bring a hidden Next back.
    const bool more = QueueSize() > 1;
    EnableCtl(m_next, more);
    ShowCtl(m_next, more);
}

void CFriendNoticeDlg::UpdateAddFriend()
{
    if (IsFriend(m_name))
        EnableCtl(m_addFriend, false);
}

void CFriendNoticeDlg::Update()
{
    // The window's closing question takes the dialog layer over the open notice: its buttons
    // are gone, and the lobby deletes the notice once it is closed.
    if (IsScreenReplaced()) {
        m_addFriend = m_next = m_confirm = m_text = nullptr;
        m_bClosed = 1;
        return;
    }
    UpdateNext();
    UpdateAddFriend();
}

void CFriendNoticeDlg::OnAddFriend(int, ICtlInput*, int)
{
    SendFriendRequest(m_name);
}

void CFriendNoticeDlg::OnNext(int, ICtlInput*, int)
{
    if (QueueSize() <= 1)
        return;
    QueuePop();
    m_name = QueueFront();
    ShowName("已将你添加至好友列表");
    EnableCtl(m_addFriend, true);
    UpdateNext();
}

void CFriendNoticeDlg::OnConfirm(int, ICtlInput*, int)
{
    Close();
}

void CFriendNoticeDlg::Close()
{
    // The shown name goes once: a second Close while the closing effects run takes no other
    // player's notice with it.
    const bool first = !m_closing;
    m_closing = true;
    CLobbyRoomDlgBase::Close();
    if (first && QueueSize() > 0)
        QueuePop();
    m_name.clear();
}
