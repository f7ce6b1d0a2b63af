/*
 * Binds OK to sending the typed name and cancel to the base class's close handler. An empty name
 * raises a notice and leaves the dialog open; otherwise the request goes out and the dialog closes
 * without waiting for an answer.
 */
#include "dialog/lobby/AddFriendDlg.h"

#include "2DControl/Delegate.h"
#include "dialog/DlgControls.h"
#include "dialog/lobby/FriendNoticeDlg.h"
#include "dialog/lobby/LobbyDlgSupport.h"
#include "dialog/popups/PopupSupport.h"
#include "system/files/Package.h"

using namespace Ctl2D;

CAddFriendDlg::CAddFriendDlg() : CLobbyRoomDlgBase(EEffects::Short)
{
}

void CAddFriendDlg::Create()
{
    SetCurrentPackage("Datas\\UI.bin");
    LoadDialogLayout(kLayout);
    ResetCurrentPackage();
    m_pMainWnd = FindDlgCtl(kMainWindowName);
    BindClick("btn_OK", MakeDelegate(this, &CAddFriendDlg::OnOK));
    BindClick("btn_cancel", MakeDelegate(static_cast<CDlgBase*>(this), &CDlgBase::OnBtnClose));
    m_edit = FindDlgCtl("playername");
    popups::SetTextColour(m_edit, kNameColour);
}

void CAddFriendDlg::OnOK(int, ICtlInput*, int)
{
    m_name = popups::TextOf(m_edit);
    if (m_name.empty()) {
        lobbydlg::Notice(1, "请选择邀请对象");
        return;
    }
    // SendFriendRequest cuts a name over 19 bytes, while m_name keeps it as typed.
    SendFriendRequest(m_name);
    Close();
}
