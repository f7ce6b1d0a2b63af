/*
 * Drives the match lobby from its opening requests to the change of state. After Initialize, each
 * MainStep advances the countdown, runs the open dialogs and checks whether a departure can
 * finish. Dialogs live in slots owned by the state, and what a closed dialog asked for is read
 * before its slot is emptied. Leaving has two stages: Leave starts the exit effects and the
 * fade-out and notes the next state, and StepLeaving makes the change in a later step, once the
 * effect and the fade are over; a partner channel waits for the fade alone.
 */
#include "state/matchlobby/StateMatchLobby.h"

#include <cstring>
#include <thread>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlEdit.h"
#include "2DControl/effects/EftBase.h"
#include "data/player/FriendNoticeQueue.h"
#include "data/player/MailBox.h"
#include "data/player/PartnerTeamMgr.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "dialog/popups/EventInquiresDlg.h"
#include "dialog/refine/RefineDlg.h"
#include "dialog/refine/RefineExDlg.h"
#include "net/Msg.h"
#include "note/chart/SongListMgr.h"
#include "platform/clock/LocalTime.h"
#include "platform/clock/NormalTimer.h"
#include "sound/SoundMgr.h"
#include "state/StateFactory.h"
#include "state/StateMgr.h"
#include "state/StateNet.h"
#include "state/StateServices.h"
#include "state/lobby/LobbyHooks.h"
#include "state/lobby/LobbyUi.h"
#include "system/InstanceMgr.h"
#include "system/options/GameOption.h"
#include "system/render/FontMgr.h"
#include "system/render/UIPicMgr.h"
#include "system/scene/SceneMgr.h"
#include "ui/QelUIMgr.h"
#include "ui/UISharedFont.h"

using namespace Ctl2D;
using namespace lobbyui;

namespace {
constexpr int kSoundEnter = 3;
constexpr int kSoundOpen = 231;
constexpr int kSoundLeave = 230;
constexpr int kMusicLobby = 1;
constexpr int kPartnerLayer = 9;

const char* const kEntranceEffects[] = {"tranwin11", "tranwin21", "tranwin31", "tranwin41"};
const char* const kExitEffects[] = {"tranwin12", "tranwin22", "tranwin32", "tranwin42"};

CQelUIMgr* Ui()
{
    return CQelUIMgr::Get();
}

void PlayEffect(int effect)
{
    PlayStateEffect(effect);
}

void SendEmpty(uint16_t id)
{
    StateNetSend(CMsg(id), 1);
}

void SendMailListRequest()
{
    CMsg msg(6000);
    msg.Write(uint8_t(0));
    StateNetSend(msg, 1);
}

// Null for an empty slot and for a dialog without this interface, so callers test the result.
ILobbyDialog* AsLobbyDialog(const std::unique_ptr<IUIDialog>& dialog)
{
    return dynamic_cast<ILobbyDialog*>(dialog.get());
}
} // namespace

// GoBack closes the first open dialog it meets in this order, one for each press.
const CStateMatchLobby::ESlot CStateMatchLobby::kEscapeOrder[10] = {
    SLOT_PLAYER_INFO, SLOT_VISITED_HOUSE, SLOT_OPTION,     SLOT_MAIL,  SLOT_REFINE,
    SLOT_COMPOSE,     SLOT_FRIEND_NOTICE, SLOT_ADD_FRIEND, SLOT_ITEMS, SLOT_PARTNER_INFO};
const CStateMatchLobby::ESlot CStateMatchLobby::kForwardOrder[9] = {
    SLOT_REFINE,        SLOT_COMPOSE, SLOT_EVENT_INQUIRIES, SLOT_MAIL,        SLOT_PLAYER_INFO,
    SLOT_VISITED_HOUSE, SLOT_ITEMS,   SLOT_OPTION,          SLOT_PARTNER_INFO};

CStateMatchLobby::CStateMatchLobby()
{
    // The channel kind is copied here because the picture folders, the opening requests and the
    // stage line depend on it. Without a room session it stays 0, which is none of the three
    // kinds.
    if (CRoomSession* room = CRoomSession::Get()) {
        m_channelKind = room->lineKind;
        m_gameModeIndex = room->gameMode;
    }
    // The poll interval counts from here, so the first poll is due after 300000 ms, five minutes;
    // Initialize sends the first request itself.
    m_mailPollTime = LocalNow();
    if (CGameOption* options = CGameOption::Get())
        m_openOptions = options->LoginAnswer().openOptions != 0;
    // The chat lines of this screen are written in SimSun 12.
    if (CFontMgr* fonts = CFontMgr::Get())
        SharedListFont() = fonts->GetFont("SimSun", 0, 12, 14, false);
}

CStateMatchLobby::~CStateMatchLobby()
{
    // Every slot's dialog goes with the state, the partner information after its layer.
    ClosePartnerInfo();
    // Members are destroyed in reverse order of declaration and m_dialogs is declared first, so
    // without this loop the dialogs would outlive the state's other members.
    for (auto& dialog : m_dialogs)
        dialog.reset();
}

uint32_t CStateMatchLobby::LocalNow() const
{
    CInstanceMgr* instance = CInstanceMgr::Get();
    ILocalTime* clock = instance ? instance->GetLocalTime() : nullptr;
    // Without a clock every reading is 0, so differences stay 0 and no interval comes due.
    return clock ? clock->GetTime() : 0;
}

uint32_t CStateMatchLobby::GameNow() const
{
    // The server's time sample goes to this timer, which is why the countdown reads it; the mail
    // poll and the stage line use the local clock.
    CInstanceMgr* instance = CInstanceMgr::Get();
    INormalTimer* timer = instance ? instance->GetNormalTimer() : nullptr;
    return timer ? timer->GetTime() : 0;
}

bool CStateMatchLobby::FadeOver() const
{
    CQelUIMgr* ui = Ui();
    // A missing interface or a fade that was not started counts as over, so neither can hold up a
    // departure.
    return !ui || !ui->IsFading() || ui->IsFadeDone();
}

void CStateMatchLobby::LoadPicFolders()
{
    CUIPicMgr* pics = CUIPicMgr::Get();
    if (!pics)
        return;
    // Loaded after server selection too: no earlier state of this client loads the folder, and
    // a folder already loaded is passed over picture by picture.
    pics->LoadPics("matchlobby\\", kStateId);
    if (m_channelKind == CHANNEL_PARTNER)
        pics->LoadPics("Partner\\", kStateId);
    // Kinds 5, 6 and 7 pass this test, so a partner channel loads this folder as well as its own.
    // UnloadPicFolders repeats both conditions and has to change with them.
    if (m_channelKind >= CHANNEL_MATCH)
        pics->LoadPics("AngelBadge\\", kStateId);
    pics->LoadPics("SuperCallDlg\\", kStateId);
}

void CStateMatchLobby::UnloadPicFolders()
{
    if (CMailBox* mail = CMailBox::Get())
        mail->Clear();
    // Undoes the attachControls call of Initialize.
    if (LobbyLinks().chat.detachControls)
        LobbyLinks().chat.detachControls();
    CloseSlot(SLOT_EVENT_INQUIRIES);
    CStateMgr* mgr = CStateMgr::Get();
    CUIPicMgr* pics = CUIPicMgr::Get();
    // The manager's current state is read here as the place the player is going to, not as this
    // lobby.
    const bool toServerSelection = mgr && mgr->GetCurrentStateId() == kStateLobbySel;
    if (pics) {
        // On the way to server selection both folders stay loaded, except that a partner sign-up
        // still drops the lobby's own. On the way to another state both go.
        if (!toServerSelection) {
            pics->UnloadPics("matchlobby\\");
            pics->UnloadPics("lobbysel\\");
        } else if (m_partnerSignUp) {
            pics->UnloadPics("matchlobby\\");
        }
        if (m_channelKind == CHANNEL_PARTNER)
            pics->UnloadPics("Partner\\");
        if (m_channelKind >= CHANNEL_MATCH)
            pics->UnloadPics("AngelBadge\\");
    }
    if (mgr && mgr->GetDialog(CStateMgr::DLG_OVERLAY))
        mgr->SetDialog(CStateMgr::DLG_OVERLAY, nullptr);
    if (pics)
        pics->UnloadPics("SuperCallDlg\\");
}

void CStateMatchLobby::Initialize()
{
    const bool partner = m_channelKind == CHANNEL_PARTNER;
    if (LobbyLinks().chat.attachControls) {
        // The lobby's ten chat places, in the chat system's order; this screen's mouse area
        // for the chat is win1.
        std::vector<CCtlBase*> controls;
        // A control missing from the layout still takes its place as null, so the ones after it
        // keep their positions.
        for (const char* name : {"ChatEdit", "AllChatList", "FriendChatList", "FamilyChatList", "chatmode", "friendchatmode",
                                 "Familychatmode", "expression", "ChatSendButton", "win1"})
            controls.push_back(Find(name));
        LobbyLinks().chat.attachControls(controls);
    }
    if (CRoomSession* room = CRoomSession::Get())
        room->ResetGame();
    if (CPlayerInfoMgr* players = CPlayerInfoMgr::Get())
        players->ClearPlayers();
    if (CSceneMgr* scene = CSceneMgr::Get())
        scene->ClearScene();

    m_picMale = Frames("MatchLobby\\male.an");
    m_picFemale = Frames("MatchLobby\\female.an");
    m_picPlayerMale = Frames("MatchLobby\\player_male.an");
    m_picPlayerFemale = Frames("MatchLobby\\player_female.an");
    m_picMat = Frames("MatchLobby\\twt.an");
    m_picEmpty = Frames("MatchLobby\\empty.an");

    SendEmpty(2000);
    // The wait blocks this thread for 100 ms between message 2000 and the requests after it. A
    // sleep service, when one is set, takes the place of the real sleep.
    if (partner) {
        // The partner server takes the sign-up only a moment after the player's record.
        if (GetStateServices().sleep)
            GetStateServices().sleep(kPartnerWaitMs);
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(kPartnerWaitMs));
    }
    SendEmpty(2010);
    SendEmpty(2031);
    if (!partner) {
        CMsg msg(2071);
        CSongListMgr* songs = CSongListMgr::Get();
        // Without a song list both fields are still written, so the layout of the message does not
        // change.
        msg.WriteString(songs ? songs->GetConfigTag() : "");
        msg.Write(int32_t(songs ? songs->GetConfigVersion() : 0));
        StateNetSend(msg, 1);
    }
    SendMailListRequest();
    if (!partner)
        SendEmpty(2509);

    CQelUIMgr* ui = Ui();
    Notice(0, "与服务器连接中……");
    if (ui)
        ui->StartFadeIn(kFadeMs);
    PlayEffect(kSoundEnter);
    if (ui)
        ui->EnableScreen(false);
    if (CSoundMgr* sound = CSoundMgr::Get())
        sound->PlayMusic(kMusicLobby, true);
    if (!partner)
        SendEmpty(2500);
    if (ui)
        ui->EnableScreen(true);
    if (partner) {
        // The sign-up goes out after the other requests. The flag set with it later lets MainStep
        // leave without the exit effect and makes UnloadPicFolders drop the lobby pictures.
        SendEmpty(12025);
        m_partnerSignUp = true;
        if (CPartnerTeamMgr* team = CPartnerTeamMgr::Get())
            team->SetSignedUp(true);
        Show("partnermode", true);
    }
    if (CStateMgr* mgr = CStateMgr::Get())
        mgr->SetPartnerChallenge(false);
    if (ui)
        ui->CloseNotice();
}

void CStateMatchLobby::MainStep()
{
    if (LobbyLinks().chat.update)
        LobbyLinks().chat.update();
    StepCountdown();
    // The result waits until no slot is in use, so it does not open over a dialog the player is
    // busy with.
    if (m_adventurePending && !AnyDialogOpen()) {
        OpenDialog(SLOT_ADVENTURE_RESULT,
                   MakeLobbyDialog(LobbyLinks().dialogs.riskResult, "CRiskResultDlg", m_adventureCount, m_adventureItems));
        // Cleared even when no dialog could be made, since OpenDialog ignores null; otherwise the
        // attempt would repeat in each step.
        m_adventurePending = false;
    }
    // A partner sign-up leaves as soon as the fade allows, without waiting for the exit effect.
    if (m_leaving && (m_partnerSignUp || m_channelKind == CHANNEL_PARTNER) && FadeOver()) {
        StepLeaving();
        return;
    }
    RunDialogs();
    // The entrance effects wait for the first step, after the dialogs have run once, and the flag
    // keeps them from starting again.
    if (m_firstStep) {
        m_firstStep = false;
        CQelUIMgr* ui = Ui();
        for (const char* name : kEntranceEffects)
            if (CEftBase* effect = ui ? ui->FindEffect(name) : nullptr)
                effect->Start();
        PlayEffect(kSoundOpen);
    }
    // The effect and the fade may end in either order; the change waits for the later one. Until
    // then the dialogs and the countdown keep running.
    if (m_exitEffectDone && FadeOver()) {
        StepLeaving();
        return;
    }
    StepStageLine();
    StepMusicTitle();
}

void CStateMatchLobby::StepLeaving()
{
    ClosePartnerInfo();
    // The event desk is not in this list: UnloadPicFolders closes it through CloseSlot, which also
    // unloads its pictures.
    for (ESlot slot : {SLOT_PLAYER_INFO, SLOT_OPTION, SLOT_MAIL, SLOT_FRIEND_NOTICE, SLOT_REFINE, SLOT_COMPOSE})
        m_dialogs[slot].reset();
    m_exitEffectDone = false;
    // The request is copied and its flags are cleared before the change of state, so a further
    // step cannot carry out the same departure twice.
    const int next = m_nextState;
    const bool leaving = m_leaving;
    m_leaving = false;
    if (next == kStateLobbySel)
        SendEmpty(1009);
    CStateMgr* mgr = CStateMgr::Get();
    if (!mgr)
        return;
    // An exit effect that ended while no departure was flagged skips the scene change but still
    // reaches ChangeState.
    if (leaving && GetStateServices().changeScene)
        GetStateServices().changeScene(next);
    mgr->ChangeState(next);
}

void CStateMatchLobby::StepCountdown()
{
    m_countdown.Step(GameNow());
}

void CStateMatchLobby::StepStageLine()
{
    if (m_channelKind != CHANNEL_STAGE)
        return;
    // The unsigned difference stays right across a wrap of the clock. With the last line at
    // 100000, a step at 129999 returns and one at 130000 writes the next line.
    const uint32_t now = LocalNow();
    if (now - m_stageLineTime < kStageLineMs)
        return;
    // The time is noted even when no chat is linked, so the interval restarts either way.
    m_stageLineTime = now;
    if (LobbyLinks().chat.appendLine)
        LobbyLinks().chat.appendLine(Find("AllChatList"), kStageLine, kStageLineColour, "", 0);
}

// ---- dialogs ------------------------------------------------------------------------------

IUIDialog* CStateMatchLobby::GetDialog(int slot) const
{
    return slot >= 0 && slot < SLOT_COUNT ? m_dialogs[slot].get() : nullptr;
}

void CStateMatchLobby::SetDialog(int slot, IUIDialog* dialog)
{
    // The state owns the dialog from the moment of the call, so one for an invalid slot is deleted
    // here and not left to the caller.
    if (slot < 0 || slot >= SLOT_COUNT) {
        delete dialog;
        return;
    }
    // The old partner dialog's layer has to be reset before the dialog is replaced.
    if (slot == SLOT_PARTNER_INFO)
        ClosePartnerInfo();
    m_dialogs[slot].reset(dialog);
}

void CStateMatchLobby::OpenDialog(int slot, IUIDialog* dialog)
{
    // A null dialog leaves the slot as it is, whereas SetDialog would empty it.
    if (dialog)
        SetDialog(slot, dialog);
}

void CStateMatchLobby::CloseSlot(int slot)
{
    if (slot == SLOT_PARTNER_INFO)
        return ClosePartnerInfo();
    if (slot < 0 || slot >= SLOT_COUNT)
        return;
    // The event desk loads its own picture folder: it goes with the desk.
    if (auto* desk = dynamic_cast<CEventInquiresDlg*>(m_dialogs[slot].get()))
        desk->CloseAndUnload();
    m_dialogs[slot].reset();
}

void CStateMatchLobby::ClosePartnerInfo()
{
    if (!m_dialogs[SLOT_PARTNER_INFO])
        return;
    // The partner information shows its windows in layer 9, which goes first.
    if (CQelUIMgr* ui = Ui())
        ui->ResetLayer(kPartnerLayer);
    m_dialogs[SLOT_PARTNER_INFO].reset();
}

bool CStateMatchLobby::AnyDialogOpen() const
{
    for (const auto& dialog : m_dialogs)
        if (dialog)
            return true;
    return false;
}

void CStateMatchLobby::RunSimple(int slot)
{
    if (!m_dialogs[slot])
        return;
    m_dialogs[slot]->Run();
    // The slot is tested again because running a dialog can lead to code that empties it. The
    // index itself is not checked, so callers pass valid slots.
    if (m_dialogs[slot] && m_dialogs[slot]->IsClosed())
        CloseSlot(slot);
}

void CStateMatchLobby::RunDialogs()
{
    RunPlayerInfo();
    for (int slot : {SLOT_VISITED_HOUSE, SLOT_OPTION, SLOT_ADD_FRIEND})
        RunSimple(slot);
    // Closing the refine dialog leads on to the compose dialog, unless one is already open. The
    // compose slot runs right after this block, so a new dialog gets its first run in the same
    // step.
    if (m_dialogs[SLOT_REFINE]) {
        m_dialogs[SLOT_REFINE]->Run();
        if (m_dialogs[SLOT_REFINE] && m_dialogs[SLOT_REFINE]->IsClosed()) {
            m_dialogs[SLOT_REFINE].reset();
            if (!m_dialogs[SLOT_COMPOSE])
                OpenCompose();
        }
    }
    RunSimple(SLOT_COMPOSE);
    RunMail();
    if (m_dialogs[SLOT_FRIEND_NOTICE]) {
        m_dialogs[SLOT_FRIEND_NOTICE]->Run();
        if (m_dialogs[SLOT_FRIEND_NOTICE] && m_dialogs[SLOT_FRIEND_NOTICE]->IsClosed()) {
            CFriendNoticeQueue* queue = CFriendNoticeQueue::Get();
            // The notice button stays visible while further notices are waiting in the queue.
            if (!queue || queue->Size() == 0)
                Show("FriendNotice", false);
            m_dialogs[SLOT_FRIEND_NOTICE].reset();
        }
    }
    // The adventure result runs here as every other slot does, and goes when it is done.
    for (int slot : {SLOT_ITEMS, SLOT_EVENT_INQUIRIES, SLOT_PARTNER_INFO, SLOT_ADVENTURE_RESULT})
        RunSimple(slot);
}

void CStateMatchLobby::RunPlayerInfo()
{
    std::unique_ptr<IUIDialog>& info = m_dialogs[SLOT_PLAYER_INFO];
    if (!info)
        return;
    info->Run();
    ILobbyDialog* requests = AsLobbyDialog(info);
    if (requests) {
        // Text for the chat box is taken while the dialog is still open; the other requests are
        // read once it has closed.
        const std::string chat = requests->TakeChatRequest();
        if (auto* edit = chat.empty() ? nullptr : dynamic_cast<CCtlEdit*>(Find("ChatEdit")))
            edit->SetText(chat.c_str());
    }
    if (!info->IsClosed())
        return;
    // These are copied out before the reset below, because the requests pointer refers to the
    // dialog that the reset deletes.
    const bool compose = requests && requests->IsComposeRequested();
    const std::string recipient = requests ? requests->GetMailRequest() : std::string();
    const std::string house = requests ? requests->GetHouseRequest() : std::string();
    info.reset();
    // One follow-up is opened at most: compose comes before a mail recipient, and a recipient
    // before a house visit.
    if (compose)
        OpenCompose();
    else if (!recipient.empty())
        OpenMailTo(recipient);
    else if (!house.empty())
        OpenDialog(SLOT_VISITED_HOUSE, MakeLobbyDialog(LobbyLinks().dialogs.visitedHouse, "CVisitHouseInfoDlg", house.c_str()));
}

void CStateMatchLobby::RunMail()
{
    std::unique_ptr<IUIDialog>& mail = m_dialogs[SLOT_MAIL];
    if (!mail) {
        // Polling stops while the mail dialog is open, so the box is not cleared under the reader.
        // The interval goes on counting, so a poll that came due meanwhile goes out in the first
        // step after the dialog is gone.
        if (LocalNow() - m_mailPollTime > kMailPollMs) {
            SendMailListRequest();
            m_mailPollTime = LocalNow();
            if (CMailBox* box = CMailBox::Get())
                box->Clear();
        }
        return;
    }
    mail->Run();
    if (!mail->IsClosed())
        return;
    CMailBox* box = CMailBox::Get();
    // Unread mail is judged as the dialog closes, after the player has had the chance to read. The
    // flashing and the plain button swap places, so one of the two is shown and enabled.
    m_unreadMail = box && box->AnyUnread();
    Show("NotesButtonFlash", m_unreadMail);
    Enable("NotesButtonFlash", m_unreadMail);
    Show("NotesButton", !m_unreadMail);
    Enable("NotesButton", !m_unreadMail);
    mail.reset();
}

void CStateMatchLobby::OpenMailTo(const std::string& recipient)
{
    OpenDialog(SLOT_MAIL, MakeLobbyDialog(LobbyLinks().dialogs.mail, "CMailDlg"));
    // When no new dialog could be made, a mail dialog already in the slot receives the recipient;
    // an empty slot gives null and nothing happens.
    if (ILobbyDialog* mail = AsLobbyDialog(m_dialogs[SLOT_MAIL]))
        mail->SetRecipient(recipient.c_str());
}

void CStateMatchLobby::OpenCompose()
{
    // A linked maker takes precedence over the built-in dialog. If it returns null, the slot stays
    // as it was.
    const auto& maker = LobbyLinks().dialogs.compose;
    OpenDialog(SLOT_COMPOSE, maker ? maker() : new CRefineExDlg);
}

void CStateMatchLobby::OpenRefine()
{
    const auto& maker = LobbyLinks().dialogs.refine;
    OpenDialog(SLOT_REFINE, maker ? maker() : new CRefineDlg);
}

void CStateMatchLobby::SetPendingAdventure(int count, const int32_t (&items)[5], int32_t money)
{
    // The count is held to the five places of the item array: 7 becomes 5 and -2 becomes 0. A
    // second result overwrites one that is still waiting.
    m_adventureCount = count < 0 ? 0 : count > 5 ? 5 : count;
    for (int i = 0; i < 5; ++i)
        m_adventureItems[i] = items[i];
    m_adventureMoney = money;
    m_adventurePending = true;
}

// ---- Escape and leaving -------------------------------------------------------------------

void CStateMatchLobby::GoBack()
{
    for (ESlot slot : kEscapeOrder)
        if (m_dialogs[slot]) {
            // The slot is not emptied here. The dialog is asked to close, and the next run of the
            // dialogs finds it closed and handles its follow-up.
            m_dialogs[slot]->Close();
            return;
        }
    CCtlBase* back = Find("returnlubbysel");
    // Escape respects a disabled back button; a layout without the button still lets the player
    // leave.
    if (!back || !back->m_disabled)
        OnBackButton(0, back, 0);
}

void CStateMatchLobby::StartExitEffects()
{
    CQelUIMgr* ui = Ui();
    bool exitEffect = false;
    for (const char* name : kExitEffects)
        if (CEftBase* effect = ui ? ui->FindEffect(name) : nullptr) {
            // The reset comes before the start so that an effect which has already played begins
            // from its first frame.
            effect->Reset();
            effect->Start();
            // The presence of tranwin12 decides whether the lobby waits for an end callback; the
            // other three do not count.
            exitEffect = exitEffect || std::strcmp(name, "tranwin12") == 0;
        }
    // A layout without the exit transform changes state once the fade is over.
    if (!exitEffect)
        m_exitEffectDone = true;
}

void CStateMatchLobby::Leave(int nextState)
{
    // A way out to a place no state answers yet is refused before the lobby fades: the state
    // manager says so and the lobby goes on.
    if (!CStateFactory::CanCreate(nextState)) {
        if (CStateMgr* mgr = CStateMgr::Get())
            mgr->ChangeState(nextState);
        return;
    }
    StartExitEffects();
    PlayEffect(kSoundLeave);
    // From here on the back and web buttons do nothing, so a second press cannot restart the fade
    // or change the destination.
    m_leaving = true;
    m_nextState = nextState;
    if (CQelUIMgr* ui = Ui())
        ui->StartFadeOut(kFadeMs);
}

void CStateMatchLobby::OnExitEffectEnd(CEftBase*)
{
    // Just a flag is set: the change of state is left to MainStep, which also waits for the fade.
    m_exitEffectDone = true;
}

void CStateMatchLobby::OnBackButton(int code, ICtlInput*, int)
{
    if (m_leaving)
        return;
    CPartnerTeamMgr* team = CPartnerTeamMgr::Get();
    // While a sign-up stands, the button offers to cancel it and does not leave.
    if (team && team->IsSignedUp()) {
        Notice(3, "您是否需要取消报名？");
        // The callback captures nothing and looks up the team manager again, so it does not depend
        // on this state still existing when the answer comes.
        OnNoticeResult([](int result) {
            if (result != 1)
                return;
            if (CPartnerTeamMgr* partner = CPartnerTeamMgr::Get())
                partner->CancelSignUp();
        });
        return;
    }
    if (code != 1)
        Notice(0, "退回服务器选择界面……");
    m_dialogs[SLOT_PLAYER_INFO].reset();
    ClosePartnerInfo();
    m_dialogs[SLOT_VISITED_HOUSE].reset();
    Leave(kStateLobbySel);
}

void CStateMatchLobby::OnWebButton(int, ICtlInput* sender, int)
{
    if (m_leaving)
        return;
    // Tested before the options are written, so a refused visit leaves the stored page and query
    // untouched.
    if (!CStateFactory::CanCreate(kStateWeb)) {
        Leave(kStateWeb); // refused with the state manager's notice
        return;
    }
    CCtlBase* control = CtlFromInput(sender);
    CGameOption* options = CGameOption::Get();
    // The web1 button sets page 7 and a query with the account. Another sender, or none, sets page
    // 5 and leaves the earlier query in place.
    if (options && control && control->m_name == "web1") {
        options->SetWebPage(7);
        options->SetWebQuery(std::string("id=") + options->GetAccount());
    } else if (options) {
        options->SetWebPage(5);
    }
    if (CQelUIMgr* ui = Ui()) {
        ui->ShowNotice(0, 0, 0, 0);
        ui->SetNoticeText("");
    }
    Leave(kStateWeb);
}
