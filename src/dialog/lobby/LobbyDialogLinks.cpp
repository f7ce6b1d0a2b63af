/*
 * Wraps each lobby dialog in a forwarder, so that its owner reads the results through ILobbyDialog
 * without knowing the dialog class. The subclasses override the questions that their dialog can
 * answer, reading them from m_dlg. Install enters one maker per dialog in the table of
 * LobbyLinks(), and Remove sets the same entries back to null.
 */
#include "dialog/lobby/LobbyDialogLinks.h"

#include <memory>

#include "dialog/lobby/ActDlg.h"
#include "dialog/lobby/AddFriendDlg.h"
#include "dialog/lobby/FriendNoticeDlg.h"
#include "dialog/lobby/OptionDlg.h"
#include "dialog/lobby/QuickEnterDlg.h"
#include "dialog/lobby/RoomCreateDlg.h"
#include "dialog/lobby/RoomInformationDlg.h"
#include "dialog/lobby/RoomPasswordDlg.h"
#include "state/lobby/LobbyDialogForwarder.h"
#include "state/room/RoomDialogs.h"

namespace {

// Leaves the forwarder's second template argument at its default; the hall's alias names
// IHallDialog there instead.
template <class Dialog>
using CForwarder = CLobbyDialogForwarder<Dialog>;

class CPasswordForwarder : public CForwarder<CRoomPasswordDlg> {
public:
    std::string GetPassword() const override { return m_dlg->GetPassword(); }
};

class CQuickEnterForwarder : public CForwarder<CQuickEnterDlg> {
public:
    bool IsConfirmed() const override { return m_dlg->IsConfirmed(); }
    // The criteria: the category as the style, then mode, key style, extra and special mode.
    SQuickJoinCriteria GetCriteria() const override
    {
        return {m_dlg->GetCategory(), m_dlg->GetMode(), m_dlg->GetKeyStyle(), m_dlg->GetExtra(),
                m_dlg->GetSpecialMode()};
    }
};

class CRoomInformationForwarder : public CForwarder<CRoomInformationDlg> {
public:
    explicit CRoomInformationForwarder(uint8_t room) : CForwarder<CRoomInformationDlg>(room) {}
    // An empty string stands for no request: whatever the dialog may have put into the text is
    // dropped when it returns false.
    std::string TakeChatRequest() override
    {
        std::string text;
        return m_dlg->GetChatRequest(text) ? text : std::string();
    }
    std::string GetMailRequest() const override
    {
        std::string name;
        return m_dlg->GetMailRequest(name) ? name : std::string();
    }
    bool IsEnterRequested() const override { return m_dlg->IsEnterRequested(); }
    int GetRoomNumber() const override { return m_dlg->GetRoomNumber(); }
};

// The lobbies and the rooms (which ask through their own request interface) read the same flag.
class COptionForwarder : public CForwarder<COptionDlg>, public IRoomDialogRequests {
public:
    // Reads the flag and clears it in one step, so a display switch is reported once: after a Save
    // that changed the mode the first call gives true and the next one false, until another Save
    // changes it again.
    bool TakeDisplayChanged() override
    {
        const bool changed = m_dlg->IsDisplayChanged();
        m_dlg->ClearDisplayChanged();
        return changed;
    }
};

} // namespace

// The object also implements IRoomDialogRequests, though it is returned as ILobbyDialog.
ILobbyDialog* MakeOptionLobbyDialog()
{
    return new COptionForwarder();
}

ILobbyDialog* MakeFriendNoticeLobbyDialog()
{
    return new CForwarder<CFriendNoticeDlg>();
}

ILobbyDialog* MakeAddFriendLobbyDialog()
{
    return new CForwarder<CAddFriendDlg>();
}

ILobbyDialog* MakeActivityLobbyDialog()
{
    return new CForwarder<CActDlg>();
}

ILobbyDialog* MakeRoomCreateLobbyDialog()
{
    return new CForwarder<CRoomCreateDlg>();
}

ILobbyDialog* MakeRoomPasswordLobbyDialog()
{
    return new CPasswordForwarder();
}

ILobbyDialog* MakeQuickEnterLobbyDialog()
{
    return new CQuickEnterForwarder();
}

ILobbyDialog* MakeRoomInformationLobbyDialog(int room)
{
    // Room numbers are bytes on the wire; the lobby gives only numbers of its store (0..199).
    return new CRoomInformationForwarder(uint8_t(room));
}

void InstallLobbyRoomDialogs()
{
    SLobbyDialogMakers& makers = LobbyLinks().dialogs;
    makers.roomCreate = &MakeRoomCreateLobbyDialog;
    makers.roomPassword = &MakeRoomPasswordLobbyDialog;
    makers.quickEnter = &MakeQuickEnterLobbyDialog;
    makers.roomInformation = &MakeRoomInformationLobbyDialog;
    makers.option = &MakeOptionLobbyDialog;
    makers.friendNotice = &MakeFriendNoticeLobbyDialog;
    makers.addFriend = &MakeAddFriendLobbyDialog;
    makers.activity = &MakeActivityLobbyDialog;
}

// Must name the same entries as InstallLobbyRoomDialogs; an entry forgotten here would keep
// pointing at its maker after removal.
void RemoveLobbyRoomDialogs()
{
    SLobbyDialogMakers& makers = LobbyLinks().dialogs;
    makers.roomCreate = nullptr;
    makers.roomPassword = nullptr;
    makers.quickEnter = nullptr;
    makers.roomInformation = nullptr;
    makers.option = nullptr;
    makers.friendNotice = nullptr;
    makers.addFriend = nullptr;
    makers.activity = nullptr;
}
