#pragma once
// Game state 6, the room: players wait in seats between songs, the host starts the song, and a
// shared house shows its garden here. The room's data lives in the room session; this state is
// the screen, the stage, the seat actors, the dialogs opened from the room and the per-frame
// logic around them. Split by concern: StateRoom.cpp (life, picture folders, Escape, the ways
// out), StateRoomNet.cpp (the message switch and the forwarding to the dialogs),
// StateRoomStep.cpp (the per-frame step), StateRoomDialogs.cpp (the dialogs per frame and their
// follow-ups), RoomDialogs (the dialog kinds and their makers).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "state/StateBase.h"
#include "state/room/FreeModePanel.h"
#include "state/room/PetMotionMenu.h"
#include "state/CohabitPhoto.h"
#include "state/room/RoomDialogs.h"
#include "state/room/RoomOverheadPlate.h"
#include "state/room/RoomSeatControls.h"
#include "system/effect/EffectInstance.h"
#include "system/render/TextureMgr.h"

class CAvatarModel;
class CMsg;
class CPlayerInfo;
class CBillboardSet;
class CCamera;
class CLightNode;
class CRoomAvatar;
class CRoomSession;
class CStageScene;
struct SChatSeatTables;
class IUIDialog;
class ILocalTime;
namespace plat::clock {
class ITimeSource;
}
namespace plat::gfx {
class Surface;
}
namespace Ctl2D {
class CCtlBase;
class CCtlChatBubble;
class CCtlLabel;
class CEftBase;
class ICtlInput;
} // namespace Ctl2D

class CStateRoom : public IState {
public:
    static constexpr int kStateId = 6;
    static constexpr int kSeats = 16;
    static constexpr int kPlayingSeats = 6;
    static constexpr int kItemBytes = 10;
    static constexpr int kHonourRows = 10;
    static constexpr int kStateLobby = 3;
    static constexpr int kStateMatchLobby = 4;
    static constexpr int kStateGameplay = 10;
    static constexpr int kStateGameplayVZ = 13;
    static constexpr int kStateCommunityHall = 16;
    static constexpr uint32_t kFadeMs = 1000;
    static constexpr uint32_t kItemRequestRetryMs = 1000;
    static constexpr uint32_t kMailPollMs = 300000;
    static constexpr uint32_t kLabelPageMs = 5000;
    static constexpr uint32_t kReportMs = 60000;
    static constexpr uint16_t kMsgLeaveRoom = 3005;
    static constexpr uint16_t kMsgSeatItems = 14007;
    // The requests of the entry, in the order they go out.
    static constexpr uint16_t kMsgRandomScene = 4002;
    static constexpr uint16_t kMsgAngelFlowerState = 3063;
    static constexpr uint16_t kMsgHonourInfo = 17012;
    static constexpr uint16_t kMsgRoomLiveData = 4039;
    static constexpr uint16_t kMsgMailCheck = 6000;
    static constexpr uint16_t kMsgChatReady = 2048;
    static constexpr uint16_t kMsgMatchRoomReady = 4120;
    static constexpr uint16_t kMsgRings = 3050;
    static constexpr uint16_t kMsgEntryDone1 = 56004;
    static constexpr uint16_t kMsgEntryDone2 = 58003;
    static constexpr int kSoundArrival = 251;
    static constexpr uint32_t kSpecialCountdownMs = 30000;
    static constexpr const char* kSource = ".\\state\\StateRoom";

    CStateRoom();
    ~CStateRoom() override;

    // The state slots.
    void LoadPicFolders() override { LoadPics(); }
    void Initialize() override;
    void UnloadPicFolders() override { UnloadPics(); }
    void MainStep() override { Update(); }
    void OnBack() override { GoBack(); }
    void OnNetMsg(CMsg* msg) override;
    // Draws the seat portraits (the device is inside its scene here).
    void Render() override;
    void RenderOverlay() override {}

    void LoadPics();
    void UnloadPics();
    // The entry set-up with the room screen (Room\QelRoom.xml): the seat check, the host's scene
    // and song, the screen's controls, the entry requests, the arrival line, the room-kind rules,
    // the notices. Initialize still builds the bare screen until the tests written on it move
    // to the screen; the entry tests run this directly.
    void RunEntrySteps();
    void GoBack();
    void Update();

    // The leave request (bound to `leaveroom`; the control event's arguments are not used).
    void LeaveRoom(int code, Ctl2D::ICtlInput* sender, int value);
    // The ways to the community hall: 3010 (and an entry that finds the local seat gone) and the
    // answer to the leave request.
    void LeaveToHall(CMsg* msg);
    void OnLeaveRoomAck(CMsg* msg);
    // End of the screen's leave animation (`tranwin12`).
    void OnTransitionEnd(Ctl2D::CEftBase* effect);

    // Small handlers of the screen: the item panel's hide and show buttons, the angel flower's
    // information toggle, the notice's close button.
    void OnItemPanelToggle(int code, Ctl2D::ICtlInput* sender, int value);
    void OnAngelFlowerInfoToggle(int code, Ctl2D::ICtlInput* sender, int value);
    void OnNoticeCloseClick(int code, Ctl2D::ICtlInput* sender, int value);

    // The three dialog openers that the screen's buttons share with the activity reminders.
    void OpenPetInfoDlg(int code, Ctl2D::ICtlInput* sender, int value);
    void OpenItemDlg(int code, Ctl2D::ICtlInput* sender, int value);
    void OpenCabinetDlg(int code, Ctl2D::ICtlInput* sender, int value);

    // The start of a song (StateRoomStart.cpp): the host's start (4130, the angel flower
    // question, then the start request of the room's mode or a refusal) and the others' ready
    // (4008); the countdown and the angel flower answer press them too.
    virtual void OnStartButtonClick(int code, Ctl2D::ICtlInput* sender, int value);
    virtual void OnReadyButtonClick(int code, Ctl2D::ICtlInput* sender, int value);
    // The angel flower question's answer (1 OK, 2 Cancel), used by the next frame's action.
    void OnAngelFlowerAnswer(int answer);
    // Drops the angel flower choice (the room's and the session's) and hides its panel.
    void ClearAngelFlowerChoice();
    // The angel flower choice the room's arrows make (kind 0..3, currency 0..3).
    void SetAngelFlowerChoice(int32_t kind, int32_t currency)
    {
        m_angelFlowerKind = kind;
        m_angelFlowerCurrency = currency;
    }
    int32_t GetAngelFlowerKind() const { return m_angelFlowerKind; }
    int32_t GetAngelFlowerCurrency() const { return m_angelFlowerCurrency; }
    bool IsAngelFlowerAnswered() const { return m_angelFlowerAnswered != 0; }
    bool IsAngelFlowerAccepted() const { return m_angelFlowerAccepted != 0; }
    // The start answers (StateRoomStartAnswers.cpp): each reads its answer whole, then keeps
    // what gameplay reads in the session and hands the room over to gameplay (or refuses).
    void OnStartGameAck(CMsg* msg);
    void OnStartPkAck(CMsg* msg);
    void OnStartPartnerAck(CMsg* msg);
    void OnStartVZGameAck(CMsg* msg);
    void OnStartGame2Ack(CMsg* msg);
    void OnStartGame3Ack(CMsg* msg);
    void OnStartGame4Ack(CMsg* msg);
    // A start answer's refusal code: `start` enabled again and the notice with the code's text.
    void ShowStartRefusal(int32_t code);
    // A single click on a seat portrait: the player information opens 500 ms later.
    void ClickSeat(uint8_t seat, uint32_t now) { m_clickedSeat = seat; m_clickTime = now; }
    // The local team's button checked (0 the free team, 1..3 the teams A to C; another number
    // checks nothing and is logged).
    void SetTeam(int32_t team);
    // The scene picture of a scene number (38 the hunt, 37 the colourful stage, 256 and 257 the
    // two special stages, 0..36 the scenes), or the random scene's picture.
    void SetScene(int32_t scene, uint8_t random);
    // Shows the note image picture of an index (move-up rooms always the fourth).
    void ShowNoteImageChoice(int32_t index);
    // Song, scene and mode (StateRoomSongPanels.cpp): the key-sound picture of a set 0..4 (with
    // its sound), the effect arrows, the mode windows and labels, the special-mode panel, the
    // song panel and the answers 3001, 3058, 4001, 4003 and 4007; the song selection button.
    void ShowKeySoundChoice(int32_t index, uint8_t withSound);
    void OnEffectArrowClick(int code, Ctl2D::ICtlInput* sender, int value);
    void StepNoteImage(int step);
    void RefreshModeDisplay(uint8_t gameMode, uint8_t keyStyle, uint8_t showTime);
    void RefreshSpecialModePanel(CMsg* msg);
    void RefreshSongPanel(CMsg* msg);
    void OnSceneChanged(CMsg* msg);
    void OnModeChanged(CMsg* msg);
    void OnRoomSettingsAck(CMsg* msg);
    void OnSongSelectClick(int code, Ctl2D::ICtlInput* sender, int value);
    // `changeroomname`: the room name dialog, its open flag set first (a second click keeps it).
    void OnChangeRoomNameClick(int code, Ctl2D::ICtlInput* sender, int value);
    // The mode label index 0..13 of a game mode, key style and ShowTime flag.
    static int ModeLabelIndex(uint8_t gameMode, uint8_t keyStyle, uint8_t showTime);
    // The screen's simple requests and openers (StateRoomRequests.cpp): the seat click (the
    // host's second click within 500 ms kicks, 3008), look or play (4125, 3021), the boss (2167),
    // the invitation wait's Cancel (13071), the new-mail answer, the pop menu's items on the
    // target it names, the play-mode help, and the chat panel's wheel, record list and whisper.
    void SendKickSeat(uint8_t seat);
    // The buttons that open a dialog of their own kind (wings, bracelets, award exchange, room
    // name, options, invite, amusement, mail), and the cohabit information of the host.
    void OnOpenerClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnCohabitInfosClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnSeatAvatarClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnLookPlayClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBossButtonClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnInviteWaitAnswer(int answer);
    void OnNewMailAnswer(int answer);
    void SetPopTarget(const std::string& name) { m_popTarget = name; }
    void OnPopAddFriendClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPopDelFriendClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPopInfoClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPopSendMailClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OpenBabyInfoDlg(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPopCertificateClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnMoveUpHelpClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnHelpOpenEffectEnd(Ctl2D::CEftBase* effect);
    void OnHelpCloseEffectEnd(Ctl2D::CEftBase* effect);
    void OnChatListHover(Ctl2D::ICtlInput* sender, int value);
    void OnOpenRecordClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnCloseRecordClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnChatLineClick(Ctl2D::ICtlInput* sender, int row);
    void OnPopWhisperClick(int code, Ctl2D::ICtlInput* sender, int value);
    // "[" + name + "] " into the chat input with the focus, unless the name is the player's own.
    void PrepareWhisper(const std::string& name);
    uint8_t GetWheelTarget() const { return m_wheelTarget; }
    // A house kind's stage scene (1..3); other kinds make none.
    void CreateHouseStage(uint8_t kind);
    // The stage scene number of a room style, and of a house kind (-1 none).
    static int32_t StageSceneOf(int32_t roomStyle);
    static int32_t HouseStageSceneOf(uint8_t houseKind);
    // The seat actors' three pick events: each puts the actor's seat (0..15) on its queue, the
    // host picks (A), the menu picks (B), the companion motion picks (C); an actor of no seat adds
    // nothing. BindAvatarPicks binds an actor's events to them.
    void QueueAvatarEventA(CRoomAvatar* actor);
    void QueueAvatarEventB(CRoomAvatar* actor);
    void QueueAvatarEventC(CRoomAvatar* actor);
    void BindAvatarPicks(CRoomAvatar* actor);
    const std::vector<uint8_t>& GetHostPicks() const { return m_hostPicks; }
    const std::vector<uint8_t>& GetMenuPicks() const { return m_menuPicks; }
    const std::vector<uint8_t>& GetCompanionPicks() const { return m_companionPicks; }
    // The seat at which the room keeps an actor (-1 none).
    int SeatOf(const CRoomAvatar* actor) const;
    // The seat actor of a seat (null none); a test or a seat feature puts one there (the room owns
    // it from then on and deletes one it replaces).
    CRoomAvatar* GetSeatActor(int seat) const { return seat >= 0 && seat < kSeats ? m_seatActors[seat] : nullptr; }
    void SetSeatActor(int seat, CRoomAvatar* actor);
    // What the entry made in code.
    const SOverheadPlate& GetPlate(int seat) const { return m_plates[seat >= 0 && seat < kSeats ? seat : 0]; }
    Ctl2D::CCtlChatBubble* GetSpeechBubble(int seat, int sex) const
    {
        return seat >= 0 && seat < kPlayingSeats && (sex == 0 || sex == 1) ? m_bubbles[seat][sex] : nullptr;
    }
    CCamera* GetCamera() const { return m_camera; }
    CStageScene* GetStage() const { return m_stage; }
    CLightNode* GetLight() const { return m_light; }
    CBillboardSet* GetTaskMarker() const { return m_taskMarker; }
    plat::gfx::Surface* GetPortraitSurface(int seat) const
    {
        return seat >= 0 && seat < kPlayingSeats ? m_portraitSurfaces[seat] : nullptr;
    }
    Ctl2D::CCtlBase* GetRingPicture(uint32_t flag) const;
    bool HasAngelBadgePictures() const { return m_angelBadgePicsReady != 0; }
    bool IsAntiIdle() const { return m_antiIdle != 0; }
    uint8_t GetSavedItemByte(int byte, int seat) const
    {
        return byte >= 0 && byte < kItemBytes && seat >= 0 && seat < kSeats ? m_savedItemBytes[byte][seat] : 0;
    }
    // The normal controls of a seat's plate, which the seat's badge replaces while it blinks.
    std::vector<Ctl2D::CCtlBase*> PlateControls(int seat) const;

    // The seat dancers (StateRoomSeats.cpp): builds the model, actor and plate of every seat
    // that has a player and none yet, and refreshes every occupied seat; the idles of the
    // playing seats; a playing seat's walk fields into its actor; a playing seat's pet.
    void BuildSeatActors();
    void PlaySeatIdleMotions();
    void ApplySeatMovement(int seat);
    void UpdateSeatPet(int seat, int show);
    CRoomAvatar* GetLocalActor() const { return m_localActor; }
    // The seat plates (StateRoomSeatPlates.cpp): the level ("LV: ..." or the level picture of
    // levels 191..195; the refresh shows "???" for a hidden level), the badges or the title, the
    // items over the head.
    void ShowSeatLevel(const CPlayerInfo* player, int seat);
    void RefreshSeatLevel(const CPlayerInfo* player, int seat);
    void ShowHeadEfforts(const CPlayerInfo* player, int seat);
    void ShowHeadItems(const CPlayerInfo* player, int seat);
    // The onlooker's camera (StateRoomOnlooker.cpp): the arrow keys pan the focus (0 +z, 1 -x,
    // 2 -z, 3 +x) at 0.06 units a millisecond of the local clock, kept inside x -340..150 and
    // z -50..230; the camera looks at the focus from 280 behind.
    void StartPan(uint32_t direction);
    void StopPan() { m_panActive = 0; }
    void PanOnlookerCamera();
    void ApplyOnlookerCamera();
    static void ClampOnlookerFocus(float focus[3]);
    const float* GetOnlookerFocus() const { return m_focus; }
    // 2141: a player's level-hidden flag, further status value and shrink value.
    void OnPlayerStatus(CMsg* msg);
    // The event answers (StateRoomEvents.cpp): 2168, the boss event's values kept in the player
    // information manager and its dialog opened anew; 63301, the rainbow task's state kept there
    // and the rainbow dialog opened anew (-1 "数据库错误").
    void OnBossEvent(CMsg* msg);
    void OnRainbowState(CMsg* msg);

    // The player pop menu (StateRoomPopMenu.cpp, `Room\PopMenu.xml`): a right press on a seat's
    // click area or a pick of a dancer in the scene opens it on that player; the items act on
    // the target it names. The host's pick of another player's dancer asks for his seat (3008).
    static constexpr int kPopItems = 10;
    static constexpr float kPopItemStep = 27.0f;
    void OnSeatRightPress(Ctl2D::ICtlInput* sender, int value);
    void ProcessAvatarPicks();
    void OpenPlayerMenu(const char* name);
    // The queued seat whose dancer is nearest (smallest depth), the first queued on a tie; seats
    // outside 0..15 and seats whose dancer has gone are skipped (-1 none).
    int NearestPick(const std::vector<uint8_t>& seats) const;
    void OnAddBlacklistButton(int code, Ctl2D::ICtlInput* sender, int value);
    void OnDelBlacklistButton(int code, Ctl2D::ICtlInput* sender, int value);
    void OnAddBlacklistConfirm(int answer);
    void OnDelBlacklistConfirm(int answer);
    const std::string& GetPopTarget() const { return m_popTarget; }
    Ctl2D::CCtlBase* GetPopMenu() const { return m_popMenu; }
    Ctl2D::CCtlBase* GetPopItem(int index) const { return index >= 0 && index < kPopItems ? m_popItems[index] : nullptr; }

    // Friends, blacklist and promoters (StateRoomSocial.cpp): the answers to the player's own
    // friend and blacklist requests (each then asks for the intimacy values again, 58003), a
    // promoter's invitation and a pupil's request with their answers (4505, 4515), and the
    // answers to the player's own invitation and request.
    void OnAddFriendAck(CMsg* msg);
    void OnDelFriendAck(CMsg* msg);
    void OnAddBlacklistAck(CMsg* msg);
    void OnDelBlacklistAck(CMsg* msg);
    void OnPromoterInvite(CMsg* msg);
    void OnPromoterInviteAnswer(int answer);
    void OnPupilRequest(CMsg* msg);
    void OnPupilRequestAnswer(int answer);
    void OnPupilAnswer(CMsg* msg);
    void OnPromoterAnswer(CMsg* msg);
    // 2129: the answer to the player's invitation to an interaction motion; every answer ends
    // the session's own invitation.
    void OnInteractionInviteAck(CMsg* msg);
    // Interaction motions (StateRoomInterMotion.cpp, StateRoomInterPlay.cpp): the room's button
    // opens the dialog; an invitation 2131 is refused (2130 0) or asked; the answer goes out as
    // 2130; 2132 places and plays both dancers of a motion; a seat's motion ends in the frame.
    void OnInterMotionButton(int code, Ctl2D::ICtlInput* sender, int value);
    void CollectSeatBusyFlags();
    void OnInteractionInvite(CMsg* msg);
    void OnInteractionAnswer(int button);
    void OnInteractionPlay(CMsg* msg);
    void SetInteractionIndex(uint32_t card, uint8_t number);
    void PairSeats(uint32_t card, int seat, int partner);
    void AimSnowball(uint32_t card, int second, int first);
    void SetInteractionHeading(uint32_t card, int seat);
    void PlaceInteractionLeader(int seat, int index);
    void PlayInteractionRole(int seat, int firstSex, int secondSex, int index, int role);
    void EndSeatMotion(int seat);
    struct SInteraction {
        // The invitation received last, and the one its open question asks about.
        std::string inviter;
        uint8_t inviterSeat = 0, questionSeat = 0;
        uint32_t card = 0, questionCard = 0, lastCard = 0;
        uint8_t number = 0, questionNumber = 0, lastNumber = 1;
        int32_t index = 0;
        int32_t played = 0;
        int32_t snowballDistance = 0;
        float savedPosition[kSeats][3] = {};
        int32_t placementWait[kSeats] = {};
    };
    const SInteraction& Interaction() const { return m_inter; }
    bool IsInviteQuestionShown() const { return m_inviteQuestionShown != 0; }
    uint32_t GetPairLock() const { return m_pairLock; }
    uint8_t GetBusyEntry(int seat) const { return seat >= 0 && seat < kSeats ? m_busyEntry[seat] : 0; }
    uint8_t GetMotionSeat(int i) const { return m_motionSeats[i & 1]; }
    int32_t GetSavedHeading(int seat) const { return seat >= 0 && seat < kSeats ? m_savedHeading[seat] : 0; }
    const std::string& GetPromoterName() const { return m_promoterName; }
    uint32_t GetPromoterValue() const { return m_promoterValue; }
    const std::string& GetPupilName() const { return m_pupilName; }

    // The honour panel (StateRoomHonourPanel.cpp): a mouse move over the stage (`win1`) over a
    // playing seat's view shows up to ten honours of its player beside it; the scroll bar pages
    // through a longer list.
    void OnSeatAreaMouseMove(Ctl2D::ICtlInput* sender, int x, int y);
    // True when (x, y) is inside the shown panel or a seat's view; the panel is then placed
    // beside the seat and the seat's player named in the scratch name.
    bool HitTestSeatAvatars(int x, int y);
    void FillHonourPanel(const std::string& name);
    void ClearHonourPanel();
    void OnHonourScroll(Ctl2D::ICtlInput* sender, int value);
    int32_t GetHonourFirst() const { return m_honourFirst; }
    const std::string& GetHonourShownName() const { return m_honourShownName; }

    // Seats and teams (StateRoomTeams.cpp, StateRoomSeatMoves.cpp): the team buttons (4004 out,
    // 4005 in), the ready answer 4009, the seat status 3009, the moves 3022 and swaps 3056 and
    // the refused move 3023; the seat buttons, slots, names and head stickers that follow the
    // session's seats.
    void ClearTeamButtons();
    // The seat controls, looked up on first use when no screen was bound before.
    const SRoomSeatControls& SeatCtls();
    void OnTeamButton(int code, Ctl2D::ICtlInput* sender, int value);
    void OnTeamChanged(CMsg* msg);
    void OnReadyChanged(CMsg* msg);
    void OnSeatStatus(CMsg* msg);
    void OnSeatMoveRefused(CMsg* msg);
    void OnSeatMoved(CMsg* msg);
    void OnSeatsSwapped(CMsg* msg);
    void RefreshSeatButtons();
    void RefreshSeatSlot(int seat, bool closed);
    void RefreshSeatNames();
    void RefreshHeadStickers();
    // Players entering and leaving (StateRoomPlayers.cpp): 3004, 3007, 3014, 2001, 56017, 58005
    // and the house's furniture sitters.
    void OnPlayerEntered(CMsg* msg);
    void OnPlayerLeft(CMsg* msg);
    void OnRoomRefresh(CMsg* msg);
    void OnOwnUserInfo(CMsg* msg);
    void OnSpiritChanged(CMsg* msg);
    void OnRoomFlag58005(CMsg* msg);
    void PoseFurnitureSitters();

    // Opens the player information dialog for a name and sex byte.
    bool OpenPlayerInfo(const char* name, int sex);

    // Starts the snowball of interaction motion 17 between two points.
    void StartSnowball(const float from[3], const float to[3], int32_t durationMs, uint8_t direction);
    // Starts the start countdown to a deadline on the local clock.
    void StartCountdown(uint32_t deadline);

    // The message table (RoomMsgTable.inc): the handler of each id the switch passes on.
    struct SMsgRoute {
        uint16_t id;
        const char* handler;
        const char* feature;
        void (CStateRoom::*fn)(CMsg*);
    };
    static const SMsgRoute* FindRoute(uint16_t id);
    static size_t GetRouteCount();
    // The countdown start 4114 and the two small handlers the switch shares with other states.
    void OnCountdownStart(CMsg* msg);
    void ReadIgnoredResult(CMsg* msg);
    void HandleTimeSampleAck(CMsg* msg);

    // Dialogs: the open dialog of a kind (null none); Open stores a new dialog unless one of the
    // kind is open already (a second one is deleted); Retire deletes and clears it.
    IUIDialog* GetDialog(ERoomDialog kind) const { return kind >= 0 && kind < RDLG_COUNT ? m_dialogs[kind] : nullptr; }
    bool Open(ERoomDialog kind, IUIDialog* dialog);
    void Retire(ERoomDialog kind);
    // Makes a dialog of the kind through its class or maker and opens it (false: none opened).
    bool Create(ERoomDialog kind);

    // Clocks: the multimedia time (timeGetTime, the state services' real time), the tick count
    // (GetTickCount, the snowball only; tests set their own source) and the local clock.
    void SetTickSource(plat::clock::ITimeSource* source) { m_tickSource = source; }
    // Observes each block of the per-frame step by its number 1..54 (tests).
    void SetStepTrace(std::function<void(int block)> trace) { m_stepTrace = std::move(trace); }
    // Observes each message the switch gives to its table entry (past the guards), with the
    // entry's handler name (tests).
    void SetRouteTrace(std::function<void(uint16_t id, const char* handler)> trace) { m_routeTrace = std::move(trace); }

    // Inspection (tests and the features that build on the room).
    int GetNextState() const { return m_nextState; }
    bool IsLeavePending() const { return m_leavePending != 0; }
    bool GetChangeBackground() const { return m_changeBackground != 0; }
    bool IsServer7() const { return m_server7 != 0; }
    uint32_t GetItemRequestPending() const { return m_itemRequestPending; }
    uint8_t GetCountdownTick() const { return m_countdownTick; }
    bool IsCountdownFired() const { return m_countdownFired != 0; }
    bool IsSnowballActive() const { return m_snowball.active != 0; }
    const CEffectInstance& GetSnowballEffect() const { return m_snowball.effect; }
    uint8_t GetLabelPage() const { return m_labelPage; }
    uint8_t GetBlinkState(int seat) const { return seat >= 0 && seat < kSeats ? m_blinkState[seat] : 0; }
    uint8_t GetTaskMarkerState() const { return m_taskMarkerState; }
    bool HasTaskMarkerData() const { return m_taskMarkerData != nullptr; }
    int GetTaskMarkerFrame() const { return m_taskMarkerFrame; }
    int GetLastMusicTrack() const { return m_lastMusicTrack; }
    bool HasUnreadMail() const { return m_unreadMail != 0; }
    bool HasPendingRisk() const { return m_riskPending != 0; }
    uint32_t GetRefusedMark() const { return m_refusedMark; }
    uint8_t GetPromoterAnswer() const { return m_promoterAnswer; }
    const std::vector<uint32_t>& GetLoadingPictures() const { return m_loadingPics; }

    // Set by the features that own them (and tests).
    void SetRefusedMark(uint32_t mark) { m_refusedMark = mark; }
    void SetPromoterAnswer(uint8_t answer) { m_promoterAnswer = answer; }
    void SetAngelFlowerAnswered(uint32_t value) { m_angelFlowerAnswered = value; }
    void SetMusicMuted(uint8_t stage, uint8_t savedVolume, uint32_t start);
    uint8_t GetMusicMuted() const { return m_musicMuted; }
    void SetPendingRisk(const int32_t values[6]);
    void SetBlinkGate(int seat, int32_t gate, uint8_t state);
    void SetTaskMarkerState(uint8_t state) { m_taskMarkerState = state; }
    void SetLeaveButton(Ctl2D::ICtlInput* button) { m_leaveButton = button; }
    void SetHostSeatSeen(uint8_t seat) { m_hostSeatSeen = seat; }
    void SetLetterShown(uint32_t time) { m_letterTime = time; }
    void SetVoiceItemTime(uint32_t time) { m_voiceItemTime = time; }
    void SetInterfaceMode(uint8_t mode) { m_interfaceMode = mode; }
    // Frame tables of the task marker (state 255, 0, 1).
    void SetTaskMarkerFrames(int table, std::vector<STexRect> frames);
    std::map<int, std::vector<Ctl2D::CCtlBase*>>& SeatControls() { return m_seatControls; }
    // The seat table the chat keeps by pointer (the speech bubbles and the seat actors of the
    // six playing seats); the room keeps it current and detaches the chat before it goes.
    SChatSeatTables& ChatSeats() { return *m_chatSeats; }

private:
    // StateRoom.cpp
    // `soundAlways`: the leave sound plays even without the whole leave animation.
    void StartLeave(int nextState, bool changeBackground, bool soundAlways);
    int ReachableState(int nextState) const;
    void DeleteDialogs(const ERoomDialog* kinds, size_t count);
    uint32_t LocalNow() const;
    uint32_t RealNow() const;
    uint32_t TickNow() const;
    ILocalTime* Clock() const;
    bool IsOwnHouseRoom() const;

    // StateRoomEntry.cpp: the steps of Initialize.
    bool LeaveOnEntry();
    void AttachChat();
    void ShowSongPanel();
    void PickSceneAndSong();
    // The team buttons by the room's kind: disabled in show time, hidden in a hunt, else on.
    void ApplyTeamButtonRule();
    void AnnounceArrival();
    void ApplyRoomKindRules();
    // The rules of the room's kind that come at the end of the entry, after the seat buttons.
    void ApplyRoomKindEndRules();
    void ShowNotices();
    void FinishEntry();
    void TakeScreenPictures();
    // StateRoomPlates.cpp: the speech bubbles, the overhead plates, the honour panel and arrows.
    void CreateSpeechBubbles();
    void CreateOverheadPlates();
    // Deletes what the room made on the UI manager's seat overlays (the plates with everything on
    // them, the speech bubbles): the overlays outlive the room, and what stayed on them showed
    // over the hall and in the next room.
    void ReleaseSeatOverlays();
    void CreateHonourPanel();
    // StateRoomStage.cpp: camera, stage, light and seats, portrait targets, task marker.
    void CreateRoomCamera();
    void CreateStage();
    void PrepareSeats();
    void CreatePortraitTargets();
    void ReleasePortraitTargets();
    void TakePortraitSurfaces();
    void CreateTaskMarker();
    void ShowTaskMarkerFrame(const STexRect& frame);
    // StateRoomPanels.cpp: rings, the anti-idle check, the hunt's controls.
    void SetUpRings();
    void OpenIdleCheck();
    void SetUpHuntControls();
    // StateRoomSeats.cpp, StateRoomSeatPlates.cpp: one seat's dancer and plate.
    // The emblem and level pictures the plates take (kept in the room) and the plant tips.
    void LoadSeatPictures(std::vector<STexRect>& plantTips);
    // `entering`: the build of a player entering (3004), which leaves off the 28 wings.
    void BuildSeatActor(int seat, CPlayerInfo& player, const std::vector<STexRect>& plantTips, bool entering = false);
    void PlaceOnlooker(int seat, const CPlayerInfo& player);
    void PlayOnlookerIdle(int seat, const CPlayerInfo& player);
    void RefreshSeat(int seat, const CPlayerInfo& player);
    void LayOutPlate(int seat, const CPlayerInfo& player);
    void ShowLevel(const CPlayerInfo* player, int seat, bool hidden);
    void ShowTitle(int seat, const CPlayerInfo& player, int32_t x);
    // StateRoomSeatStep.cpp: the seat actors' blocks of the frame.
    void StepSeatSizes();
    void StepSeatActors();
    void StepSpiritEffects();
    void UpdateActorEffects();
    // StateRoomRedress.cpp: the 30 s re-dress (block 50) and one seat's part of it.
    void StepSeatRedress();
    void RedressSeat(int seat, CPlayerInfo& player, CAvatarModel* model, const CRoomSession& room);
    void SetMarkFrame(Ctl2D::CCtlBase* mark, const std::vector<STexRect>& frames, uint8_t team);
    // StateRoomSeatMoves.cpp, StateRoomTeams.cpp, StateRoomPlayers.cpp: a seat's dancer taken
    // away with its bubbles; the companions' expressions hidden; the seats of a move or swap
    // rebuilt and placed; the name or angel labels of a playing seat; one player's entry.
    void ClearSeatBubbles(int seat);
    void RemoveSeatActor(int seat);
    void HideSeatExpressions(int seat);
    void MoveSeats(uint8_t first, uint8_t second, bool swap);
    void PlaceMovedSeat(int seat);
    void ShowSeatLabelPage(int seat);
    void EnterSeat(uint8_t seat, CPlayerInfo& player);
public:
    // The seats' overlays drawn by their dancers' head depth, the deepest first (stable; seats
    // without a dancer first); the order is handed to the UI manager.
    void SortSeatOverlays();
    const int32_t* GetSeatDrawOrder() const { return m_seatDrawOrder; }
    // The seat portraits (StateRoomPortraits.cpp): each playing seat's dancer into its target,
    // shown by AvatarView1..6; released surfaces (a reset, new display settings) are taken
    // again by the next pass.
    void RenderSeatPortraits();
    void ReleasePortraitSurfaces();
    void CheckPortraitReset();
    bool ArePortraitsDirty() const { return m_portraitsDirty != 0; }
    // The ready, pet, host and light marks of the playing seats of this room.
    void StepSeatMarks();
private:
    // StateRoomScreen.cpp: looks up and sets the screen's controls in their order.
    void BindScreen();
    // StateRoomStart.cpp, StateRoomStartAnswers.cpp: the start's gates and requests; the
    // hand-over to gameplay (`stopMusic`: the background music stops), in two halves for the PK
    // answers, whose seats change between them.
    bool AngelFlowerGateHolds() const;
    bool PassAngelFlowerGate(bool ready);
    void SendStartRequest();
    void SendPkStart();
    bool PartnerTeamsFit() const;
    void BeginHandOver(int nextState);
    void FinishHandOver();
    void HandOver(int nextState, bool stopMusic);
    void OnPkAnswer(CMsg* msg, bool pairs, const char* function);
    // StateRoomSongPanels.cpp
    void RefreshModePanels();
    void RestoreModeBytes(char form);
    void RefreshHuntPanel();
    // StateRoomRequests.cpp
    void BindRequestControls();
    std::string m_popTarget;
    // StateRoomPopMenu.cpp, StateRoomSocial.cpp: the menu's window and items; a question's
    // answer reaches the room only while it lives.
    Ctl2D::CCtlBase* m_popMenu = nullptr;
    Ctl2D::CCtlBase* m_popItems[kPopItems] = {};
    void Ask(int style, const std::string& text, void (CStateRoom::*answer)(int));
    // A request that names the menu's target (2033, 2035, 2061, 2063; send flag 1).
    void SendToPopTarget(uint16_t id) const;
    std::string m_promoterName;
    uint32_t m_promoterValue = 0;
    std::string m_pupilName;
    // StateRoomHonourPanel.cpp
    void BindHonourPanel();
    Ctl2D::CCtlBase* m_honourPanel = nullptr;
    int32_t m_honourFirst = 0;
    std::string m_honourShownName, m_honourScratch;
    uint8_t m_wheelTarget = 0;

    // StateRoomNet.cpp
    bool RouteTable(uint16_t id, CMsg* msg);
    void ForwardToDialogs(CMsg* msg);
    void OnPromoterReplyPassed();
    void OnMonsterCatalogue();
    void OnRefineOpen();
    void OnActivityClosed();
    void OnTaskMarkerDone();

    static const SMsgRoute kRoutes[];

    // StateRoomStep.cpp
    void StepItemRequest();
    void UpdateSeatInfoBlink();
    void UpdateSnowball();
    void UpdateSeatLabels();
    void StepAngelFlower();
    void StepSongSelectLock();
    void UpdateStartCountdown();
    void StepLetterWindow();
    void StepRoomStyleControls();
    void AnimateTaskMarker(uint8_t state);
    void OpenPendingPlayerInfo();
    void StepRoomSounds();
    void StepExpressionPictures();
    void UpdateMusicTitle();
    void StepInterfaceMode();
    void StepLocalPet();
    void StepPetReport();
    void StepBabyReport();
    void StepStage();
    void StepNoteViewChooser();
    void StepEntryAnimation();
    void StepLeave();
    void StepVoiceItem();
    void StepRingWindow();
    void ShowHostControls(int show);
    void StepTransformSounds();
    void StepLineKind8();
    void StepRecordsChanged();
    void Trace(int block);

    // StateRoomDialogs.cpp
    // Runs the open dialog of the kind (`ran`: the one that ran, null for none); true when it
    // is closed afterwards.
    bool RunClosed(ERoomDialog kind, IUIDialog** ran = nullptr);
    void RunAndRetire(ERoomDialog kind);
    void RunWingsAndBangle();
    void OpenPendingRisk();
    void StepActivityDegree();
    void StepMusicSelect();
    void StepRoomName();
    void StepRefine();
    void StepMail();
    void StepWardrobe();
    void StepItemSplit();
    void StepHouseDialogs();
    void StepSmallDialogs();
    void StepPlayerInfo();
    void StepMoveUpAndMotion();
    void StepAngelChain();
    void ClearSeatIcons();
    void ShowMailButtons(bool unread);

    // Base part and screen.
    uint8_t m_initialised = 0;
    uint8_t m_savedItemBytes[kItemBytes][kSeats] = {};
    Ctl2D::CCtlBase* m_mailIcons[2] = {};
    int m_lastMusicTrack = -1;
    CEffectInstance m_effects[2];
    Ctl2D::CCtlBase* m_expressionPics[2][kSeats] = {};
    SOverheadPlate m_plates[kSeats];
    Ctl2D::CCtlChatBubble* m_bubbles[kPlayingSeats][2] = {};
    Ctl2D::CCtlLabel* m_angelBadgePics[kPlayingSeats] = {};
    std::vector<STexRect> m_angelEffects[15];
    std::vector<STexRect> m_angelEmptyEffect;
    uint8_t m_angelBadgePicsReady = 0;
    // Pictures of the screen: ready and host marks by team, difficulty, team frames, the five
    // emblem effects.
    std::vector<STexRect> m_readyMarks, m_hostMarks, m_difficultyPics, m_teamPics;
    std::vector<STexRect> m_emblemEffects[5];
    Ctl2D::CCtlBase* m_honourList[kHonourRows] = {};
    CLightNode* m_light = nullptr;
    CBillboardSet* m_taskMarker = nullptr;
    plat::gfx::Surface* m_savedRenderTarget = nullptr;
    uint32_t m_portraitTextures[kPlayingSeats] = {};
    plat::gfx::Surface* m_portraitSurfaces[kPlayingSeats] = {};
    std::map<uint32_t, Ctl2D::CCtlBase*> m_ringPictures;
    std::vector<STexRect> m_catchBallPics, m_catchBallNames;
    std::vector<uint8_t> m_hostPicks, m_menuPicks, m_companionPicks;
    // Interaction values per seat: saved heading, partner seat, busy entry; the invitation
    // question shown.
    int32_t m_savedHeading[kSeats] = {};
    int32_t m_partnerSeat[kSeats] = {};
    uint8_t m_busyEntry[kSeats] = {};
    uint8_t m_inviteQuestionShown = 0;
    // The baby names 3062 brought, whole in the room's 20-byte field (the baby record keeps what
    // its own field holds); each for the baby id it came with, shown over that baby.
    static constexpr size_t kBabyNameSize = 20;
    struct SSeatBabyName {
        int32_t babyId = -1;
        char name[kBabyNameSize] = {};
    };
    SSeatBabyName m_seatBabyNames[kSeats];
    int32_t m_seatDrawOrder[kSeats] = {};
    uint8_t m_server7 = 0;
    uint8_t m_countdownTick = 9;
    uint32_t m_countdownDeadline = 0;
    uint8_t m_countdownRunning = 0;
    uint8_t m_countdownFired = 0;
    uint8_t m_portraitsDirty = 0;
    CCamera* m_camera = nullptr;
    uint8_t m_entryStarted = 0;
    uint8_t m_unreadMail = 0;
    uint32_t m_mailCheckTime = 0;
    IUIDialog* m_dialogs[RDLG_COUNT] = {};
    uint32_t m_refusedMark = 0;
    uint8_t m_hostSeatSeen = 0;
    int32_t m_sceneNumber = 0;
    uint32_t m_pairLock = 0;
    // Task marker.
    std::vector<STexRect> m_taskMarkerFrames[3];
    uint32_t m_taskMarkerTimer = 0;
    int m_taskMarkerFrame = 0;
    uint8_t m_taskMarkerState = 0;
    std::unique_ptr<std::vector<uint8_t>> m_taskMarkerData;
    CRoomAvatar* m_seatActors[kSeats] = {};
    void* m_portraitModels[kSeats] = {}; // not owned: the seat actors' models
    struct SSnowball {
        float from[3] = {}, to[3] = {};
        uint8_t active = 0;
        uint32_t start = uint32_t(-1);
        int32_t duration = -1;
        CEffectInstance effect;
        uint8_t direction = 1;
    } m_snowball;
    uint32_t m_letterTime = 0;
    Ctl2D::ICtlInput* m_leaveButton = nullptr;
    uint8_t m_musicMuted = 0;
    uint8_t m_savedBgVolume = 0;
    uint32_t m_actionStart = 0;
    uint8_t m_riskPending = 0;
    int32_t m_riskValues[6] = {};
    uint8_t m_petOutMirror = 0;
    CStageScene* m_stage = nullptr;
    uint8_t m_roomNameOpen = 0;
    uint32_t m_clickTime = 0;
    uint8_t m_clickedSeat = 0;
    int m_nextState = -1;
    uint8_t m_leavePending = 0;
    // The UI manager's notice serial right after the room opened its "game starting" notice.
    uint32_t m_startNoticeSerial = 0;
    bool m_startNoticeOpened = false;
    // Set while the leave's fade runs, so the fade's end can finish a leave whose animation
    // never ended.
    uint8_t m_leaveFading = 0;
    uint8_t m_changeBackground = 0;
    uint8_t m_motionSeats[2] = {255, 255};
    uint32_t m_labelTime = 0;
    uint8_t m_labelPage = 1;
    uint32_t m_angelFlowerAnswered = 0;
    // The angel flower choice and whether its question was answered with OK.
    int32_t m_angelFlowerKind = 0;
    int32_t m_angelFlowerCurrency = 0;
    uint32_t m_angelFlowerAccepted = 0;
    // Held while the room lives, so that a question's answer arriving later finds it gone.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
    // Seat info blink.
    int32_t m_blinkGate[kSeats] = {};
    uint8_t m_blinkState[kSeats] = {};
    uint32_t m_blinkStart[kSeats] = {};
    uint32_t m_blinkLast[kSeats] = {};
    Ctl2D::CCtlLabel* m_badgeLabels[kSeats] = {};
    uint32_t m_itemRequestPending = 1;
    uint32_t m_itemRequestTime = 0;
    uint8_t m_itemRequestSent = 0;
    std::map<int, std::vector<Ctl2D::CCtlBase*>> m_seatControls;
    // Other members of the step.
    uint8_t m_promoterAnswer = 255;
    uint8_t m_interfaceMode = 0;
    uint32_t m_voiceItemTime = 0;
    uint8_t m_itemListRequest = 1;
    bool m_plantsLoaded = false;
    bool m_angelBadgesLoaded = false;
    // The screen.
    Ctl2D::CCtlBase* m_seatNameLabels[kPlayingSeats] = {};
    SRoomSeatControls m_seatCtls;
    uint8_t m_furniturePlace = 255;
    uint8_t m_antiIdle = 0;
    uint8_t m_giftShown = 0;
    std::unique_ptr<SChatSeatTables> m_chatSeats;

    // Seat dancers: the level pictures of levels 191..195, the family emblems (while the seats
    // are built), the local actor, the onlooker's camera focus and pan.
    std::vector<STexRect> m_levelPics[5];
    std::vector<STexRect> m_emblemPics;
    CRoomAvatar* m_localActor = nullptr;
    float m_focus[3] = {}, m_prevFocus[3] = {};
    uint32_t m_panActive = 0, m_panDirection = 0, m_panTime = 0;
    // Set while an item or transformation motion plays (the room items set it).
    uint8_t m_busyMotion = 0;
public:
    // Set by the room items and transformations (and tests) with the action's start.
    void SetBusyMotion(uint8_t busy, uint32_t actionStart)
    {
        m_busyMotion = busy;
        m_actionStart = actionStart;
    }
    bool IsBusyMotion() const { return m_busyMotion != 0; }

    // The item panel of the item modes and the room item slot (StateRoomItems.cpp): the panel
    // filled from the records and the session's free choices, its clicks (3065, 3067, 3069, 3071
    // out, or the free choices of mode 11), the answers 3066/3070, 3068/3072 and the role 3074;
    // the room item's slot, the answer to its use 3045, another player's use 3046, the letter.
    void RefreshItemPanel();
    void OnItemPanelClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnAttackItemAck(CMsg* msg);
    void OnDefenseItemAck(CMsg* msg);
    void OnItemRoleChanged(CMsg* msg);
    void RefreshRoomItemSlot();
    void OnUseRoomItemAck(CMsg* msg);
    void OnRoomItemUsed(CMsg* msg);
    void PlayLetterEffect();
    bool IsRoomItemUsable() const { return m_roomItemUsable != 0; }
    // Transformations (StateRoomTransform.cpp): kinds 15 (back to the worn items), 19 (a preset
    // outfit, the magic mirror) and 20 (a costume) on the playing seats of a mask (`values`: one
    // byte a playing seat, read by kind 19 only); the answer 3041 and the broadcast 3042.
    void ApplyTransformation(uint8_t kind, uint32_t mask, const uint8_t* values);
    void OnTransformAck(CMsg* msg);
    void OnTransformBroadcast(CMsg* msg);
    uint32_t GetTargetMask() const { return m_targetMask; }
    // The free-mode panel and the room interface's hide and show buttons (StateRoomUiToggle.cpp):
    // interface state 1 hidden, 2 shown.
    CFreeModePanel& FreeModePanel() { return m_freeModePanel; }
    void OnHideUi(int code, Ctl2D::ICtlInput* sender, int value);
    void OnShowUi(int code, Ctl2D::ICtlInput* sender, int value);
    uint8_t GetInterfaceMode() const { return m_interfaceMode; }
    uint8_t GetSavedBgVolume() const { return m_savedBgVolume; }
private:
    // The magic mirror's line in the chat for a user and the target mask; the background volume
    // the transformation sounds took, given back when the room ends before they did.
    void AddMirrorLine(const CPlayerInfo& user, uint32_t mask);
    void RestoreMutedVolume();
    // The item controls of the room's own screen, taken when it is bound and let go with the room.
    void TakeItemControls();
    void ForgetItemControls();
    int32_t m_roomItemUsable = 0;
    uint32_t m_targetMask = 0;
    CFreeModePanel m_freeModePanel;

public:
    // The garden of a house room (StateRoomGarden.cpp, StateRoomGardenAnswers.cpp): the scene
    // click (`shortcut`'s left press) by scene and object index, the pot query 13041, the pot
    // states 13042 with the planting and care dialogs or the harvest and water questions
    // (13050, 13043), the double-care invitation 13065 and its reply 13064, and every plant
    // answer and broadcast applied to the pot records, the money and the 3D pots.
    void OnHouseSceneClick(Ctl2D::ICtlInput* sender, int x, int y);
    // The pointer over the scene (`shortcut`): the house scene marks the object under it.
    void OnSceneMouseMove(Ctl2D::ICtlInput* sender, int x, int y);
    // Steps 2 to 4 of the scene click for the object index the scene picked.
    void OnHouseObjectPicked(int32_t index);
    void OnPotPicked(int32_t index);
    void OnWaterAnswer(int button);
    void OnHarvestAnswer(int button);
    void OnDoubleCareReply(int button);
    void OnPotInfoAck(CMsg* msg);
    void OnPlantAck(CMsg* msg);
    void OnCareAck(CMsg* msg);
    void OnCareInviteSent(CMsg* msg);
    void OnDoubleCareAck(CMsg* msg);
    void OnCareGameAck(CMsg* msg);
    void OnHarvestAck(CMsg* msg);
    void OnPlantGrown(CMsg* msg);
    void OnPlantRemoved(CMsg* msg);
    void OnPlantWatered(CMsg* msg);
    void OnPickUpAck(CMsg* msg);
    void OnPotStyleChanged(CMsg* msg);
    void OnPotStagesChanged(CMsg* msg);
    void OnPlantPartnerInvite(CMsg* msg);
    // The pot number of the last pick (1-based; -1 before any).
    int32_t GetSelectedPot() const { return m_selectedPot; }
    uint8_t GetCareReplyByte(int i) const { return m_careReply[i & 1]; }
private:
    // Closes the kind's slot, then makes the garden dialog with its arguments and keeps it.
    void OpenGardenDialog(ERoomDialog kind, std::vector<int32_t> args);
    // The number of pots of the stage's house scene (0 without one).
    int32_t ScenePotCount() const;
    // A question (style 6) whose answer reaches `handler` while the room lives.
    void AskGarden(const char* text, void (CStateRoom::*handler)(int));
    int32_t m_selectedPot = -1;
    uint8_t m_careReply[2] = {255, 255};
    SInteraction m_inter;

public:
    // The house furniture (StateRoomFurniture.cpp): the sofa and the bed (4123 {1 sofa, 0 bed}
    // unless a worn prop forbids them or the local dancer is busy), the own place 4124, another
    // player's 4127 and the stand-up 4128; each sitter keeps the worn-item flags he put off and
    // his own place.
    void OnSofaClick();
    void OnBedClick();
    void OnFurnitureAck(CMsg* msg);
    void OnFurnitureTaken(CMsg* msg);
    void OnFurnitureLeft(CMsg* msg);
    uint8_t GetLastAnnouncedPlace() const { return m_announcedPlace; }
    // 13034 (read first by the player information manager): the task marker's state from the
    // cohabit tasks' states (any 1, else any 255, else any 0); with no task the marker goes.
    void OnTaskStatesChanged(CMsg* msg);
    // A seated player's baby (3062) and the local player's title (4093) (StateRoomBabyTitle.cpp);
    // a seat's baby model shown again (show 1) or taken away.
    void OnBabyChanged(CMsg* msg);
    void RefreshSeatBaby(int seat, uint8_t show);
    void OnTitleChanged(CMsg* msg);
    // The cohabit photo of a house room (StateRoomCohabitPhoto.cpp, the pass in
    // state/CohabitPhoto): both residents posed in `Avt_Host` and `Avt_Partner` from the house
    // block, drawn once over the booth's background into the 408 x 280 target "cohabitphoto1",
    // put on the house scene's photo frame and kept as pixels.
    void BuildCohabitPhoto();
    void RenderCohabitPhoto();
    const SCohabitPhoto& GetCohabitPhoto() const { return m_photo; }
private:
    // The frame's photo step, in the render slot before the portraits: the photo drawn once when
    // the house asks for it.
    void StepCohabitPhoto();
    SCohabitPhoto m_photo;
    void RequestFurniture(bool sofa);
    // The playing seat whose dancer bears the name (-1 none).
    int PlayingSeatNamed(const std::string& name) const;
    // Puts a seat's dancer on a place: the worn-item flags saved (all ten put off, or only the
    // first two for another player), position, heading and the place's pose.
    void SeatOnFurniture(int seat, const CPlayerInfo& player, uint8_t place, bool allFlags);
    uint8_t m_sitterFlags[kPlayingSeats][10] = {};
    uint8_t m_announcedPlace = 255;

public:
    // The room's keys, walking and the room item (StateRoomKeys.cpp): the key handlers of the
    // `shortcut` window (Enter and F1 start or get ready, F4 uses the room item, the arrows walk
    // the local dancer or pan an onlooker's camera), the walk requests 4033 and their relay 4034,
    // the end of a pairing, the room item's use (3044) and the magic mirror's question.
    static constexpr uint16_t kMsgWalk = 4033;
    static constexpr uint16_t kMsgUseRoomItem = 3044;
    void OnRoomKeyDown(uint32_t key, uint32_t data, Ctl2D::ICtlInput* sender);
    void OnRoomKeyUp(uint32_t key, uint32_t data, Ctl2D::ICtlInput* sender);
    void StartLocalWalk(int32_t direction);
    void StopLocalWalk();
    void UpdateLocalWalk();
    void OnPlayerMoved(CMsg* msg);
    void UnpairSeat(int seat);
    void UseRoomItem();
    void OnMirrorForAllAnswer(int answer);
    int32_t GetWantedDirection() const { return m_wantedDirection; }
    bool IsWalkStartPending() const { return m_walkStartPending != 0; }
    // The pairs of the interaction motions (set by them, and tests): the pair lock keeps the
    // arrows from the dancer; a seat's partner (-1 none).
    void SetPairLock(uint32_t lock) { m_pairLock = lock; }
    void SetPartnerSeat(int seat, int32_t partner)
    {
        if (seat >= 0 && seat < kSeats)
            m_partnerSeat[seat] = partner;
    }
    int32_t GetPartnerSeat(int seat) const { return seat >= 0 && seat < kSeats ? m_partnerSeat[seat] : -1; }

    // The room's play options (StateRoomOptions.cpp): the note view chooser and direction, the
    // scroll speed, the host's rings (3050), the item role (3073), the automatic items and the
    // hunt's catch ball (3057).
    void OnNoteViewButtonClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnNoteViewSelect(Ctl2D::ICtlInput* list, int index);
    void OnNoteDirectionClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnScrollSpeedClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnRingButtonClick(int code, Ctl2D::ICtlInput* sender, int value);
    uint32_t StepRingChoice(int button);
    void OnRoleButtonClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnAutoButtonClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnCatchBallClick(int code, Ctl2D::ICtlInput* sender, int value);
    // The chosen ring slot of a group (0: slots 0..3, 1: slots 4..7).
    int GetRingChoice(int group) const { return group == 0 || group == 1 ? m_ringChoice[group] : -1; }

    // Small room messages (StateRoomSmallMsgs.cpp): emotes 3035 and 3036, the host's ring answer
    // 3051, a seat's new look 3055, the angel flower gift packs 3064, a refused mode change 4064,
    // the seats' item flags 4099, a player's promoter bytes 4528, the mail list 6001 (the item
    // lists asked for once) and the anti-idle reward 9102 with its notice's close.
    void OnEmoteAck(CMsg* msg);
    void OnSeatEmote(CMsg* msg);
    void OnRingChoiceAck(CMsg* msg);
    void OnSeatLookChanged(CMsg* msg);
    void OnAngelBouquetValue(CMsg* msg);
    void OnModeChangeAck(CMsg* msg);
    void OnSeatItemFlags(CMsg* msg);
    void OnMentorBytes(CMsg* msg);
    void OnMailList(CMsg* msg);
    void OnAntiCheatReward(CMsg* msg);
    void OnRewardNoticeClosed(int answer);
    bool IsItemListRequestPending() const { return m_itemListRequest != 0; }

    // Rings, angel flowers and seat badges (StateRoomPanels.cpp, StateRoomBadges.cpp): the ring
    // window's names and pictures, the angel flower choice with its price, the seat's item
    // animation (14006), the VIP badge (17013, 3077 out), a title (3047), a badge list (3060).
    static constexpr uint16_t kMsgVipSeen = 3077;
    void RefreshRings();
    void ShowRingPictures(bool shown);
    void RefreshAngelFlower();
    void OnAngelFlowerKind(int code, Ctl2D::ICtlInput* sender, int value);
    void OnAngelFlowerCurrency(int code, Ctl2D::ICtlInput* sender, int value);
    void OnSeatItemAnimation(CMsg* msg);
    void OnVipBadge(CMsg* msg);
    void OnPlayerTitleChanged(CMsg* msg);
    void OnPlayerBadges(CMsg* msg);
    uint8_t GetLastAnimatedSeat() const { return m_lastAnimatedSeat; }
    size_t GetItemAnimFrameCount() const { return m_itemAnimFrames.size(); }

    // The own item list (7018, StateRoomItemList.cpp) and a seat's dress change (3024,
    // StateRoomDressChange.cpp): the records rebuilt, the seated dancer re-dressed in place.
    void OnItemListRefresh(CMsg* msg);
    void OnSeatRedress(CMsg* msg);
    // The babies and pets (StateRoomPets.cpp): 11507, 3061, 11019, 3033, 3032, 11025, 11011 and
    // the pet adventure 11013.
    void OnBabyFatigue(CMsg* msg);
    void OnSeatBabyFatigue(CMsg* msg);
    void OnPetStats(CMsg* msg);
    void OnSeatPetMood(CMsg* msg);
    void OnSeatPetChanged(CMsg* msg);
    void OnPetValueAck(CMsg* msg);
    void OnPetRefresh(CMsg* msg);
    void OnPetAdventure(CMsg* msg);
    // A companion's learned motion (StateRoomPetMotions.cpp): the local answer 11029, another
    // player's 3048.
    void OnPetMotionAck(CMsg* msg);
    void OnPetMotionPlayed(CMsg* msg);
    // The companion motion menu (StateRoomPetMenu.cpp): the nearest dancer clicked this frame
    // opens it when it is the local player's on a playing seat with a companion of the motion
    // species; a group lists the learned motions; a motion button asks for it (11028).
    void ShowMotionPopMenu();
    void OnPetMotionGroupSelected(int row);
    void OnPetMotionButton(int button);
    const CPetMotionMenu& GetPetMotionMenu() const { return m_petMotionMenu; }
    // The expression pictures over the seats (StateRoomExpressions.cpp): a monkey's (3039) or a
    // kitty's (3054) over every seat of the player of that name, shown until it has played.
    void CreateExpressionPictures();
    void OnMonkeyExpression(CMsg* msg);
    void OnKittyExpression(CMsg* msg);
    enum EExpressionKind { EXPRESSION_MONKEY = 0, EXPRESSION_KITTY = 1 };
    Ctl2D::CCtlBase* GetExpressionPicture(int kind, int seat) const
    {
        return kind >= 0 && kind < 2 && seat >= 0 && seat < kSeats ? m_expressionPics[kind][seat] : nullptr;
    }

private:
    void OnPetMotionGroupClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPetMotionButtonClick(Ctl2D::ICtlInput* sender, int index);
    void ShowExpression(int kind, const std::string& name, const char* picture);
    CPetMotionMenu m_petMotionMenu;
    void OfferNewMail();
    void RedressLocalDancer(int seat, CPlayerInfo& seatPlayer, const CPlayerInfo& own);
    std::vector<STexRect> m_itemAnimFrames;
    uint8_t m_lastAnimatedSeat = 255;
    // The dancer off the house furniture before it walks; the game clock's time; the host's two
    // rings to the server (3050).
    void LeaveFurnitureForWalk(CRoomAvatar& actor);
    void SendRingChoice();
    uint32_t GameNow() const;
    int32_t m_wantedDirection = -1;
    uint8_t m_walkStartPending = 0;
    int m_ringChoice[2] = {0, 4};

    plat::clock::ITimeSource* m_tickSource = nullptr;
    std::function<void(int)> m_stepTrace;
    std::function<void(uint16_t, const char*)> m_routeTrace;
};
