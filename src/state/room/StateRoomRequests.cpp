// The room screen's simple requests and openers: the seat click (player information, or the
// host's kick by double click), look or play, the boss, the invitation wait, the pop menu's
// friend, information, mail, baby and certificate items, the new-mail answer, the play-mode help
// and the chat panel's wheel routing, record list and whisper shortcut.
#include <cstring>
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlInput.h"
#include "2DControl/CtlEdit.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/edit/EditText.h"
#include "2DControl/effects/EftBase.h"
#include "2DControl/lists/CtlListCtrl.h"
#include "avatar/RoomAvatar.h"
#include "dialog/events/MoveUpHelpRule.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "data/room/RoomTypes.h"
#include "net/Msg.h"
#include "platform/clock/LocalTime.h"
#include "state/StateNet.h"
#include "state/lobby/LobbyHooks.h"
#include "state/lobby/LobbyUi.h"
#include "state/room/StateRoom.h"
#include "system/InstanceMgr.h"
#include "system/options/GameOption.h"
#include "system/services/DlgNav.h"
#include "ui/QelUIMgr.h"
#include "ui/UIDialog.h"

namespace roomrequests {

// Message ids. The kick carries one seat byte and the two friend requests carry the target's name;
// the other requests here go out without a body.
constexpr uint16_t kMsgKickSeat = 3008;
constexpr uint16_t kMsgSeatSwitch = 3021;
constexpr uint16_t kMsgLeaveFurniture = 4125;
constexpr uint16_t kMsgAddFriend = 2033;
constexpr uint16_t kMsgDelFriend = 2035;
constexpr uint16_t kMsgBoss = 2167;
constexpr uint16_t kMsgCancelInvite = 13071;
constexpr int kCertificateFollowUp = 11;
// A limit in bytes, not characters. A name of 25 double-byte characters takes 50 bytes; cutting at
// 49 would leave half of the last one, so CutName keeps 24 characters, 48 bytes.
constexpr size_t kWhisperNameBytes = 49;
constexpr uint32_t kDoubleClickMs = 500;

// The name cut to at most `limit` bytes without cutting a double-byte character.
std::string CutName(const std::string& name, size_t limit)
{
    return name.substr(0, GbkCutLength(name.data(), name.size(), limit));
}

// Gives an empty string while there is no player manager or no own record, so callers can compare
// without a null check. Otherwise the pointer leads to the player record's own name, so use it at
// once rather than keep it.
const char* OwnName()
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    const CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
    return own ? own->m_name : "";
}

// Null when the control is missing or is not a static; GiveWheel accepts null on either side.
Ctl2D::CCtlStatic* Wheel(const char* name)
{
    return dynamic_cast<Ctl2D::CCtlStatic*>(lobbyui::Find(name));
}

// Moves the mouse wheel from one window to the other. The old holder is switched off first, so the
// two never hold the wheel together; a null `to` only takes it away.
void GiveWheel(Ctl2D::CCtlStatic* to, Ctl2D::CCtlStatic* from)
{
    if (from) {
        from->EnableScrollWheel(false);
        from->SetNeedScrollWheel(0);
    }
    if (to) {
        to->SetNeedScrollWheel(1);
        to->EnableScrollWheel(true);
    }
}

// Takes over the delegate: when the layout lacks the control it is deleted here, so callers can
// pass a fresh MakeDelegate result without checking first.
void BindEvent(const char* name, int list, Ctl2D::CDelegate* d)
{
    if (Ctl2D::CCtlBase* c = lobbyui::Find(name))
        c->AddHandler(list, d);
    else
        delete d;
}

// The buttons that open a dialog of their own kind.
struct SOpener {
    const char* control;
    ERoomDialog kind;
};
// Both notes buttons lead to the mail dialog and share its slot, so a click on one is ignored
// while the other's dialog is open.
const SOpener kOpeners[] = {
    {"WingButton", RDLG_WINGS},       {"BangleButton", RDLG_BANGLE},   {"roomexchange", RDLG_EXCHANGE_AWARD},
    {"changeroomname", RDLG_ROOM_NAME}, {"setting", RDLG_OPTION},     {"invite", RDLG_INVITE},
    {"roomangel", RDLG_ANGEL_ENTRY},  {"NotesButton", RDLG_MAIL},      {"NotesButtonFlash", RDLG_MAIL},
};

} // namespace roomrequests

void CStateRoom::BindRequestControls()
{
    using namespace Ctl2D;
    // Control names count from 1 and seats from 0: AvatarCtl1 is seat 0. OnSeatAvatarClick makes
    // the same shift when it looks for the seat.
    for (int n = 1; n <= kPlayingSeats; ++n) {
        roomrequests::BindEvent(("AvatarCtl" + std::to_string(n)).c_str(), kOnClick,
                                MakeDelegate(this, &CStateRoom::OnSeatAvatarClick));
        roomrequests::BindEvent(("AvatarCtl" + std::to_string(n)).c_str(), kOnRightPress,
                                MakeDelegate(this, &CStateRoom::OnSeatRightPress));
    }
    for (const roomrequests::SOpener& o : roomrequests::kOpeners)
        roomrequests::BindEvent(o.control, kOnClick, MakeDelegate(this, &CStateRoom::OnOpenerClick));
    roomrequests::BindEvent("CohabitInfos", kOnClick, MakeDelegate(this, &CStateRoom::OnCohabitInfosClick));
    roomrequests::BindEvent("look", kOnClick, MakeDelegate(this, &CStateRoom::OnLookPlayClick));
    roomrequests::BindEvent("play", kOnClick, MakeDelegate(this, &CStateRoom::OnLookPlayClick));
    roomrequests::BindEvent("TheBoss", kOnClick, MakeDelegate(this, &CStateRoom::OnBossButtonClick));
    roomrequests::BindEvent("ButtonMoveUpHelp", kOnClick, MakeDelegate(this, &CStateRoom::OnMoveUpHelpClick));
    roomrequests::BindEvent("OpenRecord", kOnClick, MakeDelegate(this, &CStateRoom::OnOpenRecordClick));
    roomrequests::BindEvent("CloseRecord", kOnClick, MakeDelegate(this, &CStateRoom::OnCloseRecordClick));
    for (const char* n : {"AllChatList", "FriendChatList", "FamilyChatList", "RecordChatList"})
        roomrequests::BindEvent(n, kOnHover, MakeDelegate(this, &CStateRoom::OnChatListHover));
    // Line clicks come through the list control's own handlers, which pass the row. The delegate
    // is made only after the cast succeeded, so nothing is left to delete when a list is missing.
    // OnChatLineClick knows just these two lists, so a further list must be added there as well.
    for (const char* n : {"AllChatList", "FriendChatList"})
        if (auto* list = dynamic_cast<CCtlListCtrl*>(lobbyui::Find(n)))
            list->m_clickHandlers.Add(MakeDelegate(this, &CStateRoom::OnChatLineClick));
    if (CQelUIMgr* ui = CQelUIMgr::Get()) {
        if (CEftBase* open = ui->FindEffect("tranhelp1"))
            open->EndList().Add(MakeDelegate(this, &CStateRoom::OnHelpOpenEffectEnd));
        if (CEftBase* close = ui->FindEffect("tranhelp2"))
            close->EndList().Add(MakeDelegate(this, &CStateRoom::OnHelpCloseEffectEnd));
    }
}

// One handler serves the whole opener table; the sender's control name picks the row. A new opener
// needs just a row in kOpeners, as BindRequestControls walks the same table.
void CStateRoom::OnOpenerClick(int, Ctl2D::ICtlInput* sender, int)
{
    Ctl2D::CCtlBase* control = sender ? sender->GetCtl() : nullptr;
    if (!control)
        return;
    for (const roomrequests::SOpener& o : roomrequests::kOpeners) {
        if (control->m_name != o.control)
            continue;
        // A second click while the dialog is open is ignored (the first one stays owned).
        if (m_dialogs[o.kind])
            return;
        if (o.kind == RDLG_ROOM_NAME)
            m_roomNameOpen = 1;
        Create(o.kind);
        return;
    }
}

// Unlike the table's openers, a click here drops the open dialog and builds a new one, so it shows
// the present host. With the host seat empty or no maker linked, the old dialog is gone and none
// follows.
void CStateRoom::OnCohabitInfosClick(int, Ctl2D::ICtlInput*, int)
{
    Retire(RDLG_COHABIT_INFO);
    const CRoomSession* room = CRoomSession::Get();
    const CPlayerInfo* host = room ? room->SeatPlayer(room->hostSeat) : nullptr;
    const auto& maker = RoomLinks().dialogs.cohabitInfo;
    if (host && maker)
        Open(RDLG_COHABIT_INFO, maker(host->m_name));
}

void CStateRoom::SendKickSeat(uint8_t seat)
{
    CMsg msg(roomrequests::kMsgKickSeat);
    msg.Write(seat);
    StateNetSend(msg, 1);
}

// For the host, m_clickTime is the state between two clicks: 0 means none is waiting. A first
// click at 1000 stores that time; a second at 1300 is within 500 ms, so the time goes back to 0
// and the kick is sent. A second at 1600 is too late and kicks nobody.
void CStateRoom::OnSeatAvatarClick(int, Ctl2D::ICtlInput* sender, int)
{
    CRoomSession* room = CRoomSession::Get();
    Ctl2D::CCtlBase* clicked = sender ? sender->GetCtl() : nullptr;
    if (!room || !clicked)
        return;
    int seat = -1;
    // The sender is matched by control pointer, and the loop stops at the first hit because seat
    // is no longer negative. A control that is none of the seat areas leaves -1 and the click is
    // dropped.
    for (int k = 0; k < kPlayingSeats && seat < 0; ++k)
        if (lobbyui::Find(("AvatarCtl" + std::to_string(k + 1)).c_str()) == clicked)
            seat = k;
    if (seat < 0)
        return;
    const CPlayerInfo* player = room->seatPlayers[seat];
    // Only the host's click can become a kick, so everyone else gets the information at once,
    // without the double-click wait. An empty seat opens nothing.
    if (room->localSeat != room->hostSeat) {
        if (player)
            OpenPlayerInfo(player->m_name, player->m_gender);
        return;
    }
    ILocalTime* clock = Clock();
    if (!m_clickTime) {
        // The host's first click: the player's information opens 500 ms later unless a second
        // click comes.
        m_clickTime = clock ? clock->GetTime() : 0;
        m_clickedSeat = player ? uint8_t(seat) : 0;
        return;
    }
    if (clock && clock->IsElapsed(&m_clickTime, roomrequests::kDoubleClickMs, true))
        return;
    m_clickTime = 0;
    SendKickSeat(uint8_t(seat));
}

// Look and play send the same request without a direction; BindScreen shows one of the two
// buttons, depending on whether the local seat is a playing one.
void CStateRoom::OnLookPlayClick(int, Ctl2D::ICtlInput*, int)
{
    CRoomSession* room = CRoomSession::Get();
    if (!room)
        return;
    CRoomAvatar* actor = GetSeatActor(room->localSeat);
    // In a house room the leave message must go out before the seat switch. The hold is cleared
    // here right away, so another click does not send it again. This step does not depend on the
    // pair lock, which stops only the switch below.
    if (room->houseRoom && actor && actor->m_bModelHold) {
        // Off the furniture first.
        StateNetSend(CMsg(roomrequests::kMsgLeaveFurniture), 0);
        actor->m_bModelHold = 0;
    }
    if (m_pairLock == 0) {
        room->pendingInviteFlag = 0;
        StateNetSend(CMsg(roomrequests::kMsgSeatSwitch), 0);
    }
}

void CStateRoom::OnBossButtonClick(int, Ctl2D::ICtlInput*, int)
{
    StateNetSend(CMsg(roomrequests::kMsgBoss), 1);
}

// Only answer 2 withdraws the invitation; other answers send nothing.
void CStateRoom::OnInviteWaitAnswer(int answer)
{
    if (answer == 2)
        StateNetSend(CMsg(roomrequests::kMsgCancelInvite), 1);
}

void CStateRoom::OnNewMailAnswer(int answer)
{
    if (answer == 3)
        Create(RDLG_MAIL);
}

// Sends the full name of the pop menu's target; the shortening in OnPopWhisperClick applies to the
// chat line alone.
void CStateRoom::SendToPopTarget(uint16_t id) const
{
    CMsg msg(id);
    msg.WriteString(m_popTarget);
    StateNetSend(msg, 1);
}

void CStateRoom::OnPopAddFriendClick(int, Ctl2D::ICtlInput*, int)
{
    SendToPopTarget(roomrequests::kMsgAddFriend);
}

void CStateRoom::OnPopDelFriendClick(int, Ctl2D::ICtlInput*, int)
{
    SendToPopTarget(roomrequests::kMsgDelFriend);
}

// A target the player manager does not know is shown with sex 1, the value RedressParts treats as
// male.
void CStateRoom::OnPopInfoClick(int, Ctl2D::ICtlInput*, int)
{
    Retire(RDLG_PLAYER_INFO);
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    const CPlayerInfo* known = players ? players->FindPlayer(m_popTarget.c_str()) : nullptr;
    OpenPlayerInfo(m_popTarget.c_str(), known ? known->m_gender : 1);
}

// An open mail dialog is retired first, so the recipient is set on a new one. The recipient is
// skipped if the dialog could not be created.
void CStateRoom::OnPopSendMailClick(int, Ctl2D::ICtlInput*, int)
{
    Retire(RDLG_MAIL);
    if (Create(RDLG_MAIL))
        if (auto* mail = dynamic_cast<ILobbyDialog*>(m_dialogs[RDLG_MAIL]))
            mail->SetRecipient(m_popTarget.c_str());
}

void CStateRoom::OpenBabyInfoDlg(int, Ctl2D::ICtlInput*, int)
{
    Create(RDLG_BABY);
}

void CStateRoom::OnPopCertificateClick(int, Ctl2D::ICtlInput*, int)
{
    // The follow-up code is set before the dialog is created, so it is already in place when the
    // dialog starts.
    if (CDlgNav* followUp = CDlgNav::Get())
        followUp->m_nextCode = roomrequests::kCertificateFollowUp;
    Create(RDLG_CERTIFICATE);
}

// The help does not open over any dialog in this list. OnHelpOpenEffectEnd comes through here too,
// so its automatic opening obeys the same rule.
void CStateRoom::OnMoveUpHelpClick(int, Ctl2D::ICtlInput*, int)
{
    static const ERoomDialog kBusy[] = {RDLG_MUSIC_SELECT, RDLG_ROOM_NAME,  RDLG_INTER_MOTION, RDLG_PET_INFO,
                                        RDLG_RISK_RESULT,  RDLG_OPTION,     RDLG_ITEM_BAG,     RDLG_INVITE,
                                        RDLG_PLAYER_INFO,  RDLG_CHEER,      RDLG_EXCHANGE_AWARD, RDLG_BABY};
    for (ERoomDialog kind : kBusy)
        if (m_dialogs[kind])
            return;
    Retire(RDLG_MOVEUP_HELP);
    Create(RDLG_MOVEUP_HELP);
}

void CStateRoom::OnHelpOpenEffectEnd(Ctl2D::CEftBase*)
{
    Retire(RDLG_MOVEUP_HELP);
    const CRoomSession* room = CRoomSession::Get();
    const CGameOption* options = CGameOption::Get();
    if (!room || !options)
        return;
    // Only the modes with a page of their own open it by themselves, each while the switch its
    // page's tick governs is on (ticked off, it stays shut).
    const bool hasPage = room->playStyle == CRoomSession::kPlayStyleVZ || room->keyStyle == KEYS_DRUM ||
                         room->gameMode == GAME_GEM_BATTLE || room->keyStyle == KEYS_MOVE_UP ||
                         room->specialMode == 1 || room->specialMode == 2 || room->specialMode == 4;
    const int help = moveuphelp::HelpFlagFor(*room, false);
    // The test against kNoHelpFlag must stay ahead of GetHelpFlag: it keeps the no-flag value from
    // being cast and looked up as a real option.
    if (hasPage && help != moveuphelp::kNoHelpFlag && options->GetHelpFlag(CGameOption::EHelpFlag(help)))
        OnMoveUpHelpClick(0, nullptr, 0);
}

void CStateRoom::OnHelpCloseEffectEnd(Ctl2D::CEftBase*)
{
    Retire(RDLG_MOVEUP_HELP);
    lobbyui::Show(lobbyui::Find("ButtonMoveUpHelp"), false);
}

// Hovering a list picks which window the wheel scrolls: m_wheelTarget 0 is the chat window, 1 the
// record window. Another sender, or none, keeps the last choice, which is then applied again.
void CStateRoom::OnChatListHover(Ctl2D::ICtlInput* sender, int)
{
    Ctl2D::CCtlBase* control = sender ? sender->GetCtl() : nullptr;
    if (control) {
        const std::string& name = control->m_name;
        if (name == "AllChatList" || name == "FriendChatList" || name == "FamilyChatList")
            m_wheelTarget = 0;
        else if (name == "RecordChatList")
            m_wheelTarget = 1;
    }
    Ctl2D::CCtlStatic* chat = roomrequests::Wheel("win4");
    Ctl2D::CCtlStatic* record = roomrequests::Wheel("winRecord");
    if (m_wheelTarget == 0)
        roomrequests::GiveWheel(chat, record);
    else
        roomrequests::GiveWheel(record, chat);
}

void CStateRoom::OnOpenRecordClick(int, Ctl2D::ICtlInput*, int)
{
    lobbyui::Show(lobbyui::Find("RecordChatList"), true);
    lobbyui::Show(lobbyui::Find("OpenRecord"), false);
    lobbyui::Show(lobbyui::Find("CloseRecord"), true);
}

void CStateRoom::OnCloseRecordClick(int, Ctl2D::ICtlInput*, int)
{
    lobbyui::Show(lobbyui::Find("RecordChatList"), false);
    lobbyui::Show(lobbyui::Find("OpenRecord"), true);
    lobbyui::Show(lobbyui::Find("CloseRecord"), false);
    Ctl2D::CCtlStatic* record = roomrequests::Wheel("winRecord");
    // The wheel goes back to the chat window only if the record window held it; otherwise it would
    // keep going to a list that is now hidden.
    if (record && record->GetNeedScrollWheel())
        roomrequests::GiveWheel(roomrequests::Wheel("win4"), record);
}

void CStateRoom::OnChatLineClick(Ctl2D::ICtlInput*, int row)
{
    Ctl2D::CCtlBase* list = lobbyui::Find("AllChatList");
    // The list is chosen by which one is enabled, not by the sender. BindScreen starts with the
    // friends' list disabled, so rows are first looked up in the public list; the friends' list is
    // used once the public one is disabled or missing.
    if (!list || list->IsDisabled())
        list = lobbyui::Find("FriendChatList");
    if (!list || list->IsDisabled() || !LobbyLinks().chat.lineSender)
        return;
    PrepareWhisper(LobbyLinks().chat.lineSender(list, row));
}

void CStateRoom::OnPopWhisperClick(int, Ctl2D::ICtlInput*, int)
{
    PrepareWhisper(roomrequests::CutName(m_popTarget, roomrequests::kWhisperNameBytes));
}

// Both whisper shortcuts end here. An empty name or the player's own is ignored. For the name Ann
// the chat line becomes "[Ann] ", replacing what was typed before, and the message is typed after
// the space.
void CStateRoom::PrepareWhisper(const std::string& name)
{
    if (name.empty() || name == roomrequests::OwnName())
        return;
    auto* edit = dynamic_cast<Ctl2D::CCtlEdit*>(lobbyui::Find("ChatEdit"));
    if (!edit || !edit->GetEngine())
        return;
    edit->GetEngine()->SetTextNoNotify(("[" + name + "] ").c_str());
    // The keyboard focus, which the walking keys and the chat's history keys look at; the
    // hover target alone left the typed text going elsewhere.
    edit->TakeFocus();
}
