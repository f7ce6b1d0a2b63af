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

class CMsg;
class IUIDialog;
namespace Ctl2D {
class CCtlBase;
class CEftBase;
class ICtlInput;
} // namespace Ctl2D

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

    void LoadPicFolders() override;
    void Load2DInterface() override {}
    void Initialize() override;
    void UnloadPicFolders() override;
    void MainStep() override;
    void OnBack() override;
    void OnNetMsg(CMsg* msg) override;
    void Render() override {}
    void RenderOverlay() override {}

    // Button handlers (event code, control, value).
    void OnLeaveButton(int code, Ctl2D::ICtlInput* sender, int value);
    void OnTeamButton(int code, Ctl2D::ICtlInput* sender, int value);
    void OnReadyButton(int code, Ctl2D::ICtlInput* sender, int value);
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
    void UpdateCountdown();

    // Inspection (tests and tools).
    int GetNextState() const { return m_nextState; }
    bool IsLeaveNow() const { return m_leaveNow; }
    bool IsBuilt() const { return m_built; }
    bool IsCountdownActive() const { return m_countdown.IsActive(); }
    IUIDialog* GetDialog(int slot) const;
    // Stores a dialog in a slot (the slot's old dialog is deleted).
    void SetDialog(int slot, IUIDialog* dialog);

private:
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
    uint32_t GameNow() const;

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
    void OnStartMatchAck(CMsg* msg);
    void OnCountdownAck(CMsg* msg);
    void LeaveForGame(int nextState);
    void AddSeatLine(const std::string& name, const char* what);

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

    CMatchCountdown m_countdown;

    // The names of the seats' players as the room last saw them (a departure names who left).
    char m_seatNames[kSeats][17] = {};

    std::vector<STexRect> m_picReady, m_picMaster, m_picDifficult, m_picTeam;
};
