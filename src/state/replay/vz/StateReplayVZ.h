#pragma once
// Game state 19: a saved replay of the second play style played again. It keeps the song
// state's members and engine (state 13) but types nothing and sends nothing: its own loading
// thread reads the file (StateReplayVZLoading.cpp), picks the engine of the recorded mode,
// builds the stage and its cameras; the first frame after loading makes the recorded players'
// dancers (StateReplayVZDancers.cpp); the screen of the recorded mode (VZReplayScreen.cpp, its
// effects' chains in VZReplayScreenChains.cpp) and the frame (VZReplayUpdate.cpp), which plays
// the recorded events, sequences and moves (VZReplayEvents.cpp and its neighbours); F2 walks the
// fixed cameras, the exit button fades out and the state goes back where it came from
// (StateReplayVZ.cpp).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "note/replay/ReplayTypes.h"
#include "state/replay/vz/ReplayFileVZ.h"
#include "state/replay/vz/VZReplayScreen.h"
#include "state/vz/play/StateGamePlayVZ.h"

class CPlayerInfo;
struct VZStep;

class CStateReplay_VZ : public CStateGamePlay_VZ {
public:
    static constexpr uint32_t kFixedCameraKey = 60; // F2
    static constexpr uint32_t kFadeMs = 1000;
    static constexpr uint32_t kMoveMs = 1000;
    static constexpr size_t kRoomBlockSize = replayfile::kRoomBlockSize;

    // A recorded move of a seat's dancer (event kind 2): a tenth of the way each frame, on
    // target after 1000 ms.
    struct SMoveTarget {
        bool active = false;
        int seat = -1;
        float x = 0, y = 0, z = 0;
        uint32_t startMs = 0;
    };

    CStateReplay_VZ();
    ~CStateReplay_VZ() override;

    // The song state's entries the replay replaces.
    void LoadPicFolders() override {}
    void Load2DInterface() override {}
    void Initialize() override;
    void UnloadPicFolders() override { Leave(); }
    void OnNetMsg(CMsg*) override {}
    void Render() override { Draw(); }
    bool IsLoading() const override;
    void FrameStep() override { Update(); }
    void LoadThreadProc() override { LoadingThread(); }
    void LoadStageScene() override { CreateScene(); }
    void LoadDancers() override { CreateDancers(); }
    void LoadMotionTables() override { LoadMotions(); }
    int WaitLoading() override;
    void OnShortCutKey(uint32_t key, uint32_t, uintptr_t) override { OnShortcutKey(key); }
    void UpdateRanking() override {}

    // The replay's own operations.
    void Leave();
    void Update();
    void Draw();
    void LoadingThread();
    void PreReadRoomBlock(const std::string& path);
    // Reads "record\" + name (the path the loading thread built); an empty replay when the file
    // is missing, not a replay of this style or refused.
    void ReadReplayFile(const std::string& path);
    void LoadModePics();
    void UnloadModePics();
    void CreateScene();
    void CreateDancers();
    void UpdateDancers();
    void LoadMotions();
    void OnShortcutKey(uint32_t key);
    void OnReplayExit(int32_t = 0, uintptr_t = 0, uintptr_t = 0);

    // ---- The replay's screen and frame (VZReplayScreen.cpp, VZReplayScreenChains.cpp,
    // VZReplayUpdate.cpp). ----
    // Builds the screen of `mode` on the loading thread (the song state's interface entry above
    // stays empty: the mode is known only once the file is read).
    void Load2DInterface(uint8_t mode);
    void OnUIEffectEnd(uintptr_t effect) override;
    void OnUIEffectTurn(uintptr_t effect);
    void StartFinishEffect(int = 0);
    void SortPlayerPanels();
    void SortOverlayLayers() override { SortPlayerPanels(); }
    // Kind 1 or 2: the banner with its first or second label; other kinds leave it hidden.
    void ShowFreeStyle(const uint8_t& kind);
    const vzreplay::SReplayScreen& ReplayScreen() const { return m_replayUi; }
    uint32_t GetStartTime() const { return m_nStartTime; }
    // The recorded events' handlers, called by the frame.
    void DispatchDueEvents();
    void ApplyDueSequences();
    void PlayDueMoves();
    void PlayQueuedMoves() override { PlayDueMoves(); }

    // Folder in front of "record\" (the working folder; tests choose their own).
    void SetBaseFolder(const std::string& folder) { m_baseFolder = folder; }

    // Inspection (tests).
    const uint8_t* GetReplayRoom() const { return m_replayRoom; }
    const std::vector<SReplayEvent>& GetEvents() const { return m_events; }
    uint32_t GetRoundCount() const { return m_roundCount; }
    const CPlayerInfo* GetSeatRecord(int seat) const
    {
        return seat >= 0 && seat < kSeats ? m_seatRecords[seat].get() : nullptr;
    }
    int GetReadResult() const { return m_readResult; }
    int GetFixedCameraIndex() const { return m_nFreeCam; }
    SMoveTarget& MoveTarget(int seat) { return m_moveTargets[seat < 0 || seat >= kSeats ? 0 : seat]; }
    bool IsReturnRequested() const { return m_bReturnRequested; }
    const std::vector<std::string>& LoadedPicFolders() const { return m_loadedFolders; }
    const std::vector<std::string>& UnloadedPicFolders() const { return m_unloadedFolders; }

protected:
    uint8_t RoomByte(size_t at) const { return at < kRoomBlockSize ? m_replayRoom[at] : 0; }
    uint32_t RoomWord(size_t at) const;
    uint8_t Mode() const { return RoomByte(42); }
    uint32_t PlayerCount() const { return RoomWord(20); }
    void ReturnToPreviousState();

    uint8_t m_replayRoom[kRoomBlockSize] = {};
    uint32_t m_roundCount = 0;
    std::vector<SReplayEvent> m_events;
    std::unique_ptr<CPlayerInfo> m_seatRecords[kSeats];
    SMoveTarget m_moveTargets[kSeats];
    std::vector<uint8_t> m_effect75Seats;
    bool m_bEffect75 = false;
    uint32_t m_effect75Time = 0;
    std::string m_baseFolder;
    std::string m_pendingPath;
    std::unique_ptr<SVZReplayFileData> m_pending;
    int m_readResult = vzreplayfile::READ_NOT_OPENED;
    bool m_bReturnRequested = false;
    std::vector<std::string> m_loadedFolders;
    std::vector<std::string> m_unloadedFolders;
    vzreplay::SReplayScreen m_replayUi;
    // The frame's pieces (VZReplayUpdate.cpp).
    void StartPlayback(uint32_t now);
    void ShowSongTime();
    void RestartEffect75(uint32_t now);

    // ---- The recorded events, judgements, gauge, moves and motions (VZReplayEvents.cpp,
    // VZReplayEventKinds.cpp, VZReplayJudgement.cpp, VZReplayGauge.cpp, VZReplayMoves.cpp,
    // VZReplayMotions.cpp); the frame (VZReplayUpdate.cpp) calls their entries above.
public:
    // A recorded move waiting for its beat (done moves stay in the list).
    struct SReplayMove {
        uint8_t seat = 0;
        int16_t motion = 0;
        uint32_t beat = 0;
        float phase = 0;
        uint8_t byIndex = 0;
        uint8_t done = 0;
        uint8_t companion = 0; // 0 the dancer, 1 the companion, 2 both
    };
    // A file of hostile size cannot make the frame walk an endless list.
    static constexpr size_t kMostReplayMoves = 4096;
    static constexpr size_t kMostSyncEntries = 1024;

    void CheckTeamSync();
    static void WidenSequenceRecord(const SReplayStepRecord& record, VZStep& out);
    void ShowJudgement(int32_t kind, uint8_t combo, uint8_t count, uint8_t row);
    void ShowJudgementWithGauge(int32_t kind, uint8_t combo, uint8_t count, uint8_t row);
    void OnGaugeEvent(uint8_t value);
    void ResetGauge();
    void OnScoreEvent(uint8_t seat, int32_t score, uint8_t effect, uint8_t expression);
    void StartSongPlayback();
    void OnSongEnd();
    void PlaySeatMotion(uint8_t seat, int16_t motion, uint8_t byIndex, int32_t startMs, uint8_t companion);

    const std::vector<SReplayMove>& ReplayMoves() const { return m_replayMoves; }
    int32_t GetTeamTotal(int team) const { return team == 0 || team == 1 ? m_teamTotals[team] : 0; }
    const std::vector<uint8_t>& Effect75Seats() const { return m_effect75Seats; }
    size_t SyncEntryCount() const { return m_syncKeys.size(); }

protected:
    void ApplyEvent(const SReplayEvent& e);
    void OnModeAction(uint8_t code, uint8_t value);
    void OnRoundState(const SReplayEvent& e, bool full);
    void OnSeatJudgement(const SReplayEvent& e);
    void OnCompanionJudgement(const SReplayEvent& e);
    void OnCompanionOpening(uint8_t seat);
    void OnSeatLeft(uint8_t seat);
    void OnEventMotion(uint8_t seat, uint8_t kind, uint8_t parameter);
    void OnStartAnnouncement(uint8_t on);
    void OnModeLogo(uint8_t on);
    void ShowSeatJudgement(uint8_t seat, int32_t kind, uint8_t combo);
    void AddFamilyScore(uint8_t seat, CDancerVZ& dancer);
    void AddReplayMove(const SReplayMove& move);
    // The team (0 first, 1 second, -1 none) of a seat by the block's family teams.
    int TeamOf(uint8_t seat) const;
    uint8_t TeamSeat(int team, int place) const;
    uint8_t OwnSeat() const { return RoomByte(28); }
    float SpeedFactor() const;
    // Logs the first bad event of each kind (the rest of the playback goes on).
    void LogBadEvent(const SReplayEvent& e, const char* why);

    std::vector<SReplayMove> m_replayMoves;
    std::vector<uint16_t> m_syncKeys;
    std::vector<uint32_t> m_syncJudgements;
    std::vector<uint8_t> m_syncSeats;
    int32_t m_teamTotals[2] = {};
    uint64_t m_badEventLogged = 0;
};
