#pragma once
// Game state 7, the waiting room of a match: six playing seats and ten onlooker seats, the
// team buttons, song speed, hit effect and scene, readiness, the host's start with its check
// by game mode, the countdown, and the ways out (leave, forced leave, the start answers).
// The room's values live in the room session, which reads every room message first; the state
// reads them again and only updates its view. Split by concern: StateMatchRoom.cpp (life,
// screen, step, dialogs, leaving), StateMatchRoomNet.cpp (the message handlers),
// StateMatchRoomRules.cpp (teams, speed, hit effect, scene, refresh, start, countdown).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "state/StateBase.h"
#include "state/matchlobby/MatchCountdown.h"
#include "system/render/TextureMgr.h"

class CCamera;
class CLightNode;
class CMsg;
class CRoomAvatar;
class CStageScene;
class IUIDialog;
namespace Ctl2D {
class CCtlBase;
class CCtlChatBubble;
class CCtlLabel;
class CCtlStatic;
class CEftBase;
class ICtlInput;
} // namespace Ctl2D
namespace plat::gfx {
class Surface;
}

// The elements over one seat's head (made once for each of the sixteen seats, filled by the
// seat build).
struct SMatchOverhead {
    Ctl2D::CCtlStatic* container = nullptr;
    Ctl2D::CCtlLabel* name = nullptr;
    Ctl2D::CCtlLabel* level = nullptr;
    Ctl2D::CCtlLabel* title = nullptr;
    Ctl2D::CCtlLabel* emblem = nullptr;
    Ctl2D::CCtlLabel* icons[4] = {};
    Ctl2D::CCtlLabel* arrow = nullptr;
};

// What sets a kind of match room apart: the match room's own values by default; the stage room
// (state 8, StateMatchRoomStage) sets its own. The rooms share one body of code.
struct SMatchRoomKind {
    int stateId = 7;
    // The class named in log lines and fatal errors, and the source file they name.
    const char* name = "CStateMatchRoom";
    const char* source = ".\\state\\StateMatchRoom";
    // Sound of the leave answer 3006 and the forced leave 3010, and of the first frame.
    int leaveSound = 230;
    int openSound = 231;
    // 3010 plays the leave sound also when a closing effect is missing.
    bool leaveSoundWithoutEffects = false;
    // The match-mode labels, the refine and compose dialogs (19005), the scene change 4003.
    bool matchModes = true;
    bool refineCompose = true;
    bool sceneChanges = true;
    // Seat 0 holds the computer dancer: costume clips, cheer idles, its host mark in place of the
    // ready mark, its badge untouched, no avatar menu on the host seat.
    bool npcSeat = false;
    // A pet shown plays category 45 when the seat's dress-effect flag 1 is set (else 0).
    bool dressedPetClip = true;
    // The arrival notice 2048 at the end of the build (the stage room sends its own notices).
    bool arrivalNotice = true;
    // Game mode 5 starts with no team at all (the stage room refuses it).
    bool modeFive = true;
    // An onlooker of preset 255 starts with category 0 played once (else the onlooker idle).
    bool onlookerOwnDressCategoryZero = false;
    // The room name's and note-view entries' text format and colour (0: as the layout has them).
    uint32_t roomNameFormat = 0, roomNameColour = 0;
    uint32_t noteViewFormat = 0, noteViewColour = 0;
    // The box `Cairen` is hidden at the build.
    bool hideCairen = false;
    // The unload order puts `CheerbandDlg\` before `Bubble2\`.
    bool cheerbandFirst = false;
};

class CStateMatchRoom : public IState {
public:
    static constexpr int kStateId = 7;
    static constexpr int kStateMatchLobby = 4;
    static constexpr int kStateGameplay = 10;
    static constexpr int kStateGameplayMatch = 11;
    static constexpr int kStateWeb = 17;
    static constexpr int kSeats = 16;
    static constexpr int kPlayingSeats = 6;
    static constexpr uint32_t kFadeMs = 1000;
    static constexpr uint32_t kPetStatusMs = 60000;
    static constexpr uint32_t kSeatLineColour = 0xff72c2ff;
    static constexpr const char* kLayout = "Room\\QelMatchRoom.xml";
    static constexpr const char* kSource = ".\\state\\StateMatchRoom";

    // Dialog slots, in the order the step runs them (Escape and messages have their own).
    enum ESlot {
        SLOT_SONG_SELECT,
        SLOT_PET_INFO,
        SLOT_ADVENTURE_RESULT,
        SLOT_OPTION,
        SLOT_ITEMS,
        SLOT_PLAYER_INFO,
        SLOT_HOUSE,
        SLOT_REFINE,
        SLOT_COMPOSE,
        SLOT_COUNT
    };

    CStateMatchRoom();
    ~CStateMatchRoom() override;
    const SMatchRoomKind& Kind() const { return m_kind; }

    void LoadPicFolders() override;
    void Load2DInterface() override {}
    void Initialize() override;
    void UnloadPicFolders() override;
    void MainStep() override;
    void OnBack() override;
    void OnNetMsg(CMsg* msg) override;
    void RenderOverlay() override {}

    // Button handlers (event code, control, value).
    void OnLeaveButton(int code, Ctl2D::ICtlInput* sender, int value);
    void OnTeamButton(int code, Ctl2D::ICtlInput* sender, int value);
    void OnReadyButton(int code, Ctl2D::ICtlInput* sender, int value);
    // `songselect`: the host pauses the music and opens the song selection in its slot.
    void OnSongSelectButton(int code, Ctl2D::ICtlInput* sender, int value);
    void OnStartButtonClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnSpeedButton(int code, Ctl2D::ICtlInput* sender, int value);
    void OnHitEffectButton(int code, Ctl2D::ICtlInput* sender, int value);
    void OnCloseEffectEnd(Ctl2D::CEftBase* effect);

    // Rules (StateMatchRoomRules.cpp).
    void SetScene(uint8_t scene, bool random);
    void ShowHitEffect(int32_t index);
    void ClearTeamButtons();
    void SetTeam(uint8_t team);
    void RefreshRoom();
    void ShowSeatClosed(uint8_t seat, bool closed);
    void ShowStartRefusal(int32_t kind);
    virtual void UpdateCountdown();

    // Seats and avatars (StateMatchRoomSeats.cpp).
    void RebuildSeats();
    void PlayIdleMotions();
    void RefreshSeatNames();
    void RefreshSeatBadges();
    void SortAvatarDrawOrder();
    void ShowSeatTitle(int seat);
    void OnSeatDoubleClick(int code, Ctl2D::ICtlInput* sender, int value);
    void RequestSeat(uint8_t seat);
    void OnAvatarRightClick(CRoomAvatar* actor);
    void OnAvatarDoubleClick(CRoomAvatar* actor);
    void OnPetRightClick(CRoomAvatar* actor);
    void OnSeatRightPress(Ctl2D::ICtlInput* sender, int value);

    // The avatar menu, the social actions and the room's small buttons (StateMatchRoomMenus.cpp).
    static constexpr int kPopButtons = 7;
    void UpdateAvatarMenu();
    void PlacePopMenu(float width, float height, float cursorX, float cursorY);
    void OnShowPlayerInfo(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPrivateChat(int code, Ctl2D::ICtlInput* sender, int value);
    void OnAddFriend(int code, Ctl2D::ICtlInput* sender, int value);
    void OnDelFriend(int code, Ctl2D::ICtlInput* sender, int value);
    void OnSendMail(int code, Ctl2D::ICtlInput* sender, int value);
    void OnAddBlacklist(int code, Ctl2D::ICtlInput* sender, int value);
    void OnDelBlacklist(int code, Ctl2D::ICtlInput* sender, int value);
    void OnAddBlacklistConfirmed(int answer);
    void OnDelBlacklistConfirmed(int answer);
    void OnChatListChoice(Ctl2D::ICtlInput* sender, int row);
    void OnSettingButton(int code, Ctl2D::ICtlInput* sender, int value);
    void OnToolsButton(int code, Ctl2D::ICtlInput* sender, int value);
    void OnChoseButton(int code, Ctl2D::ICtlInput* sender, int value);
    void OnNoteViewChoice(Ctl2D::ICtlInput* sender, int index);
    void OnLeanNormalClick(int code, Ctl2D::ICtlInput* sender, int value);
    void UpdateMusicBanner();

    // Pets (StateMatchRoomPets.cpp): showing a seat's pet, the own pet's action menu (`RoomPet`
    // opens the pet information), the pet messages and the adventure result.
    static constexpr int kPetActionButtons = 20;
    void ShowSeatPet(int seat, bool show);
    void ShowPetActionMenu();
    void OnPetActionRow(Ctl2D::ICtlInput* sender, int row);
    void OnPetActionChoice(Ctl2D::ICtlInput* sender, int button);
    void OnRoomPetButton(int code, Ctl2D::ICtlInput* sender, int value);
    // The adventure result: the count (-1 while none), five values and whether it waits for
    // the open dialogs.
    int32_t GetAdventureCount() const { return m_adventureCount; }
    const int32_t* GetAdventureValues() const { return m_adventureValues; }
    bool IsAdventurePending() const { return m_adventurePending; }

    // Walking, emotes and the onlooker camera (StateMatchRoomWalk.cpp).
    void OnShortcutKeyDown(uint32_t key, uint32_t stamp, Ctl2D::ICtlInput* sender);
    void OnShortcutKeyUp(uint32_t key, uint32_t stamp, Ctl2D::ICtlInput* sender);
    void StartOwnWalk(int32_t direction);
    void StopOwnWalk();
    void UpdateOwnWalk();
    void ApplySeatWalk(int seat);
    void UpdateOnlookerCamera();
    void ClampLookPoint();
    void ApplyLookPoint();
    // The own onlooker seat's camera starts at the seat's place.
    void PlaceOnlookerCamera(int seat);

    // The seats' portraits, drawn inside the frame's scene (the client's state render slot).
    void Render() override;
    // A failed reset or new display settings: the portraits' surfaces are taken again.
    void CheckPortraitReset();

    // Inspection (tests and tools).
    int GetNextState() const { return m_nextState; }
    bool IsLeaveNow() const { return m_leaveNow; }
    bool IsBuilt() const { return m_built; }
    // The portrait surfaces were released and are taken again by the next pass.
    bool ArePortraitsDirty() const { return m_portraitsDirty; }
    bool IsCountdownActive() const { return m_countdown.IsActive(); }
    IUIDialog* GetDialog(int slot) const;
    CRoomAvatar* GetSeatActor(int seat) const { return seat >= 0 && seat < kSeats ? m_actors[seat] : nullptr; }
    CRoomAvatar* GetOwnActor() const { return m_ownActor; }
    const SMatchOverhead& GetOverhead(int seat) const { return m_overheads[seat >= 0 && seat < kSeats ? seat : 0]; }
    const int* GetDrawOrder() const { return m_drawOrder; }
    std::vector<int>& AvatarMenuQueue() { return m_menuQueue; }
    std::vector<int>& DoubleClickQueue() { return m_doubleClickQueue; }
    std::vector<int>& PetMenuQueue() { return m_petMenuQueue; }
    CStageScene* GetStage() const { return m_stage.get(); }
    CCamera* GetCamera() const { return m_camera.get(); }
    plat::gfx::Surface* GetPortraitSurface(int seat) const
    {
        return seat >= 0 && seat < kPlayingSeats ? m_portraitSurfaces[seat] : nullptr;
    }
    const std::string& GetTargetName() const { return m_targetName; }
    Ctl2D::CCtlBase* GetPopMenu() const { return m_popMenu; }
    int32_t GetHeldDirection() const { return m_heldDirection; }
    bool IsCameraMoving() const { return m_cameraMoving != 0; }
    const float* GetLookPoint() const { return m_look; }
    // Stores a dialog in a slot (the slot's old dialog is deleted).
    void SetDialog(int slot, IUIDialog* dialog);

protected:
    explicit CStateMatchRoom(const SMatchRoomKind& kind);
    // The match start answer's common end: the team layout 0 is the caller's; the flags, fade,
    // notice, music and line-up copy, then the next state.
    void LeaveForGame(int nextState);
    // The own item list 7018 (the stage room counts more) and the match start answer 4041.
    virtual void OnItemListAck(CMsg* msg);
    virtual void OnStartMatchAck(CMsg* msg);
    uint32_t GameNow() const;

    // Steps the stage room adds to the build: before the seats are built, before the chat.
    virtual void BeforeSeatsBuilt() {}
    virtual void BeforeChatAttached() {}

    const SMatchRoomKind m_kind;
    CMatchCountdown m_countdown;

private:
    // StateMatchRoomPets.cpp
    bool OnPetMsg(CMsg* msg);
    void OnOwnRecordChanged();
    void OnOwnPetChanged();
    void OnSeatPetRecord(CMsg* msg);
    void OnSeatPetMood(CMsg* msg);
    void OnSeatPetAction(CMsg* msg);
    void OnSeatPetFlags(CMsg* msg);
    void OnOwnPetStatus(CMsg* msg);
    void OnPetStageChanged(CMsg* msg);
    void OnPetActionAck(CMsg* msg);
    void OnPetAdventureResult(CMsg* msg);
    void OpenPendingAdventure();
    void PlayPetAction(int seat, uint8_t index, const char* function);

    // StateMatchRoom.cpp
    void BindControls();
    void SetUpControls();
    void RunDialogs();
    void RunPlayerInfo();
    bool AnyDialogOpen() const;
    void StartClosingEffects();
    void StepLeaving();
    void StepNoteViewChooser();
    void StepPetMarks();
    void StepPetStatus();

    // StateMatchRoomNet.cpp
    void OnPlayerEntered(CMsg* msg);
    void OnPlayerLeft(CMsg* msg);
    void OnSeatsChanged();
    void OnLeaveAck(CMsg* msg);
    void OnForcedLeave();
    void OnTeamChanged(CMsg* msg);
    void OnSongChanged();
    void OnRoomInfoChanged();
    void OnSceneChanged();
    void OnStartGameAck(CMsg* msg);
    void OnCountdownAck(CMsg* msg);
    void AddSeatLine(const std::string& name, const char* what);
    void OnSeatStatesChanged();
    void OnSeatMoved(CMsg* msg);
    void OnDressChanged(CMsg* msg);
    void OnEffectCardChanged(CMsg* msg);
    void OnTitleChanged(CMsg* msg);
    void OnTitleChangeAck(CMsg* msg);

    // StateMatchRoomMenus.cpp
    void BindMenuControls();
    void OpenAvatarMenu(const std::string& name);
    void OpenSeatPlayerInfo(const char* name, uint8_t sex);
    void WhisperTo(const std::string& name);
    void Ask(const char* text, void (CStateMatchRoom::*answer)(int));
    void SendToTarget(uint16_t id);
    void OnFriendAck(CMsg* msg);

    // StateMatchRoomWalk.cpp
    void OnOwnEmoteAck(CMsg* msg);
    void OnSeatEmote(CMsg* msg);
    void OnSeatWalk(CMsg* msg);

    // StateMatchRoomSeats.cpp
    void CreateStage();
    void CreateOverheadSets();
    void BuildSeat(int seat, bool entering);
    void ShowOverhead(int seat);
    void ClearSeat(int seat);
    void PlaceSeat(int seat);
    void RedressSeat(int seat);
    void StepSeatActors();
    void CreatePortraitTargets();
    void ReleasePortraitTargets();
    void TakePortraitSurfaces();
    int SeatOfActor(const CRoomAvatar* actor) const;

    std::unique_ptr<IUIDialog> m_dialogs[SLOT_COUNT];

    // Leaving.
    int m_nextState = -1;
    bool m_changeBackground = false;
    bool m_leaveNow = false;
    bool m_openingStarted = false;
    bool m_built = false;
    bool m_forcedOnEntry = false;

    uint8_t m_hostSeat = 255;
    bool m_ownPet = false;


    // The names of the seats' players as the room last saw them (a departure names who left).
    char m_seatNames[kSeats][17] = {};

    std::vector<STexRect> m_picReady, m_picMaster, m_picDifficult, m_picTeam;

    // Seats: the actors own their models.
    CRoomAvatar* m_actors[kSeats] = {};
    CRoomAvatar* m_ownActor = nullptr;
    SMatchOverhead m_overheads[kSeats];
    Ctl2D::CCtlChatBubble* m_bubbles[kPlayingSeats][2] = {};
    int m_drawOrder[kSeats] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    std::vector<int> m_menuQueue, m_doubleClickQueue, m_petMenuQueue;
    std::vector<STexRect> m_emblemPics, m_plantTips;
    std::unique_ptr<CCamera> m_camera;
    std::unique_ptr<CStageScene> m_stage;
    CLightNode* m_light = nullptr;
    uint32_t m_portraitTextures[kPlayingSeats] = {};
    plat::gfx::Surface* m_portraitSurfaces[kPlayingSeats] = {};
    bool m_portraitsDirty = false;
    // The avatar menu: its target, window and seven buttons; the background track whose name
    // the banner showed last.
    std::string m_targetName;
    Ctl2D::CCtlBase* m_popMenu = nullptr;
    Ctl2D::CCtlBase* m_popButtons[kPopButtons] = {};
    int m_shownMusic = -1;
    // A question's answer reaches the room only while it lives.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);

    // Walking: the held arrow's direction (-1 none) and a new arrow since the last step; the
    // onlooker camera's movement, direction, last step time and look points.
    int32_t m_heldDirection = -1;
    bool m_newKey = false;
    int32_t m_cameraMoving = 0;
    int32_t m_cameraDirection = 0;
    uint32_t m_cameraTime = 0;
    float m_look[3] = {};
    float m_prevLook[3] = {};

    // Pets: the action menu's group (bound once a menu), the adventure result.
    Ctl2D::CCtlBase* m_petMenu = nullptr;
    bool m_petButtonsBound = false;
    int32_t m_adventureCount = -1;
    int32_t m_adventureValues[5] = {};
    bool m_adventurePending = false;

    // The badge item of each seat's player (3024; none until it comes).
    int32_t m_seatBadges[kSeats] = {0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF,
                                    0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF,
                                    0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF};
};
