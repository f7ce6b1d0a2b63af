// The lobby view's entry and upkeep: the field reset, the entry with its first-entry requests,
// the per-frame upkeep while the hall shows the lobby view (panel effects, chat, pet talk and
// status, the lobby dialogs and their follow-ups, the mail poll, the opening), the music title
// line and the mail headers (6001).
#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/effects/EftBase.h"
#include "data/player/FriendNoticeQueue.h"
#include "data/player/MailBox.h"
#include "data/player/MailMsgReader.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "dialog/popups/ActiveDegreeDlg.h"
#include "net/Msg.h"
#include "note/chart/SongListMgr.h"
#include "platform/clock/LocalTime.h"
#include "platform/clock/TimeSource.h"
#include "sound/MusicPlayer.h"
#include "sound/SoundMgr.h"
#include "state/StateMgr.h"
#include "state/StateNet.h"
#include "state/StateServices.h"
#include "state/hall/StateCommunityHall.h"
#include "state/lobby/LobbyHooks.h"
#include "state/lobby/LobbyUi.h"
#include "state/lobby/OwnItemMsgs.h"
#include "system/InstanceMgr.h"
#include "system/files/Package.h"
#include "system/options/GameOption.h"
#include "system/scene/SceneMgr.h"
#include "ui/QelUIMgr.h"
#include "ui/UIDialog.h"

namespace {

constexpr int kSoundConnecting = 3;

// The list pictures the first entry fetches, in this order (player lists, then room rows).
const char* const kListPictures[SHallLobby::kListPics] = {
    "Accepter_Male.an", "Accepter_Female.an", "Spreader_Male.an", "Spreader_Female.an", "player_male.an",
    "player_female.an", "male.an",            "female.an",        "twt.an",           "empty.an",
    "man.an",           "Lobby123.an",        "Lobby126.an",      "Lobby125.an",      "Lobby124.an",
};

// The twelve controls the chat system takes over, in the order it takes them.
const char* const kChatControls[12] = {"ChatEdit",       "RecordChatList", "AllChatList", "FriendChatList",
                                       "FamilyChatList", "chatmode",       "friendchatmode", "Familychatmode",
                                       "expression",     "ChatSendButton", "win4",        "LoudSpeaker"};

} // namespace

// Null without a player manager, so a caller has to test the result before it reads a field.
CPlayerInfo* CStateCommunityHall::OwnRecord()
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    return players ? players->GetOwnInfo() : nullptr;
}

// Clock of the mail poll and of the music title. Without a local clock it stays 0, so the
// intervals measured with it never elapse. Its values must not be mixed with those of RealNow,
// which come from another source.
uint32_t CStateCommunityHall::LocalNow()
{
    CInstanceMgr* inst = CInstanceMgr::Get();
    ILocalTime* clock = inst ? inst->GetLocalTime() : nullptr;
    return clock ? clock->GetTime() : 0;
}

// Clock of the pet talk and the pet status. A time source set in the state services replaces the
// steady clock.
uint32_t CStateCommunityHall::RealNow()
{
    plat::clock::ITimeSource* source = GetStateServices().realTime;
    return source ? source->NowMs() : plat::clock::GetSteadyTimeSource().NowMs();
}

// Without a room session the answer is false, and the lobby then behaves as on a full server.
bool CStateCommunityHall::OnPlainServer()
{
    CRoomSession* room = CRoomSession::Get();
    return room && room->lineKind == kPlainServer;
}

// Has to run before LoadLobbyInterface: the assignment below also drops the control pointers of
// the room rows, and it saves the options request that LoadLobbyInterface clears.
void CStateCommunityHall::ResetLobbyFields()
{
    lobby = SHallLobby{};
    rooms.Reset();
    lobbyLeaveRequested = 0;
    userListOff = 1;
    riskResultPending = 0;
    // Starts the poll interval now, since the first entry asks for the mail itself. Left at 0, the
    // first update could find the interval long over and poll a second time.
    lobby.lastMailPoll = LocalNow();
    if (CGameOption* options = CGameOption::Get())
        lobby.arrivedWithOptionsRequest = options->LoginAnswer().openOptions;
    if (CStateMgr* mgr = CStateMgr::Get())
        mgr->SetDialog(CStateMgr::DLG_OVERLAY, nullptr);
    // Mail, room password and the building dialogs are not in this list and keep their slots.
    for (int slot : {HALL_ROOM_CREATE, HALL_PLAYER_INFO, HALL_HOUSE_INFO, HALL_OPTIONS, HALL_RAINBOW, HALL_BOSS_EVENT,
                     HALL_PET_INFO, HALL_RISK_RESULT, HALL_ADD_FRIEND, HALL_QUICK_ENTER, HALL_FRIEND_NOTICE,
                     HALL_ITEM_BAG, HALL_ROOM_INFO, HALL_ACTIVITY})
        m_dialogs[slot].reset();
}

// Brings up the lobby view. The panel, the place and the opening are set on each call, while the
// requests to the server go out just once, as long as lobbyNotEntered is 1. Setting openingDone to
// 0 makes the next UpdateLobbyView play the opening.
void CStateCommunityHall::EnterLobbyView()
{
    // 1.
    lobbyui::Show("ListShow", true);
    lobbyui::Enable("ListShow", true);
    lobbyui::Show("AvtShow", false);
    lobbyui::Show("AvatarShow", true);
    // 2.
    lobbyLeaveRequested = 0;
    // OnShortcutKey compares with this 4 before it hands keys to the chat history. The place is
    // set first because StorePlace takes no argument.
    hallPlace = 4;
    StorePlace();
    lobby.openingDone = 0;
    lobbyui::Show("lobby", true);
    // 3. The first entry of this hall state.
    if (lobbyNotEntered == 1) {
        if (LobbyLinks().chat.attachHall) {
            // A control that is not found still takes its position in the vector, so the positions
            // keep matching kChatControls.
            std::vector<Ctl2D::CCtlBase*> controls;
            for (const char* name : kChatControls)
                controls.push_back(lobbyui::Find(name));
            LobbyLinks().chat.attachHall(controls);
        }
        if (CGameOption* options = CGameOption::Get())
            options->SetLessonsDone(255);
        // Game and player records are emptied before the requests below go out; done later, this
        // could wipe what an answer has just stored.
        if (CRoomSession* room = CRoomSession::Get())
            room->ResetGame();
        if (CPlayerInfoMgr* players = CPlayerInfoMgr::Get())
            players->ClearPlayers();
        SetCurrentPackage("Datas\\UI.bin");
        if (LobbyLinks().loadItemCatalog)
            LobbyLinks().loadItemCatalog();
        // The index into listPics is the index into kListPictures: listPics[4] holds the frames of
        // player_male.an. Reordering the names changes what each index means.
        for (int i = 0; i < SHallLobby::kListPics; ++i)
            lobby.listPics[size_t(i)] = lobbyui::Frames((std::string("StateCommunityHall\\") + kListPictures[i]).c_str());
        Send(kMsgOwnInfo);
        Send(7017);
        if (!lobby.arrivedWithOptionsRequest)
            Send(2073);
        Send(2010);
        Send(2002);
        Send(2031);
        SendConfigRequest();
        {
            // The string is written even without a hook, as an empty one, so the message keeps its
            // layout.
            CMsg prizes(2088);
            prizes.WriteString(LobbyLinks().actPrizeFileName ? LobbyLinks().actPrizeFileName() : std::string());
            StateNetSend(prizes, 1);
        }
        Send(2098);
        Send(2090);
        Send(2120);
        Send(2059);
        // The same request as the periodic mail poll. The first list that comes back makes
        // OnMailList ask for the own items.
        CMsg mail(6000);
        mail.Write(uint8_t(0));
        StateNetSend(mail, 1);
        lobbyui::Notice(0, "与服务器连接中……");
        lobbyui::PlaySound(kSoundConnecting);
        // Nothing in this function switches the screen on again; that has to happen elsewhere once
        // the lobby is ready for input.
        if (CQelUIMgr* ui = CQelUIMgr::Get())
            ui->EnableScreen(false);
        // Back from a room, a song or the shop a new track starts at the next idle check.
        const int previous = PreviousState();
        if (previous == 6 || previous == 10 || previous == 14)
            if (CSoundMgr* sound = CSoundMgr::Get()) {
                sound->SetRestartFlag(true);
                sound->SetMusicOff(false);
            }
    }
    // 4.
    lobbyNotEntered = 0;
    // 5.
    if (!OnPlainServer())
        OpenActiveDegreeDialog();
}

void CStateCommunityHall::SendConfigRequest()
{
    // Both fields are sent even without a song manager, then as an empty tag and version 0.
    CMsg config(2071);
    CSongListMgr* songs = CSongListMgr::Get();
    config.WriteString(songs ? songs->GetConfigTag() : "");
    config.Write(int32_t(songs ? songs->GetConfigVersion() : 0));
    StateNetSend(config, 1);
}

void CStateCommunityHall::OpenActiveDegreeDialog()
{
    CStateMgr* mgr = CStateMgr::Get();
    if (!mgr)
        return;
    // Emptied first because the argument of the next call is built before SetDialog runs: without
    // this line the old overlay would still be in place while the new dialog is constructed.
    mgr->SetDialog(CStateMgr::DLG_OVERLAY, nullptr);
    mgr->SetDialog(CStateMgr::DLG_OVERLAY, new CActiveDegreeDlg);
}

// Runs the lobby's dialogs and timers for one frame. Where a dialog leaves a result, the order is
// fixed: run it, test the slot again because running may have emptied it, copy the result, then
// reset the slot. Reading after the reset would use a destroyed dialog.
void CStateCommunityHall::UpdateLobbyView()
{
    // 1. Panel effects.
    if (EffectFinished("AvtToUI1") && lobbyui::IsVisible("AvtShow"))
        lobbyui::Enable("AvtShow", true);
    // Second half of OnAvtShowClick, which shows ListShow disabled and starts AvtToUI2. The button
    // becomes usable and the avatar returns once the effect has finished; the visibility test
    // skips this if the panel was switched back meanwhile.
    if (EffectFinished("AvtToUI2") && lobbyui::IsVisible("ListShow")) {
        lobbyui::Enable("ListShow", true);
        lobbyui::Show("AvatarShow", true);
    }
    // 2.
    if (LobbyLinks().chat.update)
        LobbyLinks().chat.update();
    // 3.
    lobby.petTalk.Step(RealNow(), OwnRecord());
    // 4. Pet status every five minutes while a pet goes with the player.
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    CPlayerInfo* own = OwnRecord();
    const uint32_t real = RealNow();
    // The signed difference keeps a stamp slightly ahead of the clock harmless: 50 ms ahead gives
    // -50, where an unsigned one would be about 4.29 billion and send at once.
    if (players && own && own->m_pCurrentPet && int32_t(real - players->m_createTime) > int32_t(kPollMs)) {
        Send(11018);
        // Restarts the interval. The stamp lives in the player manager, so ResetLobbyFields does
        // not touch it.
        players->m_createTime = real;
    }
    // 5. A pet adventure result waits until none of these is open.
    if (riskResultPending &&
        NoDialogOpen({HALL_PLAYER_INFO, HALL_PET_INFO, HALL_RISK_RESULT, HALL_OPTIONS, HALL_ADD_FRIEND, HALL_MAIL,
                      HALL_FRIEND_NOTICE, HALL_QUICK_ENTER, HALL_ROOM_CREATE, HALL_ROOM_PASSWORD, HALL_ITEM_BAG,
                      HALL_ROOM_INFO, HALL_PARTNER, HALL_PARTNER_INFO, HALL_DAILY_TASK, HALL_AWARD_EXCHANGE,
                      HALL_HOUSE_INFO, HALL_BABY, HALL_REFINE, HALL_COMPOSE, HALL_CERTIFICATE, HALL_BRACELET, HALL_VIP,
                      HALL_TREASURE_HOUSE, HALL_RIGHTS_GAME, HALL_LOVE_TREE, HALL_RAINBOW})) {
        // The list above contains HALL_RISK_RESULT itself, so a new result also waits for the
        // previous one to be closed.
        OpenRiskResult();
        riskResultPending = 0;
    }
    // 6.
    RunPlayerInfo(true);
    // 7.
    for (int slot : {HALL_PET_INFO, HALL_ACTIVITY, HALL_RISK_RESULT, HALL_OPTIONS, HALL_BOSS_EVENT, HALL_ADD_FRIEND})
        RunDialog(slot);
    // 8. Mail.
    if (IUIDialog* mail = GetDialog(HALL_MAIL)) {
        mail->Run();
        if (m_dialogs[HALL_MAIL] && m_dialogs[HALL_MAIL]->IsClosed()) {
            CMailBox* box = CMailBox::Get();
            // Computed from the mail box after the reading is done, so mail read in the dialog no
            // longer counts. Without a mail box nothing is unread.
            lobby.newMail = box && box->AnyUnread() ? 1 : 0;
            ownitems::ShowMailButtons(lobby.newMail != 0);
            m_dialogs[HALL_MAIL].reset();
        }
    } else if (LocalNow() - lobby.lastMailPoll > kPollMs) {
        // Reached just when no mail dialog is open. That matters because the box is cleared below,
        // which would empty the list under a reader; OnMailList passes the same box to
        // ReadMailList when the answer comes.
        CMsg poll(6000);
        poll.Write(uint8_t(0));
        StateNetSend(poll, 1);
        lobby.lastMailPoll = LocalNow();
        if (CMailBox* box = CMailBox::Get())
            box->Clear();
    }
    // 9.
    RunDialog(HALL_HOUSE_INFO);
    // 10.
    if (RunDialog(HALL_FRIEND_NOTICE)) {
        // Notices still waiting keep the button visible; a missing queue counts as empty.
        CFriendNoticeQueue* queue = CFriendNoticeQueue::Get();
        if (!queue || queue->Size() == 0)
            lobbyui::Show("FriendNotice", false);
    }
    // 11. Quick enter: its choices start the stage search of the room list.
    if (auto* quick = dynamic_cast<ILobbyDialog*>(GetDialog(HALL_QUICK_ENTER))) {
        // The result can be read just from a dialog that implements ILobbyDialog. Another kind, or
        // an empty slot, goes through RunDialog in the else branch.
        quick->Run();
        if (m_dialogs[HALL_QUICK_ENTER] && m_dialogs[HALL_QUICK_ENTER]->IsClosed()) {
            if (quick->IsConfirmed()) {
                const SQuickJoinCriteria c = quick->GetCriteria();
                lobby.quickEnter[0] = c.style;
                lobby.quickEnter[1] = c.mode;
                lobby.quickEnter[2] = c.second;
                lobby.quickEnter[3] = c.third;
                lobby.quickEnter[4] = c.specialMode;
                // Refusals belong to one search. Kept over, they would rule out rooms that may
                // accept the new choices.
                lobby.refusedBySearch.clear();
                SearchStage();
            }
            m_dialogs[HALL_QUICK_ENTER].reset();
        }
    } else {
        RunDialog(HALL_QUICK_ENTER);
    }
    // 12.
    RunDialog(HALL_ROOM_CREATE);
    // 13. A password typed into the closed password dialog enters the selected room.
    if (IUIDialog* password = GetDialog(HALL_ROOM_PASSWORD)) {
        password->Run();
        if (m_dialogs[HALL_ROOM_PASSWORD] && m_dialogs[HALL_ROOM_PASSWORD]->IsClosed()) {
            // The text is copied out before the slot is reset. An empty password, typed or left by
            // closing the dialog, sends nothing. The room number goes out as one byte, so
            // selectedRoom has to be within 0..255.
            auto* typed = dynamic_cast<ILobbyDialog*>(password);
            const std::string text = typed ? typed->GetPassword() : std::string();
            if (!text.empty())
                SendRoomEntry(uint8_t(lobby.selectedRoom), text);
            m_dialogs[HALL_ROOM_PASSWORD].reset();
        }
    }
    // 14.
    RunDialog(HALL_ITEM_BAG);
    // 15. Room information: its chat, mail and enter requests.
    if (auto* info = dynamic_cast<ILobbyDialog*>(GetDialog(HALL_ROOM_INFO))) {
        info->Run();
        // Asked for in every frame while the dialog runs, not just at its end. A request for abc
        // puts "[abc] " into the chat line.
        const std::string chat = info->TakeChatRequest();
        if (!chat.empty())
            lobbyui::SetText("ChatEdit", "[" + chat + "] ");
        if (m_dialogs[HALL_ROOM_INFO] && m_dialogs[HALL_ROOM_INFO]->IsClosed()) {
            // Both requests are copied before the slot is emptied, and the slot is emptied before
            // the next dialog opens. A mail request wins over an enter request.
            const std::string mailTo = info->GetMailRequest();
            const bool enter = info->IsEnterRequested();
            m_dialogs[HALL_ROOM_INFO].reset();
            if (!mailTo.empty()) {
                if (auto* mail = dynamic_cast<ILobbyDialog*>(OpenDialog(HALL_MAIL)))
                    mail->SetRecipient(mailTo.c_str());
            } else if (enter) {
                EnterSelectedRoom();
            }
        }
    } else {
        RunDialog(HALL_ROOM_INFO);
    }
    // 16. The opening, once after each entry.
    if (lobby.openingDone == 0) {
        lobby.openingDone = 1;
        for (const char* name : {"tranwin11", "tranwin21", "tranwin41"})
            RestartEffect(name);
        if (CSysMusic* music = CSysMusic::Get()) {
            // The start time and the two flags drive UpdateNowPlaying: it shows the title at its
            // next call and fades it after kTitleMs.
            CSysMusic::SBackgroundTrack& track = music->GetBackgroundTrack();
            track.nStartTime = LocalNow();
            track.bAnnounce = 1;
            track.bStarted = 1;
        }
        lobbyui::Show("lobby", true);
        if (CSceneMgr* scene = CSceneMgr::Get())
            scene->enabled = 0;
    }
}

// Shows the title of a new track once and fades it once. bAnnounce stands for the title still to
// be shown, bStarted for the fade still to be started; each is cleared when its step is done, so
// calling this in every frame is harmless.
void CStateCommunityHall::UpdateNowPlaying()
{
    CSysMusic* music = CSysMusic::Get();
    if (!music)
        return;
    CSysMusic::SBackgroundTrack& track = music->GetBackgroundTrack();
    // Unsigned subtraction stays right when the millisecond clock wraps between the two times.
    const uint32_t since = LocalNow() - track.nStartTime;
    if (since <= kTitleMs && track.bAnnounce) {
        RestartEffect("tranwin52");
        Ctl2D::CCtlBase* title = lobbyui::Find("MusicName");
        lobbyui::Show(title, true);
        lobbyui::SetText(title, music->GetTrackTitle(int(track.nKind)));
        track.bAnnounce = 0;
        // Undoes the fade of the previous title, which would otherwise carry over to this one.
        ResetEffect("AlphaTran");
    }
    if (since > kTitleMs && track.bStarted) {
        if (Ctl2D::CEftBase* fade = Effect("AlphaTran"))
            fade->Start();
        track.bStarted = 0;
    }
}

void CStateCommunityHall::OnMailList(CMsg* msg)
{
    const SMailListRead list = ReadMailList(*msg, CMailBox::Get());
    // An answer without unread mail does not lower the flag; that happens when the mail dialog
    // closes or the fields are reset.
    if (list.anyUnread)
        lobby.newMail = 1;
    if (lobby.firstMailListPending != 1)
        return;
    // The own item list from its first entry, then the items in use.
    CMsg items(kMsgItemList);
    items.Write(int32_t(0));
    StateNetSend(items, 1);
    StateNetSend(CMsg(7017), 1);
    // Later polls end at the test above, so the item requests go out once per reset of the lobby
    // fields.
    lobby.firstMailListPending = 0;
}
