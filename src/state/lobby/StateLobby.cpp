/*
 * Runs the channel lobby: it asks the server for data, steps effects, chat, pet and dialogs, and
 * leads to the other states. Initialize sends the requests, and OnNetMsg gives incoming messages
 * to a handler and then to open dialogs. MainStep calls RunDialogs, which takes a closed dialog's
 * result before deleting it; the slots own the dialogs. Leaving has two phases: Leave starts the
 * effects and the fade, and MainStep changes the state once both are done.
 */
#include "state/lobby/StateLobby.h"

#include <cstring>

#include "2DControl/CtlBase.h"
#include "2DControl/effects/EftBase.h"
#include "data/ChatSysMgr.h"
#include "data/player/FriendNoticeQueue.h"
#include "data/player/MailBox.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "note/chart/SongListMgr.h"
#include "platform/clock/LocalTime.h"
#include "platform/clock/TimeSource.h"
#include "sound/SoundMgr.h"
#include "state/StateFactory.h"
#include "state/StateMgr.h"
#include "state/StateNet.h"
#include "state/StateServices.h"
#include "state/lobby/LobbyHooks.h"
#include "state/lobby/LobbyUi.h"
#include "system/InstanceMgr.h"
#include "system/base/LogMgr.h"
#include "system/base/QelException.h"
#include "system/files/Package.h"
#include "system/options/GameOption.h"
#include "system/render/UIPicMgr.h"
#include "system/scene/CameraMgr.h"
#include "system/scene/SceneMgr.h"
#include "ui/QelUIMgr.h"

using namespace Ctl2D;
using namespace lobbyui;

namespace {
constexpr int kSoundEnter = 3;
constexpr int kSoundOpen = 231;
constexpr int kSoundLeave = 230;
constexpr int kSound3DHouse = kSoundEnter; // the 3D house is left with effect 3, not 230
constexpr int kHallChoiceLobby = 10;
constexpr int kWebPageHelp = 5;
constexpr int kWebPageBanner = 7;

const char* const kLeaveEffects[] = {"tranwin12", "tranwin22", "tranwin32", "tranwin42"};
const char* const kOpenEffects[] = {"tranwin11", "tranwin21", "tranwin41"};

CQelUIMgr* Ui()
{
    return CQelUIMgr::Get();
}

void SendEmpty(uint16_t id, int flag = 1)
{
    StateNetSend(CMsg(id), flag);
}
} // namespace

// The 27 ring names start out empty, so GetRingName is usable for 0 to 26 before any name is
// filled in.
CStateLobby::CStateLobby() : m_relation(std::make_unique<SRelationRequest>()), m_ringNames(27)
{
    // A non-zero value makes Initialize leave out request 2073.
    if (CGameOption* options = CGameOption::Get())
        m_openOptions = options->LoginAnswer().openOptions != 0;
}

CStateLobby::~CStateLobby()
{
    DeleteDialogs();
    ForgetScreenControls();
}

// Without a clock this is 0 each time, so the mail poll's difference stays 0 and no poll is sent.
uint32_t CStateLobby::LocalNow() const
{
    CInstanceMgr* instance = CInstanceMgr::Get();
    ILocalTime* clock = instance ? instance->GetLocalTime() : nullptr;
    return clock ? clock->GetTime() : 0;
}

// Times the pet request in MainStep. The steady source steps in when the services give none, so
// unlike LocalNow it has no case without a clock.
uint32_t CStateLobby::RealNow() const
{
    plat::clock::ITimeSource* source = GetStateServices().realTime;
    return source ? source->NowMs() : plat::clock::GetSteadyTimeSource().NowMs();
}

void CStateLobby::LoadPicFolders()
{
    // The folder is loaded also after server selection: with no community hall yet, an accepted
    // channel entry comes straight here, and nothing else has loaded the lobby's pictures. A
    // folder already loaded is passed over picture by picture.
    if (CUIPicMgr* pics = CUIPicMgr::Get()) {
        // Outside the try below, so an exception from the lobby's own folder goes on to the
        // caller.
        pics->LoadPics("Lobby\\", kStateId);
        // The hall's folder holds the pictures of the room dialogs the lobby opens (password,
        // quick enter, room information); the hall would have loaded it on the way here. It is
        // not the lobby's own: without it those dialogs show no pictures, and the lobby goes on.
        try {
            pics->LoadPics("StateCommunityHall\\", kStateId);
        } catch (const CQelException& e) {
            if (CLogMgr* log = CLogMgr::Get())
                log->Write(LOG_WARNING, lobbyui::kSource, __LINE__, "CStateLobby::LoadPicFolders", e.GetMessage());
        }
    }
}

// The mailbox is emptied and the chat lets go of its controls in every case; only the unloading of
// pictures depends on the state.
void CStateLobby::UnloadPicFolders()
{
    if (CMailBox* mail = CMailBox::Get())
        mail->Clear();
    if (LobbyLinks().chat.detachControls)
        LobbyLinks().chat.detachControls();
    CStateMgr* mgr = CStateMgr::Get();
    // With state 2 current the pictures stay loaded.
    if (mgr && mgr->GetCurrentStateId() == 2)
        return;
    if (CUIPicMgr* pics = CUIPicMgr::Get()) {
        pics->UnloadPics("Lobby\\");
        pics->UnloadPics("lobbysel\\");
    }
}

void CStateLobby::Initialize()
{
    m_firstOwnInfo = true;
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    if (players)
        players->m_lobbyFlag2 = 1;
    if (LobbyLinks().chat.attachControls) {
        std::vector<CCtlBase*> controls;
        // The controls are handed over by place in this order. Whatever Find returns is pushed, so
        // a control that is not found still takes its place and the later ones do not shift.
        for (const char* name : {"ChatEdit", "AllChatList", "FriendChatList", "FamilyChatList", "chatmode", "friendchatmode",
                                 "Familychatmode", "expression", "ChatSendButton", "win4"})
            controls.push_back(Find(name));
        LobbyLinks().chat.attachControls(controls);
    }
    CGameOption* options = CGameOption::Get();
    if (options)
        options->SetLessonsDone(255);
    if (CRoomSession* room = CRoomSession::Get())
        room->ResetGame();
    // Emptied before the requests below go out, so that their answers do not meet players of an
    // earlier stay.
    if (players)
        players->ClearPlayers();
    SetCurrentPackage("Datas\\UI.bin");
    if (CSceneMgr* scene = CSceneMgr::Get())
        scene->ClearScene();
    if (LobbyLinks().loadItemCatalog)
        LobbyLinks().loadItemCatalog();

    m_picMale = Frames("Lobby\\male.an");
    m_picFemale = Frames("Lobby\\female.an");
    m_picSeatMale = Frames("Lobby\\player_male.an");
    m_picSeatFemale = Frames("Lobby\\player_female.an");
    m_picNameMark = Frames("Lobby\\twt.an");
    m_picEmptySeat = Frames("Lobby\\empty.an");
    m_picLevelEmpty = Frames("Lobby\\Lobby123.an");
    m_picLevel[0] = Frames("Lobby\\Lobby126.an");
    m_picLevel[1] = Frames("Lobby\\Lobby125.an");
    m_picLevel[2] = Frames("Lobby\\Lobby124.an");

    SendEmpty(2000);
    if (!m_openOptions)
        SendEmpty(2073);
    SendEmpty(2010);
    SendEmpty(2002);
    SendEmpty(2031);
    {
        CMsg msg(2071);
        CSongListMgr* songs = CSongListMgr::Get();
        // Without a song list the request still goes out, with an empty tag and version 0.
        msg.WriteString(songs ? songs->GetConfigTag() : "");
        msg.Write(int32_t(songs ? songs->GetConfigVersion() : 0));
        StateNetSend(msg, 1);
    }
    {
        CMsg msg(2088);
        msg.WriteString(LobbyLinks().actPrizeFileName ? LobbyLinks().actPrizeFileName() : std::string());
        StateNetSend(msg, 1);
    }
    SendEmpty(2098);
    SendEmpty(2090);
    SendEmpty(2059);
    {
        CMsg msg(6000);
        msg.Write(uint8_t(0));
        StateNetSend(msg, 1);
    }
    // The mail list has just been asked for, so the poll in RunDialogs waits a full kPollMs from
    // here.
    m_mailPollTime = LocalNow();

    if (CQelUIMgr* ui = Ui()) {
        Notice(0, "与服务器连接中……");
        ui->StartFadeIn(kFadeMs);
    }
    PlaySound(kSoundEnter);
    if (CQelUIMgr* ui = Ui())
        ui->EnableScreen(false);
    CStateMgr* mgr = CStateMgr::Get();
    const int previous = mgr ? mgr->GetPreviousStateId() : 0;
    if (previous == 6 || previous == 10 || previous == 14)
        if (CSoundMgr* sound = CSoundMgr::Get()) {
            // Back from a room, a song or the shop the music counts as switched on and playing:
            // neither flag may make the step's idle start change the track at once.
            sound->SetMusicOff(false);
            sound->SetRestartFlag(false);
        }
}

// The order matters at the end: dialogs run before the leaving check, so their results are still
// taken in the step that changes the state. Nothing after that check runs while the lobby stays.
void CStateLobby::MainStep()
{
    CQelUIMgr* ui = Ui();
    // An effect missing from the layout counts as not finished, so what depends on it is left
    // alone.
    auto effectDone = [ui](const char* name) {
        CEftBase* effect = ui ? ui->FindEffect(name) : nullptr;
        return effect && effect->IsFinished();
    };
    if (effectDone("AvtToUI1") && IsVisible("AvtShow"))
        Enable("AvtShow", true);
    if (effectDone("AvtToUI2") && IsVisible("ListShow")) {
        Enable("ListShow", true);
        Show("AvatarShow", true);
    }
    if (CSoundMgr* sound = CSoundMgr::Get())
        sound->PlayMusicIfIdle(0);
    if (LobbyLinks().chat.update)
        LobbyLinks().chat.update();

    StepPetTalk();

    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    const CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
    const uint32_t now = RealNow();
    // The difference is taken as signed, so a stored time ahead of the clock sends nothing: now
    // 1000 and stored 5000 give -4000, where an unsigned difference would be huge and pass the
    // test.
    if (players && int32_t(now - players->m_createTime) > int32_t(kPollMs) && own && own->m_pCurrentPet) {
        SendEmpty(11018);
        players->m_createTime = now;
    }
    OpenPendingRisk();
    RunDialogs();

    // Played in the first step only; the flag is set first and not cleared here.
    if (!m_openingPlayed) {
        m_openingPlayed = true;
        for (const char* name : kOpenEffects)
            if (CEftBase* effect = ui ? ui->FindEffect(name) : nullptr)
                effect->Start();
        PlaySound(kSoundOpen);
    }

    // Set by Leave at once when there is no leaving transform, else by OnLeaveEffectEnd.
    if (!m_leaveEffectDone)
        return;
    // A fade still running holds the change back even when the effect is done; without a UI or a
    // fade there is nothing to wait for.
    if (ui && ui->IsFading() && !ui->IsFadeDone())
        return;
    DeleteDialogs();
    // Taken back before the change, so a further step of this object does not ask for it a second
    // time.
    m_leaveEffectDone = false;
    CStateMgr* mgr = CStateMgr::Get();
    if (!mgr)
        return;
    if (m_leaving && GetStateServices().changeScene)
        GetStateServices().changeScene(m_nextState);
    // Kept as the last call: no member is used once the state has been asked to change.
    mgr->ChangeState(m_nextState);
}

// Results are copied out of a closed dialog before SetDialog deletes it; only then are they acted
// on, as this may open another dialog. The order of the slots counts too: a mail dialog opened
// from the player information runs in this same pass, one opened from the room information runs in
// the next step.
void CStateLobby::RunDialogs()
{
    auto runSimple = [this](int slot) {
        if (!m_dialogs[slot])
            return;
        m_dialogs[slot]->Run();
        // The slot is looked at again because Run may have led to its being emptied or refilled.
        if (m_dialogs[slot] && m_dialogs[slot]->IsClosed())
            SetDialog(slot, nullptr);
    };
    if (ILobbyDialog* info = m_dialogs[SLOT_PLAYER_INFO]) {
        info->Run();
        // Asked for in each step and not just at closing, so the chat line is filled while the
        // dialog stays open.
        const std::string chat = info->TakeChatRequest();
        if (!chat.empty())
            SetText("ChatEdit", chat);
        if (info->IsClosed()) {
            const std::string recipient = info->GetMailRequest();
            SetDialog(SLOT_PLAYER_INFO, nullptr);
            if (!recipient.empty())
                OpenMailTo(recipient);
        }
    }
    for (int slot : {SLOT_PET_INFO, SLOT_ACTIVITY, SLOT_RISK_RESULT, SLOT_OPTION, SLOT_ADD_FRIEND, SLOT_SPARE})
        runSimple(slot);
    if (ILobbyDialog* mail = m_dialogs[SLOT_MAIL]) {
        mail->Run();
        if (mail->IsClosed()) {
            // One header with `read` 0 is enough to flash the button; without a mailbox nothing
            // counts as unread.
            bool unread = false;
            if (CMailBox* box = CMailBox::Get()) {
                CMailBox::Iterator it;
                for (CMailHeader* h = box->First(it); h; h = box->Next(it))
                    if (h->read == 0) {
                        unread = true;
                        break;
                    }
            }
            ShowMailButtons(unread);
            SetDialog(SLOT_MAIL, nullptr);
        }
    } else if (LocalNow() - m_mailPollTime > kPollMs) {
        // Polled only while no mail dialog is open, because the mailbox is emptied right after the
        // request and an open dialog would lose its headers. The unsigned difference also holds
        // across a wrap of the clock.
        CMsg msg(6000);
        msg.Write(uint8_t(0));
        StateNetSend(msg, 1);
        m_mailPollTime = LocalNow();
        if (CMailBox* box = CMailBox::Get())
            box->Clear();
    }
    if (ILobbyDialog* notice = m_dialogs[SLOT_FRIEND_NOTICE]) {
        notice->Run();
        if (notice->IsClosed()) {
            CFriendNoticeQueue* queue = CFriendNoticeQueue::Get();
            // The sign stays visible while more notices wait in the queue, so the player can open
            // the next one.
            if (!queue || queue->Size() == 0)
                Show("FriendNotice", false);
            SetDialog(SLOT_FRIEND_NOTICE, nullptr);
        }
    }
    if (ILobbyDialog* quick = m_dialogs[SLOT_QUICK_ENTER]) {
        quick->Run();
        if (quick->IsClosed()) {
            const bool ok = quick->IsConfirmed();
            const SQuickJoinCriteria criteria = quick->GetCriteria();
            SetDialog(SLOT_QUICK_ENTER, nullptr);
            if (ok) {
                m_quickCriteria = criteria;
                // Cleared before each confirmed search, so rooms refused in an earlier one do not
                // count against this one.
                m_quickRefused.clear();
                QuickJoin();
            }
        }
    }
    runSimple(SLOT_ROOM_CREATE);
    if (ILobbyDialog* password = m_dialogs[SLOT_ROOM_PASSWORD]) {
        password->Run();
        if (password->IsClosed()) {
            const std::string typed = password->GetPassword();
            SetDialog(SLOT_ROOM_PASSWORD, nullptr);
            // An empty text counts as cancelled: nothing is sent and the lobby does not wait for
            // an entry.
            if (!typed.empty()) {
                CMsg msg(3002);
                msg.Write(m_selectedRoom).WriteString(typed);
                StateNetSend(msg, 1);
                m_entering = true;
            }
        }
    }
    runSimple(SLOT_ITEM_BAG);
    if (ILobbyDialog* info = m_dialogs[SLOT_ROOM_INFO]) {
        info->Run();
        const std::string chat = info->TakeChatRequest();
        if (!chat.empty())
            SetText("ChatEdit", chat);
        if (info->IsClosed()) {
            const std::string recipient = info->GetMailRequest();
            const bool enter = info->IsEnterRequested();
            SetDialog(SLOT_ROOM_INFO, nullptr);
            // A mail request wins over entering: with both set, only the mail dialog opens.
            if (!recipient.empty())
                OpenMailTo(recipient);
            else if (enter)
                EnterSelectedRoom();
        }
    }
}

// When no new dialog can be made, OpenDialog leaves the slot alone, so a mail dialog already open
// gets the recipient instead.
void CStateLobby::OpenMailTo(const std::string& recipient)
{
    OpenDialog(SLOT_MAIL, MakeLobbyDialog(LobbyLinks().dialogs.mail, "CMailDlg"));
    if (m_dialogs[SLOT_MAIL])
        m_dialogs[SLOT_MAIL]->SetRecipient(recipient.c_str());
}

// Takes ownership of `dialog` in every case: with a slot out of range it is deleted at once
// instead of leaking. The slot gets its new value before the old dialog is deleted, so code
// reached from that destructor does not find a dying dialog there. Passing the dialog already in
// the slot would delete it and leave the slot dangling.
void CStateLobby::SetDialog(int slot, ILobbyDialog* dialog)
{
    if (slot < 0 || slot >= SLOT_COUNT) {
        delete dialog;
        return;
    }
    ILobbyDialog* old = m_dialogs[slot];
    m_dialogs[slot] = dialog;
    delete old;
}

// Null means the dialog could not be made and keeps the one already open; closing goes through
// SetDialog with null.
void CStateLobby::OpenDialog(int slot, ILobbyDialog* dialog)
{
    if (dialog)
        SetDialog(slot, dialog);
}

// Can be called repeatedly, as emptied slots hold null. MainStep does so before a state change and
// the destructor once more for whatever is left.
void CStateLobby::DeleteDialogs()
{
    for (int slot = 0; slot < SLOT_COUNT; ++slot)
        SetDialog(slot, nullptr);
}

// With `exceptActivity` an open activity dialog does not count, so it alone gives false.
bool CStateLobby::AnyDialogOpen(bool exceptActivity) const
{
    for (int slot = 0; slot < SLOT_COUNT; ++slot)
        if (m_dialogs[slot] && !(exceptActivity && slot == SLOT_ACTIVITY))
            return true;
    return false;
}

// Closes one dialog per call, the first in slot order. It is only told to close; RunDialogs then
// takes its result and deletes it. With none open, this acts as the return button, and a missing
// button is fine because OnExitButton reads a null sender as that button.
void CStateLobby::GoBack()
{
    for (int slot = 0; slot < SLOT_COUNT; ++slot)
        if (m_dialogs[slot]) {
            m_dialogs[slot]->Close();
            return;
        }
    OnExitButton(1, Find("returnlubbysel"), 0);
}

// Starts the way out and returns at once; the state changes in a later MainStep. Until then the
// target waits in m_nextState.
void CStateLobby::Leave(int nextState, const char* notice, bool, int sound)
{
    // An exit to a place no state answers yet is refused before the lobby fades or plays its
    // sound: the state manager says so and the lobby goes on taking input.
    if (!CStateFactory::CanCreate(nextState)) {
        if (CStateMgr* mgr = CStateMgr::Get())
            mgr->ChangeState(nextState);
        return;
    }
    m_nextState = nextState;
    // Set after the check above, so a refused exit leaves the buttons working; OnExitButton
    // ignores clicks once this is true.
    m_leaving = true;
    CQelUIMgr* ui = Ui();
    bool leaveEffect = false;
    for (const char* name : kLeaveEffects)
        if (CEftBase* effect = ui ? ui->FindEffect(name) : nullptr) {
            // Reset first, so an effect that has already run plays from its start.
            effect->Reset();
            effect->Start();
            // Only a found tranwin12 makes the change wait for OnLeaveEffectEnd. With just the
            // other three in the layout the flag is set below and the fade alone decides.
            leaveEffect = leaveEffect || std::strcmp(name, "tranwin12") == 0;
        }
    PlaySound(sound);
    if (ui)
        ui->StartFadeOut(kFadeMs);
    Notice(0, notice);
    // A layout without the leaving transform changes state once the fade is over.
    if (!leaveEffect)
        m_leaveEffectDone = true;
}

// Only sets the flag, so the state is changed from MainStep and not in the middle of the effect's
// own callback.
void CStateLobby::OnLeaveEffectEnd(CEftBase*)
{
    m_leaveEffectDone = true;
}

// The control's name picks the target, so the names must match those in the layout; an unknown
// name does nothing. A click during a running exit is dropped, which keeps the first target.
void CStateLobby::OnExitButton(int, ICtlInput* sender, int)
{
    if (m_leaving)
        return;
    const std::string name = sender ? sender->m_name : "returnlubbysel";
    CGameOption* options = CGameOption::Get();
    if (name == "returnlubbysel") {
        if (CCameraMgr* cameras = CCameraMgr::Get())
            cameras->ClearActiveCamera();
        // Stored before Leave, since the choice has to be in the state manager by the time the
        // next state starts.
        if (CStateMgr* mgr = CStateMgr::Get())
            mgr->SetHallChoice(kHallChoiceLobby);
        // Until the community hall exists the way back leads to the server selection.
        Leave(CStateFactory::CanCreate(kStateCommunityHall) ? kStateCommunityHall : CStateMgr::kStateLobbySel,
              "退回服务器选择界面……", true, kSoundLeave);
    } else if (name == "entershop") {
        Leave(kStateShop, "", false, kSoundLeave);
    } else if (name == "entermyhouse") {
        Leave(kStateMyHouse, "", false, kSoundLeave);
    } else if (name == "community") {
        Leave(kStateCommunity, "", false, kSoundLeave);
    } else if (name == "3dentermyhouse") {
        Leave(kState3DHouse, "", false, kSound3DHouse);
    } else if (name == "help") {
        if (options)
            options->SetWebPage(kWebPageHelp);
        Leave(kStateWeb, "", false, kSoundLeave);
    } else if (name == "web1") {
        if (options) {
            options->SetWebPage(kWebPageBanner);
            // The account becomes the query: for the account abc it is id=abc. Page and query are
            // both set before leaving.
            options->SetWebQuery(std::string("id=") + options->GetAccount());
        }
        Leave(kStateWeb, "", false, kSoundLeave);
    }
}

// Goes straight to Leave without looking at m_leaving, so a room entry that comes during another
// exit replaces its target.
void CStateLobby::GoToRoom()
{
    Leave(kStateRoom, "进入舞台中……", true, kSoundLeave);
}

// The empty string is static because a reference is returned and must outlive the call. The range
// test covers negative numbers before the cast to size_t.
const std::string& CStateLobby::GetRingName(int number) const
{
    static const std::string empty;
    return number >= 0 && number < int(m_ringNames.size()) ? m_ringNames[size_t(number)] : empty;
}

// Works in two passes: the switch gives the message to the lobby's handler or an outside owner,
// then the listed dialogs get it as well, whatever its id. A dialog that a handler has just opened
// therefore sees this message too.
void CStateLobby::OnNetMsg(CMsg* msg)
{
    if (!msg)
        return;
    SLobbyLinks& links = LobbyLinks();
    // A link that nobody has set drops the message quietly.
    auto pass = [msg](const std::function<void(CMsg*)>& owner) {
        if (owner)
            owner(msg);
    };
    switch (msg->GetID()) {
    case 2001: OnUserInfo(); break;
    case 2003: OnRoomListAck(msg); break;
    case 2006: OnRoomAddAck(msg); break;
    case 2007: OnRoomRemoveAck(msg); break;
    case 2009: OnRoomCountAck(msg); break;
    case 2020: OnRoomChangeAck(msg); break;
    case 2023: OnRoomSongAck(msg); break;
    case 2077: OnRoomSettingAck(msg); break;
    case 2078: OnRoomModeAck(msg); break;
    case 2079: OnRoomKindAck(msg); break;
    case 2005: OnCreateRoomAck(msg); break;
    case 3003: OnEnterRoomAck(msg); break;
    case 2058: OnRoomInvite(msg); break;
    case 2011: OnUserListAck(msg); break;
    case 2026:
        if (!m_userListOff)
            OnUserEnterChannel(msg);
        break;
    case 2027: OnChannelLeaveAck(msg); break;
    case 2028: OnUserStatusAck(msg); break;
    case 2032: OnFriendListAck(msg); break;
    case 2034: OnAddFriendAck(msg); break;
    case 2036: OnDeleteFriendAck(msg); break;
    case 2060: OnBlacklistAck(msg); break;
    case 2062: OnAddBlacklistAck(msg); break;
    case 2064: OnDeleteBlacklistAck(msg); break;
    case 7550: RefreshFamilyList(); break;
    case 2030: pass(links.timeSample); break;
    case 2038: OnPartnerInfoAck(msg); break;
    // Only shows the sign; RunDialogs hides it again when a notice is closed and the queue is
    // empty.
    case 2047: Show("FriendNotice", true); break;
    case 2072: pass(links.serverConfig); break;
    case 2074: msg->Read(m_levelPrize); break;
    case 2076: msg->Read(m_onlinePrize); break;
    case 2087: OnMoneyAck(msg); break;
    case 2089: pass(links.actPrizeChunk); break;
    case 2099: {
        int32_t v = 0;
        msg->Read(v);
        // Both 0 and -1 mean closed; any other value, such as 1, means open.
        m_activityOpen = v != 0 && v != -1;
        break;
    }
    case 2121: pass(links.actPrizeFlags); break;
    case 6001: OnMailListAck(msg); break;
    case 6501: OnRelationRequest(msg); break;
    case 6505: OnRelationApplyResult(msg); break;
    case 6507: OnRingChangeRequest(msg); break;
    case 6511: OnRingChangeResult(msg); break;
    case 7001: OnItemListAck(msg); break;
    case 7018: OnItemBagAck(msg); break;
    case 11013: OnPetAdventureResult(msg); break;
    case 11015: OnPetInfoAck(); break;
    case 11025: OnPetStageAck(msg); break;
    case 11019: pass(links.petStatus); break;
    default: break;
    }
    // The room creation dialog takes the house data (13021) it asked for as it opened.
    for (int slot : {SLOT_MAIL, SLOT_PLAYER_INFO, SLOT_ITEM_BAG, SLOT_ROOM_INFO, SLOT_PET_INFO, SLOT_ACTIVITY, SLOT_OPTION,
                     SLOT_ROOM_CREATE})
        if (ILobbyDialog* dialog = m_dialogs[slot]) {
            // Called before each dialog, because the handler above or an earlier dialog may
            // already have read from the message.
            msg->Clear();
            dialog->OnNetMsg(msg);
        }
}
