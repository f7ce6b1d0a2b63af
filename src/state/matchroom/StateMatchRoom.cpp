/*
 * Builds the match room's screen, steps it once a frame and takes it down again. Initialize looks
 * controls up by name, so the layout is loaded first, then handlers are bound, start values set
 * and the seats built; m_built marks the end of that chain, and until then MainStep runs nothing
 * but StepLeaving. Dialogs live in the m_dialogs slots, are run from the step and are deleted
 * there once they report themselves closed. Leaving needs two marks, a next state in m_nextState
 * and m_leaveNow, and StepLeaving then waits for a running fade before it changes the state.
 */
#include "state/matchroom/StateMatchRoom.h"

#include <cstdio>
#include <iterator>
#include <utility>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlEdit.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/buttons/CtlButton.h"
#include "2DControl/Delegate.h"
#include "2DControl/effects/EftBase.h"
#include "2DControl/lists/CtlTextList.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "dialog/DlgControls.h"
#include "dialog/chat/ChatSysMgr.h"
#include "dialog/refine/RefineExDlg.h"
#include "dialog/songsel/MusicSelDlg.h"
#include "net/Msg.h"
#include "platform/clock/NormalTimer.h"
#include "platform/clock/TimeSource.h"
#include "sound/SoundMgr.h"
#include "state/StateMgr.h"
#include "state/StateNet.h"
#include "state/StateServices.h"
#include "state/lobby/LobbyHooks.h"
#include "state/lobby/LobbyUi.h"
#include "system/InstanceMgr.h"
#include "system/base/RuntimeRand.h"
#include "system/files/Package.h"
#include "system/options/GameOption.h"
#include "system/render/FontMgr.h"
#include "system/render/GaussianGlow.h"
#include "system/render/UIPicMgr.h"
#include "system/scene/CameraMgr.h"
#include "ui/QelUIMgr.h"
#include "ui/UIDialog.h"
#include "ui/UISharedFont.h"
#include "avatar/RoomAvatar.h"
#include "system/scene/Camera.h"
#include "system/scene/LightNode.h"
#include "system/stage/StageScene.h"

using namespace Ctl2D;
using namespace lobbyui;

namespace {
constexpr int kSoundEnter = 3;
// The order counts: UnloadPicFolders swaps entries 2 and 3 by position for a kind with
// cheerbandFirst, so a folder inserted before them would change the swapped pair.
constexpr const char* const kFolders[] = {"room\\",   "roomdlg\\", "Bubble2\\",    "CheerbandDlg\\",
                                          "arrow\\",  "PlantTip\\", "AngelBadge\\", "SuperCallDlg\\"};
constexpr const char* const kOpeningEffects[] = {"tranwin11", "tranwin21", "tranwin31"};
// Indexed by the option's note view, 0..2; StepNoteViewChooser checks the range before reading it.
constexpr const char* const kNoteViews[] = {"向上", "倾斜", "向下"};
// Indexed by the room's matchMode; entry i is the text of the control "matchmode" followed by i.
constexpr const char* const kMatchModes[] = {"普通模式", "反键模式", "激战模式", "ShowTime"};
constexpr uint32_t kInfoColour = 0xff1263a1;
constexpr uint32_t kMatchModeColour = 0xfffffeda;
constexpr uint32_t kChatColour = 0xff373737;
constexpr uint32_t kMusicNameColour = 0xff335400;

CQelUIMgr* Ui()
{
    return CQelUIMgr::Get();
}

void PlayEffect(int effect)
{
    PlayStateEffect(effect);
}

// True for state 10 alone; kStateGameplayMatch (11) does not count. Loading and unloading both ask
// this, so that the arrow pictures are kept and reused under the same condition.
bool FromGameplay(int state)
{
    return state == CStateMatchRoom::kStateGameplay;
}

// Hands the delegate to the control's handler list, or deletes it when the layout has no such
// control, so that a missing control leaks nothing.
void BindDelegate(const char* name, int list, CDelegate* d)
{
    if (CCtlBase* c = Find(name))
        c->AddHandler(list, d);
    else
        delete d;
}
} // namespace

CStateMatchRoom::CStateMatchRoom() : CStateMatchRoom(SMatchRoomKind{}) {}

CStateMatchRoom::CStateMatchRoom(const SMatchRoomKind& kind) : m_kind(kind)
{
    if (CFontMgr* fonts = CFontMgr::Get())
        SharedListFont() = fonts->GetFont("SimSun", 0, 12, 14, false);
    // The session's flag is written in both cases, so a value left from an earlier room on another
    // kind of line is overwritten.
    if (CRoomSession* room = CRoomSession::Get())
        room->matchFlag = room->lineKind == 7 ? 1 : 0;
    SetCurrentPackage("Datas\\Loading.bin");
    char name[32];
    // The remainder plus one picks one of four pictures: a random value of 7 gives 7 % 4 + 1 = 4
    // and so LoadingS_4.png.
    std::snprintf(name, sizeof name, "LoadingS_%d.png", RuntimeRand() % 4 + 1);
    CTextureMgr* textures = CTextureMgr::Get();
    // An entry is added even without a texture manager (as 0), so the list is not empty when the
    // loading picture is drawn.
    m_loadingPics.push_back(textures ? textures->LoadTexture(name, 1, false, false) : 0);
    DrawLoadingPicture(0, 2, 8);
}

CStateMatchRoom::~CStateMatchRoom()
{
    for (auto& dialog : m_dialogs)
        dialog.reset();
    for (CRoomAvatar*& actor : m_actors) {
        delete actor; // with its model
        actor = nullptr;
    }
    // Cleared without a delete: the loop above has already deleted the seats' actors, and a second
    // delete here would free one twice.
    m_ownActor = nullptr;
    delete m_light;
    m_light = nullptr;
    // The manager holds a plain pointer, so it must let go of this camera before the reset below
    // destroys it. A camera that another state has made active since is left alone.
    if (CCameraMgr* cameras = CCameraMgr::Get(); cameras && m_camera && cameras->GetActiveCamera() == m_camera.get())
        cameras->ClearActiveCamera();
    m_camera.reset();
    m_stage.reset();
    ReleasePortraitTargets();
}

// Returns 0 when the instance or its timer does not exist, which a caller cannot tell from a real
// time of 0.
uint32_t CStateMatchRoom::GameNow() const
{
    CInstanceMgr* instance = CInstanceMgr::Get();
    INormalTimer* timer = instance ? instance->GetNormalTimer() : nullptr;
    return timer ? timer->GetTime() : 0;
}

// The counterpart of UnloadPicFolders: coming back from state 10, the arrow pictures are still
// loaded because the unload left them, so they are skipped here. The pictures are loaded under
// state id 7 whatever id the room's kind has.
void CStateMatchRoom::LoadPicFolders()
{
    CUIPicMgr* pics = CUIPicMgr::Get();
    CStateMgr* mgr = CStateMgr::Get();
    if (!pics)
        return;
    const bool fromGameplay = mgr && FromGameplay(mgr->GetPreviousStateId());
    for (const char* folder : kFolders)
        if (!(fromGameplay && std::string(folder) == "arrow\\"))
            pics->LoadPics(folder, kStateId);
}

// Lets go of what uses the screen before the screen itself: the chat drops its controls and the
// seats are cleared before ClearScreen, and the picture folders follow last.
void CStateMatchRoom::UnloadPicFolders()
{
    m_stage.reset();
    if (CGaussianGlow* glow = CGaussianGlow::Get())
        glow->SetEnabled(false);
    if (CChatSysMgr* chat = CChatSysMgr::Get())
        chat->DetachControls();
    if (CCameraMgr* cameras = CCameraMgr::Get())
        cameras->ClearActiveCamera();
    // The seats' actors go with the screen (also when the room is torn down without leaving).
    for (int seat = 0; seat < kSeats; ++seat)
        ClearSeat(seat);
    if (CQelUIMgr* ui = Ui())
        ui->ClearScreen();
    CStateMgr* mgr = CStateMgr::Get();
    CUIPicMgr* pics = CUIPicMgr::Get();
    // The destination is read from the current state id, so this is right only when the manager
    // has already switched its id by the time of this call.
    const bool toGameplay = mgr && FromGameplay(mgr->GetCurrentStateId());
    std::vector<const char*> folders(std::begin(kFolders), std::end(kFolders));
    if (m_kind.cheerbandFirst)
        std::swap(folders[2], folders[3]); // the cheering band's folder before the bubbles'
    for (const char* folder : folders) {
        const std::string name = folder;
        if (toGameplay && name == "arrow\\")
            continue;
        // The overlay dialog is taken out of the manager before the pictures of its folder are
        // unloaded. This happens even without a picture manager.
        if (name == "SuperCallDlg\\" && mgr && mgr->GetDialog(CStateMgr::DLG_OVERLAY))
            mgr->SetDialog(CStateMgr::DLG_OVERLAY, nullptr);
        if (pics)
            pics->UnloadPics(folder);
    }
}

void CStateMatchRoom::Initialize()
{
    CRoomSession* room = CRoomSession::Get();
    // 1. A seat the server has asked the player to leave: straight back to the match lobby.
    if (room && room->localSeat != 255 && room->localSeat < kSeats && room->seatStates[room->localSeat] == 3) {
        // Returning here leaves m_built false, so MainStep does nothing but carry out the leave;
        // no layout is loaded and no seat is built.
        m_forcedOnEntry = true;
        OnForcedLeave();
        return;
    }
    CQelUIMgr* ui = Ui();
    // 2.
    if (room)
        m_hostSeat = room->hostSeat;
    if (ui) {
        ui->CloseNotice();
        ui->HidePopMenu();
    }
    // 4. The screen and its frame lists.
    SetCurrentPackage("Datas\\UI.bin");
    if (ui)
        ui->LoadScreen(kLayout);
    m_picReady = Frames("Room\\Room66.an");
    m_picMaster = Frames("Room\\master.an");
    m_picDifficult = Frames("Room\\Difficult.an");
    m_picTeam = Frames("Room\\Team.an");
    // 5. and 6.
    BindControls();
    // The pop menu comes from a layout of its own, so it is created before the loop below hides
    // and disables its parts.
    if (ui)
        ui->CreatePopMenu("Room\\motionpop.xml");
    for (const char* n : {"Pop_Menu", "dongzuoxuanze", "combo"}) {
        Show(n, false);
        Enable(n, false);
    }
    // 7. and 8.
    SetUpControls();
    RefreshRoom();
    if (m_kind.hideCairen)
        Show("Cairen", false);
    // 3. and 9. The bubbles and the sets over the heads; 2., 10. and 11. the camera, stage 52
    // with its light, the seats built and the playing seats placed.
    CreateOverheadSets();
    CreateStage();
    // A hook that does nothing in the plain match room; a derived room can change the seats' data
    // here, just before the actors are built from it.
    BeforeSeatsBuilt();
    RebuildSeats();
    for (int seat = 0; seat < kPlayingSeats; ++seat)
        PlaceSeat(seat);
    // 12.
    CStateMgr* mgr = CStateMgr::Get();
    // Coming back from the web state plays no entry sound. Without a state manager the previous
    // state is unknown and the sound is played.
    if (!mgr || mgr->GetPreviousStateId() != kStateWeb)
        PlayEffect(kSoundEnter);
    if (ui)
        ui->StopFade();
    // 13.
    if (m_kind.arrivalNotice)
        StateNetSend(CMsg(2048), 1);
    for (uint16_t id : {uint16_t(4039), uint16_t(2500)})
        StateNetSend(CMsg(id), 1);
    // 14. The portraits' targets.
    CreatePortraitTargets();
    // 15. The chat.
    BeforeChatAttached();
    // A control that is missing or of another type reaches the chat as null through dynamic_cast.
    // UnloadPicFolders detaches them again before the screen is cleared.
    if (CChatSysMgr* chat = CChatSysMgr::Get())
        chat->AttachControlsMatchRoom(dynamic_cast<CCtlEdit*>(Find("ChatEdit")), dynamic_cast<CCtlTextList*>(Find("ChatList")),
                                      dynamic_cast<CCtlTextList*>(Find("FriendChatList")),
                                      dynamic_cast<CCtlTextList*>(Find("FamilyChatList")), Find("chatmode"),
                                      Find("friendchatmode"), Find("Familychatmode"), Find("expression1"),
                                      Find("ChatSendButton"), dynamic_cast<CCtlStatic*>(Find("win4")), nullptr, nullptr);
    // Set last, so that the full step does not run on a half-built room.
    m_built = true;
}

// Runs after the layout is loaded, since a handler is attached to a control found by its name.
void CStateMatchRoom::BindControls()
{
    BindClick("leaveroom", MakeDelegate(this, &CStateMatchRoom::OnLeaveButton));
    char name[16];
    // These control names count from 1 (AvatarCtl1 is seat 0), while names such as "master%d" and
    // "havepet%d" count from 0.
    for (int seat = 1; seat <= kPlayingSeats; ++seat) {
        std::snprintf(name, sizeof name, "AvatarCtl%d", seat);
        BindDelegate(name, kOnDoubleClick, MakeDelegate(this, &CStateMatchRoom::OnSeatDoubleClick));
    }
    for (const char* team : {"teamA", "teamB", "teamC", "teamFreedom"})
        BindClick(team, MakeDelegate(this, &CStateMatchRoom::OnTeamButton));
    BindClick("ready", MakeDelegate(this, &CStateMatchRoom::OnReadyButton));
    BindClick("songselect", MakeDelegate(this, &CStateMatchRoom::OnSongSelectButton));
    BindClick("start", MakeDelegate(this, &CStateMatchRoom::OnStartButtonClick));
    BindClick("RoomPet", MakeDelegate(this, &CStateMatchRoom::OnRoomPetButton));
    for (const char* speed : {"songpre", "songnext"})
        BindClick(speed, MakeDelegate(this, &CStateMatchRoom::OnSpeedButton));
    for (const char* effect : {"eftpre", "eftnext"})
        BindClick(effect, MakeDelegate(this, &CStateMatchRoom::OnHitEffectButton));
    // The end of this one effect stands for the whole closing set. If it is missing,
    // StartClosingEffects raises m_leaveNow itself, so the leave does not wait for a callback that
    // cannot come.
    if (CQelUIMgr* ui = Ui())
        if (CEftBase* close = ui->FindEffect("tranwin12"))
            close->EndList().Add(MakeDelegate(this, &CStateMatchRoom::OnCloseEffectEnd));
    (void)&BindDelegate;
    BindMenuControls();
}

// Puts the controls in their starting state: role-dependent buttons hidden or disabled, room texts
// filled in. Texts that need the session are skipped without one.
void CStateMatchRoom::SetUpControls()
{
    CRoomSession* room = CRoomSession::Get();
    for (int seat = 1; seat <= kPlayingSeats; ++seat)
        Show(FindF("AvatarDatoutie%d", seat), false);
    if (CCtlBase* title = Find("MusicName")) {
        SetTextMode(title, 5);
        SetTextColour(title, kMusicNameColour);
    }
    for (const char* n : {"servername", "channelnum", "roomid"})
        SetTextColour(Find(n), kInfoColour);
    if (room) {
        SetText("servername", room->lineName);
        SetText("channelnum", room->channelName);
        SetText("roomid", std::to_string(int(room->roomNumber)));
        if (m_kind.roomNameFormat)
            if (auto* name = dynamic_cast<CCtlLabel*>(Find("roomname"))) {
                // The label's own second and third format values are passed back unchanged, so
                // that the kind replaces just the first.
                name->SetFormat(m_kind.roomNameFormat, name->m_vFormat, name->m_singleLine);
                name->SetTextColor(m_kind.roomNameColour);
            }
        SetText("roomname", room->roomName);
    }
    if (m_kind.noteViewFormat)
        if (auto* views = dynamic_cast<CCtlComboButton*>(Find("chose_list")))
            for (int i = 0; i < views->GetCount(); ++i)
                if (CCtlButton* view = views->GetChild(i)) {
                    view->SetFormat(m_kind.noteViewFormat, view->m_vFormat, view->m_singleLine);
                    view->SetTextColor(m_kind.noteViewColour);
                }
    // A kind without match modes skips the loop and leaves the labels as the layout has them.
    // Otherwise the label whose number equals matchMode is shown; without a session all four are
    // hidden.
    for (int mode = 0; mode < 4 && m_kind.matchModes; ++mode) {
        CCtlBase* label = FindF("matchmode%d", mode);
        SetText(label, kMatchModes[mode]);
        SetTextColour(label, kMatchModeColour);
        Show(label, room && room->matchMode == mode);
    }
    for (const char* n : {"songlevel", "disabble", "revdis", "Lean", "Normal", "look", "play", "start", "ready"})
        Show(n, false);
    // These stay visible but take no clicks until a later refresh enables them; the loop above
    // hides its controls instead.
    for (const char* n : {"leaveroom", "songselect", "tools", "roomangel", "invite", "changeroomname", "teamA", "teamB",
                          "teamC", "teamFreedom"})
        Enable(n, false);
    Show("tools", false);
    for (int i = 0; i < kPlayingSeats; ++i)
        for (const char* f : {"havepet%d", "master%d", "charready%d", "Cheerband%d"})
            Show(FindF(f, i), false);
    for (const char* list : {"ChatList", "FriendChatList", "FamilyChatList"})
        SetTextColour(Find(list), kChatColour);
    for (const char* list : {"FriendChatList", "FamilyChatList"}) {
        Show(list, false);
        Enable(list, false);
    }
    Show("chose_list", false);
    // 7. Scene, team, hit effect and song.
    if (room)
        SetScene(uint8_t(room->sceneId), (room->sceneByte & 0xff) != 0);
    Check("teamFreedom", true);
    if (room)
        ShowHitEffect(room->noteImageSet);
    OnSongChanged();
}

// ---- per-frame step -----------------------------------------------------------------------

void CStateMatchRoom::MainStep()
{
    // Without the controls, stage and actors that Initialize makes, the rest of the step would
    // have nothing to work on.
    if (!m_built) {
        // A forced leave on entry: only the switch runs.
        StepLeaving();
        return;
    }
    if (CChatSysMgr* chat = CChatSysMgr::Get())
        chat->Update();
    StepPetStatus();
    if (m_stage)
        m_stage->Update();
    StepSeatActors();
    UpdateAvatarMenu();
    ShowPetActionMenu();
    // Seats 0..5 walk their own avatar, seats 6..15 move the onlooker camera, and a seat of 255
    // (none) does neither.
    if (CRoomSession* room = CRoomSession::Get(); room && room->localSeat < kPlayingSeats)
        UpdateOwnWalk();
    else if (room && room->localSeat < kSeats)
        UpdateOnlookerCamera();
    StepNoteViewChooser();
    UpdateMusicBanner();
    SortAvatarDrawOrder();
    if (m_countdown.IsActive())
        UpdateCountdown();
    // Dialogs run before the pending adventure is looked at, so one that closes in this frame has
    // already freed its slot by then.
    RunDialogs();
    RunPlayerInfo();
    OpenPendingAdventure();
    // The opening effects start once, in the first full step rather than in Initialize. The sound
    // plays even when no effect is found.
    if (!m_openingStarted) {
        m_openingStarted = true;
        CQelUIMgr* ui = Ui();
        for (const char* name : kOpeningEffects)
            if (CEftBase* effect = ui ? ui->FindEffect(name) : nullptr) {
                effect->Reset();
                effect->Start();
            }
        PlayEffect(m_kind.openSound);
    }
    StepLeaving();
    // Tested after StepLeaving, which clears the seats but leaves m_nextState set, so no idle
    // motion is started on a seat just emptied or about to be.
    if (m_nextState < 0)
        PlayIdleMotions();
    StepPetMarks();
    CheckPortraitReset();
}

// Shows or hides the own pet when its presence changes, and asks for its status at intervals while
// there is one.
void CStateMatchRoom::StepPetStatus()
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    const CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
    const bool pet = own && own->m_pCurrentPet;
    // Compares with last frame's value, so ShowSeatPet is called on a change and not in each
    // frame.
    if (pet != m_ownPet)
        if (const CRoomSession* room = CRoomSession::Get())
            ShowSeatPet(room->localSeat, pet);
    m_ownPet = pet;
    if (!pet)
        return;
    // The stamp is the one every state that asks for the pet's status shares.
    plat::clock::ITimeSource* source = GetStateServices().realTime;
    const uint32_t now = source ? source->NowMs() : plat::clock::GetSteadyTimeSource().NowMs();
    // The difference must exceed 60000 ms: after a request stamped 10000 the next one goes out at
    // 70001 at the earliest.
    if (now - players->m_createTime > kPetStatusMs) {
        StateNetSend(CMsg(11018), 1);
        players->m_createTime = now;
    }
}

void CStateMatchRoom::StepNoteViewChooser()
{
    CRoomSession* room = CRoomSession::Get();
    CGameOption* options = CGameOption::Get();
    if (!room)
        return;
    // These modes fix the view: the chooser is disabled and the stored option itself is set to 0,
    // in each frame they last. The player's earlier choice is not kept here for when the mode
    // changes back.
    if (room->keyStyle == 2 || room->keyStyle == 3 || room->keyStyle == 4 || room->plimoMode == 1) {
        Enable("chose", false);
        SetText("CurChose", "默认");
        if (options)
            options->SetNoteView(0);
        return;
    }
    // Leaves the chooser as it is. A key style of 2, 3 or 4 has been dealt with above and wins
    // over this mode.
    if (room->plimoMode == 2)
        return;
    Enable("chose", true);
    const int view = options ? options->GetNoteView() : 0;
    // A view outside 0..2 shows an empty text instead of reading past the table; without options
    // the view counts as 0.
    SetText("CurChose", view >= 0 && view < 3 ? kNoteViews[view] : "");
}

// Works the pet marks out afresh in each step from the session, so a message that changes a seat
// or a pet needs no code of its own for them.
void CStateMatchRoom::StepPetMarks()
{
    CRoomSession* room = CRoomSession::Get();
    for (int seat = 0; seat < kPlayingSeats; ++seat) {
        const CPlayerInfo* p = room ? room->seatPlayers[seat] : nullptr;
        // Being in the seat list is not enough: the seat's state must be 1 and the player's
        // m_seat, compared here with the room number, must name this room.
        const bool mark = p && room->seatStates[seat] == 1 && p->m_seat == room->roomNumber && p->m_pCurrentPet;
        Show(FindF("havepet%d", seat), mark);
    }
}

// ---- dialogs ------------------------------------------------------------------------------

IUIDialog* CStateMatchRoom::GetDialog(int slot) const
{
    // The slot keeps ownership of the dialog returned; a number outside the slots gives null.
    return slot >= 0 && slot < SLOT_COUNT ? m_dialogs[slot].get() : nullptr;
}

// Takes ownership in all cases: a dialog for an invalid slot is deleted at once, and a valid slot
// deletes its old dialog. Null empties the slot.
void CStateMatchRoom::SetDialog(int slot, IUIDialog* dialog)
{
    if (slot < 0 || slot >= SLOT_COUNT) {
        delete dialog;
        return;
    }
    m_dialogs[slot].reset(dialog);
}

bool CStateMatchRoom::AnyDialogOpen() const
{
    for (const auto& dialog : m_dialogs)
        if (dialog)
            return true;
    return false;
}

void CStateMatchRoom::OnSongSelectButton(int, Ctl2D::ICtlInput*, int)
{
    const CRoomSession* room = CRoomSession::Get();
    if (!room || room->localSeat != room->hostSeat)
        return;
    // One dialog per slot: a second click while it is open keeps the open one.
    if (m_dialogs[SLOT_SONG_SELECT])
        return;
    // Paired with RunDialogs, which resumes the music when it removes the closed dialog from this
    // slot.
    if (CSoundMgr* sound = CSoundMgr::Get())
        sound->PauseMusic(true);
    SetDialog(SLOT_SONG_SELECT, new CMusicSelDlg);
}

void CStateMatchRoom::RunDialogs()
{
    for (int slot : {SLOT_SONG_SELECT, SLOT_PET_INFO, SLOT_ADVENTURE_RESULT, SLOT_OPTION, SLOT_ITEMS}) {
        std::unique_ptr<IUIDialog>& dialog = m_dialogs[slot];
        if (!dialog)
            continue;
        dialog->Run();
        // The slot is tested again because code called from Run may have emptied it. The dialog is
        // deleted here, after its Run has returned, and not from inside its own call.
        if (dialog && dialog->IsClosed()) {
            dialog.reset();
            if (slot == SLOT_SONG_SELECT)
                if (CSoundMgr* sound = CSoundMgr::Get())
                    sound->PauseMusic(false);
        }
        // Follows each open dialog in each frame, including the one in which it closes, since a
        // dialog can change what the room shows.
        RefreshRoom();
    }
}

// Runs the player information, passes on what the player asked for in it, then runs the house,
// refine and compose dialogs.
void CStateMatchRoom::RunPlayerInfo()
{
    std::unique_ptr<IUIDialog>& info = m_dialogs[SLOT_PLAYER_INFO];
    if (info) {
        info->Run();
        // Null for a dialog that is no ILobbyDialog; such a dialog still runs and closes, but its
        // requests are not read.
        auto* requests = dynamic_cast<ILobbyDialog*>(info.get());
        if (requests) {
            const std::string chat = requests->TakeChatRequest();
            if (auto* edit = chat.empty() ? nullptr : dynamic_cast<CCtlEdit*>(Find("ChatEdit")))
                edit->SetText(chat.c_str());
        }
        if (info->IsClosed()) {
            // The three requests are copied out before the reset, because `requests` points into
            // the dialog being deleted.
            const bool compose = m_kind.refineCompose && requests && requests->IsComposeRequested();
            const std::string mailTo = requests ? requests->GetMailRequest() : std::string();
            const std::string house = requests ? requests->GetHouseRequest() : std::string();
            info.reset();
            if (compose) {
                const auto& maker = LobbyLinks().dialogs.compose;
                SetDialog(SLOT_COMPOSE, maker ? maker() : new CRefineExDlg);
            }
            // A mail request is answered with a refusal and takes precedence over a house request
            // made together with it. The compose request above is handled apart from both.
            if (!mailTo.empty())
                Notice(1, "游戏等待房间禁止发送短信");
            else if (!house.empty())
                if (ILobbyDialog* d = MakeLobbyDialog(LobbyLinks().dialogs.visitedHouse, "CMyCohabitHouseInfoDlg", house.c_str()))
                    SetDialog(SLOT_HOUSE, d);
        }
        RefreshRoom();
    }
    // Refine stands before compose, so a compose dialog opened by the refine dialog's end already
    // runs in this same pass. A house dialog set above does too.
    for (int slot : {SLOT_HOUSE, SLOT_REFINE, SLOT_COMPOSE}) {
        std::unique_ptr<IUIDialog>& dialog = m_dialogs[slot];
        if (!dialog)
            continue;
        dialog->Run();
        if (!dialog || !dialog->IsClosed())
            continue;
        dialog.reset();
        // A compose dialog that is already open is kept: storing a new one would delete it.
        if (slot == SLOT_REFINE && !m_dialogs[SLOT_COMPOSE]) {
            const auto& maker = LobbyLinks().dialogs.compose;
            SetDialog(SLOT_COMPOSE, maker ? maker() : new CRefineExDlg);
        }
    }
}

// ---- Escape and leaving -------------------------------------------------------------------

void CStateMatchRoom::OnBack()
{
    // One press closes one dialog, the first open one in this list, whose order differs from the
    // slots' own. The slot is emptied later by the step, once the dialog reports itself closed.
    // With no dialog open, Escape acts as the leave button.
    for (int slot : {SLOT_SONG_SELECT, SLOT_PLAYER_INFO, SLOT_HOUSE, SLOT_OPTION, SLOT_ITEMS, SLOT_PET_INFO,
                     SLOT_ADVENTURE_RESULT, SLOT_REFINE, SLOT_COMPOSE})
        if (m_dialogs[slot]) {
            m_dialogs[slot]->Close();
            return;
        }
    OnLeaveButton(0, nullptr, 0);
}

void CStateMatchRoom::OnLeaveButton(int, ICtlInput*, int)
{
    // Checked here because OnBack calls this without a click, so a disabled button blocks Escape
    // as well. A next state already set means a leave is under way.
    CCtlBase* leave = Find("leaveroom");
    if (!leave || leave->IsDisabled() || m_nextState >= 0)
        return;
    CRoomSession* room = CRoomSession::Get();
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    const CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
    // A locked room lets only its host leave.
    if (own && own->m_roomReady && room && room->localSeat != m_hostSeat)
        return;
    // This is just the request: m_nextState stays unset, so the room goes on running until the
    // leave is granted.
    StateNetSend(CMsg(3005), 1);
    Notice(0, "退回大厅……");
}

// Restarts the closing effects that exist. If one of the three is missing, the others still play,
// but the leave no longer waits for their end.
void CStateMatchRoom::StartClosingEffects()
{
    CQelUIMgr* ui = Ui();
    bool all = true;
    for (const char* name : {"tranwin12", "tranwin22", "tranwin32"}) {
        CEftBase* effect = ui ? ui->FindEffect(name) : nullptr;
        if (!effect) {
            all = false;
            continue;
        }
        effect->Reset();
        effect->Start();
    }
    // Without the whole closing set nothing would end the wait: leave once the fade is over.
    if (!all)
        m_leaveNow = true;
    if (all || m_kind.leaveSoundWithoutEffects)
        PlayEffect(m_kind.leaveSound);
}

// Raises the mark and no more: the state change tears the screen down, so it is left to
// StepLeaving, outside the effect's own callback.
void CStateMatchRoom::OnCloseEffectEnd(CEftBase*)
{
    m_leaveNow = true;
}

void CStateMatchRoom::StepLeaving()
{
    // Both marks are needed, and they can come in either order: the closing effect may end before
    // or after the next state is known.
    if (!m_leaveNow || m_nextState < 0)
        return;
    CQelUIMgr* ui = Ui();
    if (ui && ui->IsFading() && !ui->IsFadeDone())
        return;
    // Open dialogs are dropped without Close, and requests still waiting in them are not read.
    for (auto& dialog : m_dialogs)
        dialog.reset();
    const int next = m_nextState;
    // Lowered before the change, so the switch runs once. m_nextState keeps its value, which holds
    // back the leave button and the idle motions from here on.
    m_leaveNow = false;
    // The seats' actors go before the background scene changes: a pet's name label stands on
    // the back screen's layer, which the change clears, and an actor hides that label as it
    // goes (afterwards it would touch a freed control).
    for (int seat = 0; seat < kSeats; ++seat)
        ClearSeat(seat);
    if (m_changeBackground && GetStateServices().changeScene)
        GetStateServices().changeScene(next);
    // From this call on the function reads no member of the room, just the local copy and the
    // global managers.
    if (CStateMgr* mgr = CStateMgr::Get())
        mgr->ChangeState(next);
    if (CCameraMgr* cameras = CCameraMgr::Get())
        cameras->ClearActiveCamera();
}
