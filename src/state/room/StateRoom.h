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
#include "state/room/RoomDialogs.h"
#include "state/room/RoomOverheadPlate.h"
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

    // The start and ready buttons' actions, which the start of a song provides; the countdown
    // and the angel flower answer press them.
    virtual void OnStartButtonClick(int code, Ctl2D::ICtlInput* sender, int value) {}
    virtual void OnReadyButtonClick(int code, Ctl2D::ICtlInput* sender, int value) {}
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

    // Seats and teams (StateRoomTeams.cpp, StateRoomSeatMoves.cpp): the team buttons (4004 out,
    // 4005 in), the ready answer 4009, the seat status 3009, the moves 3022 and swaps 3056 and
    // the refused move 3023; the seat buttons, slots, names and head stickers that follow the
    // session's seats.
    void ClearTeamButtons();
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
    void AnnounceArrival();
    void ApplyRoomKindRules();
    void ShowNotices();
    void FinishEntry();
    void TakeScreenPictures();
    // StateRoomPlates.cpp: the speech bubbles, the overhead plates, the honour panel and arrows.
    void CreateSpeechBubbles();
    void CreateOverheadPlates();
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
    // Set while the leave's fade runs, so the fade's end can finish a leave whose animation
    // never ended.
    uint8_t m_leaveFading = 0;
    uint8_t m_changeBackground = 0;
    uint8_t m_motionSeats[2] = {255, 255};
    uint32_t m_labelTime = 0;
    uint8_t m_labelPage = 1;
    uint32_t m_angelFlowerAnswered = 0;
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
private:

    plat::clock::ITimeSource* m_tickSource = nullptr;
    std::function<void(int)> m_stepTrace;
    std::function<void(uint16_t, const char*)> m_routeTrace;
};
