#pragma once
// What the channel lobby needs of work that lives elsewhere: the thirteen dialogs it opens in
// its slots, the chat system's handling of the lobby's chat controls, the web radio, and the
// owners of a few messages the lobby passes on. Each owner fills its entry when its class
// exists; an empty dialog maker logs and opens nothing, any other empty entry is skipped.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "state/lobby/LobbyRooms.h"
#include "ui/UIDialog.h"

class CMsg;
namespace Ctl2D {
class CCtlBase;
}

// A dialog in one of the lobby's slots. The dialog base gives Run, IsClosed, Close and
// OnNetMsg; the queries answer what the lobby asks of the dialog kinds that have them.
class ILobbyDialog : public IUIDialog {
public:
    // Player and room information: a text for the chat input ("" none), taken once.
    virtual std::string TakeChatRequest() { return {}; }
    // Player and room information: the name a mail is to be written to ("" none).
    virtual std::string GetMailRequest() const { return {}; }
    // Room information: the player asked to enter the shown room.
    virtual bool IsEnterRequested() const { return false; }
    // Room information: the room number it shows (-1 none).
    virtual int GetRoomNumber() const { return -1; }
    // Room password: the typed password.
    virtual std::string GetPassword() const { return {}; }
    // Quick enter: closed with OK, and the criteria chosen (style byte included).
    virtual bool IsConfirmed() const { return false; }
    virtual SQuickJoinCriteria GetCriteria() const { return {}; }
    // Mail: the recipient of a new mail.
    virtual void SetRecipient(const char* name) {}
    // Player information: the player asked for the compose dialog.
    virtual bool IsComposeRequested() const { return false; }
    // Player information: the name whose house is to be visited ("" none).
    virtual std::string GetHouseRequest() const { return {}; }
    // Options: Save switched the display mode since the last ask (the flag is cleared).
    virtual bool TakeDisplayChanged() { return false; }
};

struct SLobbyDialogMakers {
    std::function<ILobbyDialog*()> roomCreate;                                   // CRoomCreateDlg
    std::function<ILobbyDialog*()> roomPassword;                                 // CRoomPasswordDlg
    std::function<ILobbyDialog*(const char* name, int flag)> playerInformation;  // CPlayerInformationDlg
    std::function<ILobbyDialog*()> petInfo;                                      // CPetInfoDlg
    std::function<ILobbyDialog*(int count, const int32_t (&items)[5])> riskResult; // CRiskResultDlg
    std::function<ILobbyDialog*()> option;                                       // COptionDlg
    std::function<ILobbyDialog*()> quickEnter;                                   // CQuickEnterDlg
    std::function<ILobbyDialog*()> mail;                                         // CMailDlg
    std::function<ILobbyDialog*()> friendNotice;                                 // CFriendNoticeDlg
    std::function<ILobbyDialog*()> addFriend;                                    // CAddFriendDlg
    std::function<ILobbyDialog*()> itemBag;                                      // CItemDlg
    std::function<ILobbyDialog*(int room)> roomInformation;                      // CRoomInformationDlg
    std::function<ILobbyDialog*()> activity;                                     // CActDlg
    // The match lobby's further dialogs.
    std::function<ILobbyDialog*(const char* name)> visitedHouse;                 // CVisitHouseInfoDlg
    std::function<ILobbyDialog*()> partnerInfo;                                  // CPartnerInfoDlg
    // Dialogs whose classes exist: an empty entry makes the real one (tests fill their own).
    std::function<IUIDialog*()> refine;         // CRefineDlg
    std::function<IUIDialog*()> compose;        // CRefineExDlg
    std::function<IUIDialog*()> eventInquiries; // CEventInquiresDlg
};

struct SLobbyChatLinks {
    // CChatSysMgr::AttachControls with the lobby's ten chat controls in their order (ChatEdit,
    // AllChatList, FriendChatList, FamilyChatList, chatmode, friendchatmode, Familychatmode,
    // expression, ChatSendButton, win4; absent ones are null).
    std::function<void(const std::vector<Ctl2D::CCtlBase*>& controls)> attachControls;
    // CChatSysMgr::AttachControlsHall with the hall lobby view's twelve chat controls in their
    // order (ChatEdit, RecordChatList, AllChatList, FriendChatList, FamilyChatList, chatmode,
    // friendchatmode, Familychatmode, expression, ChatSendButton, win4, LoudSpeaker).
    std::function<void(const std::vector<Ctl2D::CCtlBase*>& controls)> attachHall;
    std::function<void()> detachControls;  // CChatSysMgr::DetachControls
    std::function<void()> update;          // CChatSysMgr::Update
    std::function<void(int key)> historyKey; // CChatSysMgr::OnHistoryKey
    // The sender's name of a line of a chat list ("" none): the whisper shortcut.
    std::function<std::string(Ctl2D::CCtlBase* list, int row)> lineSender;
    // CChatSysMgr::AppendLine(list, text, colour, name, flag).
    std::function<void(Ctl2D::CCtlBase* list, const char* text, uint32_t colour, const char* name, int flag)> appendLine;
};

struct SLobbyLinks {
    SLobbyDialogMakers dialogs;
    SLobbyChatLinks chat;
    // CWebRadio.
    std::function<void()> radioStart, radioStop;
    std::function<bool()> radioRunning;
    // Owners of messages the lobby hands on: the time sample (2030), server configuration
    // chunks (2072), activity prize file chunks (2089) and prize flags (2121), the own pet's
    // status (11019).
    std::function<void(CMsg*)> timeSample, serverConfig, actPrizeChunk, actPrizeFlags, petStatus;
    // The activity prize table's file name for 2088 ("" until the table exists).
    std::function<std::string()> actPrizeFileName;
    // The item catalogue's loader (CItemCatalog::LoadItemInfo), run when not yet loaded.
    std::function<void()> loadItemCatalog;
};

// The process-wide entries (main thread only).
SLobbyLinks& LobbyLinks();
// Puts back the entries the process starts with (the chat system's handling of the lobby's chat
// controls, the owners of the messages the lobby hands on; no dialog makers).
void RestoreDefaultLobbyLinks();

// Logs that no maker is installed for the dialog class.
void LogMissingLobbyDialog(const char* className);

// Makes a dialog through its maker; an empty maker logs the dialog's class name and gives null.
template <class Maker, class... Args>
ILobbyDialog* MakeLobbyDialog(const Maker& maker, const char* className, Args&&... args)
{
    if (maker)
        return maker(std::forward<Args>(args)...);
    LogMissingLobbyDialog(className);
    return nullptr;
}
