/*
 * Runs the waiting room's life as a state: construction, loading and unloading its pictures, its
 * dialogs and seat actors, and the way out. A leave starts with LeaveRoom, which sends a request;
 * the server's answer in OnLeaveRoomAck calls StartLeave, which plays the fade and ends in
 * m_leavePending. Dialogs live in one slot per kind, filled by Open and emptied by Retire.
 * UnloadPics and the destructor share the cleanup, so pointers are nulled after deletion and
 * either can find the work already done.
 */
#include "state/room/StateRoom.h"

#include <cstdio>

#include "2DControl/CtlBase.h"
#include "2DControl/effects/EftBase.h"
#include "avatar/RoomAvatar.h"
#include "data/player/MailBox.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/CohabitRoomSession.h"
#include "data/room/RoomSession.h"
#include "dialog/chat/ChatSysMgr.h"
#include "dialog/login/SuperCallDlg.h"
#include "dialog/popups/ActiveDegreeDlg.h"
#include "dialog/popups/FangGuaJiDlg.h"
#include "net/Msg.h"
#include "platform/clock/LocalTime.h"
#include "platform/clock/NormalTimer.h"
#include "platform/clock/TimeSource.h"
#include "sound/SoundMgr.h"
#include "state/StateFactory.h"
#include "state/StateMgr.h"
#include "state/StateNet.h"
#include "state/StateServices.h"
#include "state/lobby/LobbyUi.h"
#include "system/InstanceMgr.h"
#include "system/base/LogMgr.h"
#include "system/base/RuntimeRand.h"
#include "system/files/Package.h"
#include "system/render/FontMgr.h"
#include "system/render/GaussianGlow.h"
#include "system/render/UIPicMgr.h"
#include "system/scene/Camera.h"
#include "system/scene/CameraMgr.h"
#include "system/scene/BillboardSet.h"
#include "system/scene/LightNode.h"
#include "system/stage/StageScene.h"
#include "ui/QelUIMgr.h"
#include "ui/UIControls.h"
#include "ui/UIDialog.h"
#include "ui/UISharedFont.h"

using namespace Ctl2D;

namespace {
constexpr int kSoundLeave = 230;
// StartLeave starts all three; the destructor removes the room's end handler from the first.
const char* const kLeaveEffects[] = {"tranwin12", "tranwin22", "tranwin32"};

void LogRoom(const char* function, const char* text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, CStateRoom::kSource, __LINE__, function, text);
}

CUIPicMgr* Pics()
{
    return CUIPicMgr::Get();
}

void LoadFolder(const char* folder)
{
    if (CUIPicMgr* pics = Pics())
        pics->LoadPics(folder, 0);
}

void UnloadFolder(const char* folder)
{
    if (CUIPicMgr* pics = Pics())
        pics->UnloadPics(folder);
}

// Without a state manager this gives 0, and CurrentStateId does the same.
int PreviousStateId()
{
    CStateMgr* mgr = CStateMgr::Get();
    return mgr ? mgr->GetPreviousStateId() : 0;
}

int CurrentStateId()
{
    CStateMgr* mgr = CStateMgr::Get();
    return mgr ? mgr->GetCurrentStateId() : 0;
}

// The dialogs the destructor deletes, in its order.
const ERoomDialog kDestructorOrder[] = {
    RDLG_ROOM_NAME,     RDLG_OPTION,      RDLG_PET_INFO,       RDLG_RISK_RESULT,  RDLG_CERTIFICATE, RDLG_BANGLE,
    RDLG_BANGLE_SHOW,   RDLG_VIP,         RDLG_ITEM_BAG,       RDLG_PLAYER_INFO,  RDLG_BABY,        RDLG_MUSIC_SELECT,
    RDLG_INVITE,        RDLG_INTER_MOTION, RDLG_CHEER,         RDLG_WINGS,        RDLG_MOVEUP_HELP, RDLG_MAIL,
    RDLG_WARDROBE,      RDLG_REFINE,      RDLG_COMPOSE,        RDLG_TREASURE_HOUSE, RDLG_RIGHTS_GAME, RDLG_LOVE_TREE,
    RDLG_RAINBOW,       RDLG_EXCHANGE_AWARD, RDLG_COHABIT_INFO, RDLG_PLANT_REWARD, RDLG_PLANT,       RDLG_PLANT_DO,
    RDLG_WORM_GAME,     RDLG_PLANT_GAME,  RDLG_MY_CHECKOUT,    RDLG_OTHER_CHECKOUT, RDLG_GET_PLANT,
};

// The dialogs UnloadPics deletes, in its order (the activity reminders follow them).
const ERoomDialog kUnloadOrder[] = {
    RDLG_COHABIT_TASK, RDLG_BOSS,          RDLG_ANGEL_ENTRY, RDLG_ANGEL_GIFT, RDLG_WISH,
    RDLG_ANGEL,        RDLG_WISH_LIST,     RDLG_WISH_GIFT_LIST, RDLG_PIECES,  RDLG_EVENT_INQUIRIES,
};

// Escape closes the first open one of these.
const ERoomDialog kEscapeOrder[] = {
    RDLG_MUSIC_SELECT, RDLG_ROOM_NAME, RDLG_PLAYER_INFO, RDLG_MAIL,       RDLG_REFINE,    RDLG_COMPOSE,
    RDLG_TREASURE_HOUSE, RDLG_RIGHTS_GAME, RDLG_LOVE_TREE, RDLG_RAINBOW,  RDLG_CERTIFICATE, RDLG_BANGLE_SHOW,
    RDLG_VIP,          RDLG_PET_INFO,  RDLG_RISK_RESULT, RDLG_BABY,       RDLG_OPTION,    RDLG_ITEM_BAG,
    RDLG_INVITE,       RDLG_CHEER,     RDLG_MOVEUP_HELP, RDLG_EXCHANGE_AWARD,
};
} // namespace

CStateRoom::CStateRoom() : m_chatSeats(std::make_unique<SChatSeatTables>())
{
    m_freeModePanel.Init(this);
    CRoomSession* room = CRoomSession::Get();
    if (room) {
        room->itemBytes[0] = room->itemBytes[1] = 0;
        room->itemBytes[2] = room->itemBytes[3] = room->itemBytes[4] = 255;
        // Line kind 7 makes m_server7 1, which blocks LeaveRoom and sends a confirmed leave to the
        // match lobby instead of the community hall.
        m_server7 = room->lineKind == 7 ? 1 : 0;
        room->hostAlwaysReady = m_server7;
        m_sceneNumber = room->sceneId;
        // A record the player manager stores anew (a room refresh, a player's news) leaves the
        // seat actors that read it pointing at the new one.
        room->recordMoved = [this](const CPlayerInfo* gone, CPlayerInfo* now) {
            // The actors are compared by the old record's address, which is not read through, so
            // it may already be gone. The function captures this room, and the destructor
            // therefore has to clear it.
            for (CRoomAvatar* actor : m_seatActors)
                if (actor && actor->m_pRecord == gone)
                    actor->m_pRecord = now;
        };
    }
    for (int seat = 0; seat < kSeats; ++seat)
        m_seatDrawOrder[seat] = seat;
    if (CFontMgr* fonts = CFontMgr::Get())
        SharedListFont() = fonts->GetFont("SimSun", 0, 12, 14, false);
    m_mailCheckTime = LocalNow();

    SetCurrentPackage("Datas\\Loading.bin");
    char name[32];
    // The remainder 0..3 plus 1 picks one of LoadingS_1.png to LoadingS_4.png.
    std::snprintf(name, sizeof name, "LoadingS_%d.png", RuntimeRand() % 4 + 1);
    CTextureMgr* textures = CTextureMgr::Get();
    // Without a texture manager a 0 is stored, so the list has its first entry either way.
    m_loadingPics.push_back(textures ? textures->LoadTexture(name, 1, false, false) : 0);
    DrawLoadingPicture(0, 2, 8);

    if (IsOwnHouseRoom())
        m_taskMarkerData = std::make_unique<std::vector<uint8_t>>();
    m_lastMusicTrack = -1;
    // The reminders of the state before belong to no room: they are deleted here, not left to
    // hang in the manager without an owner.
    if (CStateMgr* mgr = CStateMgr::Get())
        if (dynamic_cast<CActiveDegreeDlg*>(mgr->GetDialog(CStateMgr::DLG_OVERLAY)))
            mgr->SetDialog(CStateMgr::DLG_OVERLAY, nullptr);
}

// Takes the room apart from the outside in: hooks held by the interface, the chat and the session
// go first, then the objects they could reach, and the stage last. It must also cope with a room
// that never went through UnloadPics.
CStateRoom::~CStateRoom()
{
    RestoreMutedVolume();
    ForgetItemControls();
    // The screen outlives the room until the next state loads its own: a leave still fading then
    // would end into a room that has gone.
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        if (Ctl2D::CEftBase* leave = ui->FindEffect("tranwin12"))
            leave->EndList().Remove(Ctl2D::MakeDelegate(this, &CStateRoom::OnTransitionEnd));
    // The chat keeps the room's seat table by pointer: it lets go before the table goes.
    if (CChatSysMgr* chat = CChatSysMgr::Get())
        if (chat->GetSeatTables() == m_chatSeats.get())
            chat->DetachControls();
    if (CRoomSession* room = CRoomSession::Get()) {
        room->recordMoved = nullptr;
        room->roomOption = 255;
        room->lastRoomMark = 255;
    }
    // The active camera is cleared only when it is this room's, since another state may have set
    // its own by now. This comes before the delete so that the manager is not left with a dead
    // pointer.
    if (CCameraMgr* cameras = CCameraMgr::Get(); cameras && m_camera && cameras->GetActiveCamera() == m_camera)
        cameras->ClearActiveCamera();
    delete m_camera;
    m_camera = nullptr;
    delete m_light;
    m_light = nullptr;
    delete m_taskMarker;
    m_taskMarker = nullptr;
    ReleasePortraitTargets();
    cohabitphoto::Release(m_photo);
    // The portrait models are only set to null: SetSeatActor took them from the actors, which are
    // deleted here.
    for (int seat = 0; seat < kSeats; ++seat) {
        delete m_seatActors[seat];
        m_seatActors[seat] = nullptr;
        m_portraitModels[seat] = nullptr;
    }
    DeleteDialogs(kDestructorOrder, std::size(kDestructorOrder));
    ReleaseSeatOverlays();
    m_taskMarkerData.reset();
    Retire(RDLG_ITEM_SPLIT);
    // Whatever UnloadPics did not reach (a room torn down without leaving) goes too.
    for (int kind = 0; kind < RDLG_COUNT; ++kind)
        Retire(ERoomDialog(kind));
    // Null already when UnloadPics has run, and deleting null does nothing.
    delete m_stage;
    m_stage = nullptr;
}

// Keeps the seat's actor, its portrait model and the chat's seat table in step; writing
// m_seatActors directly would leave the other two with old pointers. A null actor empties the
// seat. Passing the actor that already sits there deletes nothing and fetches its model again.
void CStateRoom::SetSeatActor(int seat, CRoomAvatar* actor)
{
    if (seat < 0 || seat >= kSeats)
        return;
    // The room owns its seat actors: one put in place of another deletes the other.
    if (m_seatActors[seat] != actor) {
        // The local actor is a second pointer to one of the seats. It is cleared with the old
        // actor and not set to the new one, so the caller has to do that.
        if (m_localActor == m_seatActors[seat])
            m_localActor = nullptr;
        delete m_seatActors[seat];
    }
    m_seatActors[seat] = actor;
    m_portraitModels[seat] = actor ? actor->GetModel() : nullptr;
    // The chat's table is filled for the playing seats alone; onlookers are not entered.
    if (seat < kPlayingSeats)
        m_chatSeats->avatars[seat] = actor;
}

Ctl2D::CCtlBase* CStateRoom::GetRingPicture(uint32_t flag) const
{
    // Looked up with find, so an unknown flag gives null and adds no entry to the map.
    auto found = m_ringPictures.find(flag);
    return found == m_ringPictures.end() ? nullptr : found->second;
}

bool CStateRoom::IsOwnHouseRoom() const
{
    CRoomSession* room = CRoomSession::Get();
    CCohabitRoomSession* house = CCohabitRoomSession::Get();
    // The test against -1 matters because -1 stands for no house: UnloadPics writes it to the
    // room, and two missing houses would otherwise compare as equal.
    return room && house && room->houseRoom != 0 && house->houseId != -1 && room->houseId == house->houseId;
}

ILocalTime* CStateRoom::Clock() const
{
    CInstanceMgr* instance = CInstanceMgr::Get();
    return instance ? instance->GetLocalTime() : nullptr;
}

// Gives 0 when there is no clock, so a caller cannot tell a missing clock from time 0.
uint32_t CStateRoom::LocalNow() const
{
    ILocalTime* clock = Clock();
    return clock ? clock->GetTime() : 0;
}

uint32_t CStateRoom::GameNow() const
{
    CInstanceMgr* instance = CInstanceMgr::Get();
    INormalTimer* timer = instance ? instance->GetNormalTimer() : nullptr;
    return timer ? timer->GetTime() : 0;
}

uint32_t CStateRoom::RealNow() const
{
    // A time source set in the state services takes precedence over the steady clock. TickNow does
    // the same with the room's own m_tickSource, so the two can run on different clocks.
    plat::clock::ITimeSource* source = GetStateServices().realTime;
    return source ? source->NowMs() : plat::clock::GetSteadyTimeSource().NowMs();
}

uint32_t CStateRoom::TickNow() const
{
    return m_tickSource ? m_tickSource->NowMs() : plat::clock::GetSteadyTimeSource().NowMs();
}

void CStateRoom::LoadPics()
{
    CRoomSession* room = CRoomSession::Get();
    for (const char* folder : {"room\\", "roomdlg\\", "invitedlg\\", "Bubble2\\", "myhousedlg\\", "MoveUpHelp\\", "CheerbandDlg\\"})
        LoadFolder(folder);
    // After a song the arrow pictures are still loaded, because UnloadPics keeps them when
    // gameplay follows.
    if (PreviousStateId() != kStateGameplay)
        LoadFolder("arrow\\");
    LoadFolder("FangGuaJiDlg\\");
    LoadFolder("SuperCallDlg\\");
    // The decision is stored rather than asked again later, so that UnloadPics releases exactly
    // the folders loaded here. The angel badges are handled in the same way.
    m_plantsLoaded = room && room->houseRoom != 0;
    if (m_plantsLoaded)
        for (const char* folder : {"Plant\\", "PlantExpr\\", "PlantTip\\"})
            LoadFolder(folder);
    m_angelBadgesLoaded = room && room->lineKind == 7;
    if (m_angelBadgesLoaded)
        LoadFolder("AngelBadge\\");
    LoadFolder("InterMotion\\");
    LoadFolder("Baby\\");
}

// Releases what the room loaded, with the dialogs deleted before the picture folders. Dialogs in
// the state manager's shared slots are checked by type first, so one that belongs to something
// else stays open.
void CStateRoom::UnloadPics()
{
    CStateMgr* mgr = CStateMgr::Get();
    CRoomSession* room = CRoomSession::Get();
    // The manager's current state is taken as the one being entered, so this has to run after the
    // manager has switched.
    const int next = CurrentStateId();
    DeleteDialogs(kUnloadOrder, std::size(kUnloadOrder));
    if (mgr && dynamic_cast<CActiveDegreeDlg*>(mgr->GetDialog(CStateMgr::DLG_OVERLAY)))
        mgr->SetDialog(CStateMgr::DLG_OVERLAY, nullptr);
    // The ring effects survive only the way into gameplay with key style 6 or 0. Entering gameplay
    // with key style 4, or going to the lobby, clears both.
    if (room && !(next == kStateGameplay && (room->keyStyle == 6 || room->keyStyle == 0))) {
        room->ringEffect1 = 0;
        room->ringEffect2 = 0;
    }
    // Set to null because the destructor deletes the stage again.
    delete m_stage;
    m_stage = nullptr;
    if (CMailBox* mail = CMailBox::Get())
        mail->Clear();

    UnloadFolder("myhousedlg\\");
    // The plant folders go exactly when they came (they came by the house flag; the house
    // number may have changed in between).
    if (m_plantsLoaded)
        for (const char* folder : {"Plant\\", "PlantExpr\\", "PlantTip\\"})
            UnloadFolder(folder);
    m_plantsLoaded = false;
    // From here on IsOwnHouseRoom gives false for this session, which is why the plant folders go
    // by their stored flag.
    if (room && room->houseId != -1)
        room->houseId = -1;
    if (m_angelBadgesLoaded)
        UnloadFolder("AngelBadge\\");
    m_angelBadgesLoaded = false;

    if (CGaussianGlow* glow = CGaussianGlow::Get())
        glow->SetEnabled(false);
    // Done without a condition here; the destructor repeats it only if the chat still holds this
    // room's seat table.
    if (CChatSysMgr* chat = CChatSysMgr::Get())
        chat->DetachControls();
    if (CCameraMgr* cameras = CCameraMgr::Get())
        cameras->ClearActiveCamera();

    for (const char* folder : {"room\\", "roomdlg\\", "invitedlg\\", "Bubble2\\", "CheerbandDlg\\"})
        UnloadFolder(folder);
    if (next != kStateGameplay && next != kStateGameplayVZ)
        UnloadFolder("arrow\\");

    // The dialog goes before its folder is unloaded, as does the one in the third slot below.
    if (mgr && dynamic_cast<CFangGuaJiDlg*>(mgr->GetDialog(CStateMgr::DLG_OVERLAY)))
        mgr->SetDialog(CStateMgr::DLG_OVERLAY, nullptr);
    UnloadFolder("FangGuaJiDlg\\");
    if (mgr && dynamic_cast<CSuperCallDlg*>(mgr->GetDialog(CStateMgr::DLG_THIRD)))
        mgr->SetDialog(CStateMgr::DLG_THIRD, nullptr);
    for (const char* folder : {"SuperCallDlg\\", "InterMotion\\", "Baby\\"})
        UnloadFolder(folder);
    if (CSoundMgr* sound = CSoundMgr::Get())
        sound->ClearEffectOverrides();
}

// The label and voice item timers are set before the entry steps, so those steps already find
// valid start times.
void CStateRoom::Initialize()
{
    m_labelTime = RealNow();
    m_labelPage = 1;
    m_voiceItemTime = RealNow();
    RunEntrySteps();
}

// Takes ownership of the dialog in either case: on success the slot holds it, on refusal it is
// deleted here. After false the caller must not touch the pointer again.
bool CStateRoom::Open(ERoomDialog kind, IUIDialog* dialog)
{
    if (!dialog)
        return false;
    if (kind < 0 || kind >= RDLG_COUNT || m_dialogs[kind]) {
        // A second dialog of a kind already open would leak the first: the new one is dropped.
        LogRoom("CStateRoom::Open", "a dialog of this kind is open already");
        delete dialog;
        return false;
    }
    m_dialogs[kind] = dialog;
    return true;
}

// Empties the slot before deleting, so code that runs during the dialog's destruction finds no
// half-destroyed dialog there. Calling it for an empty slot does nothing, which lets the cleanup
// lists overlap.
void CStateRoom::Retire(ERoomDialog kind)
{
    if (kind < 0 || kind >= RDLG_COUNT)
        return;
    IUIDialog* dialog = m_dialogs[kind];
    m_dialogs[kind] = nullptr;
    delete dialog;
}

void CStateRoom::DeleteDialogs(const ERoomDialog* kinds, size_t count)
{
    for (size_t i = 0; i < count; ++i)
        Retire(kinds[i]);
}

// Handles one dialog per call: the earliest open one in kEscapeOrder gets OnEscape, and the rest
// wait for the next call. When none of the listed kinds is open, the call asks to leave the room.
void CStateRoom::GoBack()
{
    for (ERoomDialog kind : kEscapeOrder)
        if (IUIDialog* dialog = m_dialogs[kind]) {
            dialog->OnEscape();
            return;
        }
    LeaveRoom(1, m_leaveButton, 0);
}

// Only asks the server to leave; the room stays as it is until OnLeaveRoomAck. The notice shown
// here remains open meanwhile, and a refusal closes it.
void CStateRoom::LeaveRoom(int, ICtlInput*, int)
{
    if (m_server7)
        return;
    CRoomSession* room = CRoomSession::Get();
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    const CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
    // A player who is ready may not leave unless he is the host. With the host in seat 0, a ready
    // player in seat 2 is ignored, while the host himself gets through.
    if (own && own->m_roomReady && room && m_hostSeatSeen != room->localSeat)
        return;
    StateNetSend(CMsg(kMsgLeaveRoom), 1);
    if (CQelUIMgr* ui = CQelUIMgr::Get()) {
        ui->ShowNotice(0, 1, 0, 0);
        ui->SetNoticeText("退回大厅……");
    }
}

int CStateRoom::ReachableState(int nextState) const
{
    if (CStateFactory::CanCreate(nextState))
        return nextState;
    // Until the community hall and the match lobby exist, the ways there lead to the lobby
    // instead of fading into an empty screen.
    char text[96];
    std::snprintf(text, sizeof text, "state %d does not exist: the room leads to the lobby", nextState);
    LogRoom("CStateRoom::StartLeave", text);
    return kStateLobby;
}

// Starts the way out and returns at once. The target state is stored first, then the effects,
// sound and fade start, and m_leavePending marks that the room may go. That mark comes from
// OnTransitionEnd, or from here when the animation cannot end the leave.
void CStateRoom::StartLeave(int nextState, bool changeBackground, bool soundAlways)
{
    m_nextState = ReachableState(nextState);
    m_changeBackground = changeBackground ? 1 : 0;
    CQelUIMgr* ui = CQelUIMgr::Get();
    // Stays true only if all three effects are found. Without an interface manager none is, so the
    // leave then does not wait for an animation.
    bool all = true;
    for (const char* name : kLeaveEffects) {
        CEftBase* effect = ui ? ui->FindEffect(name) : nullptr;
        if (!effect) {
            all = false;
            continue;
        }
        // An effect may have played before, so it is put back to its beginning before it starts.
        effect->Reset();
        effect->Start();
    }
    // With `soundAlways` the sound plays even when an effect is missing; otherwise it goes with
    // the complete animation.
    if (all || soundAlways)
        if (CSoundMgr* sound = CSoundMgr::Get())
            sound->PlayEffect(kSoundLeave, 1, false);
    if (ui)
        ui->StartFadeOut(kFadeMs);
    m_leaveFading = 1;
    // Without the whole leave animation (or with the interface hidden, where it cannot be
    // seen) nothing would end it: the room leaves once the fade is over.
    if (!all || lobbyui::IsVisible("uidisplay"))
        m_leavePending = 1;
}

// Leaves without having asked the server and does not read the message. The target still passes
// through ReachableState and so may become the lobby.
void CStateRoom::LeaveToHall(CMsg*)
{
    StartLeave(kStateCommunityHall, true, false);
}

void CStateRoom::OnLeaveRoomAck(CMsg* msg)
{
    // Starts as a refusal, so a missing message is treated like one; 0 is the only value that lets
    // the room go.
    int32_t result = -1;
    if (msg)
        msg->Read(result);
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (result != 0) {
        // Takes down the notice LeaveRoom put up, and the player stays in the room.
        if (ui)
            ui->CloseNoticeNow();
        return;
    }
    if (CRoomSession* room = CRoomSession::Get())
        room->selectionStateValues[0] = 0;
    // LeaveRoom sends nothing in such a room, so this leave was not asked for there; the notice
    // gives the player the reason.
    if (m_server7) {
        if (ui) {
            ui->ShowNotice(0, 1, 0, 0);
            ui->SetNoticeText("因双方人数不均等，无法开局");
        }
        StartLeave(kStateMatchLobby, true, true);
    } else {
        StartLeave(kStateCommunityHall, true, true);
    }
}

// Runs as the end handler of a leave effect. It only sets the mark and deletes nothing, so the
// effect that is calling can finish its own work.
void CStateRoom::OnTransitionEnd(CEftBase*)
{
    m_leavePending = 1;
}
