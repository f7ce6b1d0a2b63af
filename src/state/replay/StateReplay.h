#pragma once
// Game state 18: a saved replay of the normal play style (or of the plimo style) played again
// from the house TV. It reads the file (StateReplayFile.cpp), builds what playback needs from it
// (StateReplayScene.cpp), makes its screen (StateReplayScreen.cpp), starts music, dance and
// events together on the local clock (StateReplayPlay.cpp), answers the keys, the exit button
// and the plimo charts (StateReplayInput.cpp), draws trails and orders the name labels
// (StateReplayDraw.cpp), and returns to the state it came from.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "note/chart/SongRecord.h"
#include "platform/video/VideoRecorder.h"
#include "state/StateBase.h"
#include "state/replay/ReplayFileReader.h"
#include "state/replay/ReplayGlide.h"
#include "system/base/RandomMT.h"
#include "system/render/TextureMgr.h"

class CBillboardAnim;
class CCamera;
class CDancer;
class CEffectInstance;
class CPhotoFrameDlg;
class CSoundCue;
class CDanceSeq;
class CMsg;
class CNoteTrack;
namespace Ctl2D {
class CCtlBase;
class CCtlLabel;
class CCtlStatic;
class CEftBase;
} // namespace Ctl2D
class CReplayRecorder;
class CStageScene;
struct SChartKeyBlock;
struct SReplayEvent;

class CStateReplay : public IState {
public:
    static constexpr int kSeats = 6;
    static constexpr int kRounds = 5;
    static constexpr int kFixedCameras = 6;
    static constexpr int kTrailTextures = 7;
    static constexpr uint16_t kMsgPlimoCharts = 2069;
    static constexpr uint16_t kMsgPlimoChartsAck = 2070;
    static constexpr int kHeadFrames = 16;
    static constexpr uint32_t kShortcutCameraKey = 60; // F2
    static constexpr uint32_t kFadeMs = 1000;
    static constexpr uint32_t kVideoFrameRate = 20;
    // The picture folders of the screen, the hearts and the photo frame.
    static const char* const kPicFolders[4];
    // Dance phases.
    enum EDancePhase { DANCE_WAITING = 0, DANCE_START = 1, DANCE_DANCING = 2, DANCE_STARTING = 3, DANCE_ENDED = 4 };
    // Loading stages.
    enum ELoadingStage { LOADING_NOTHING = 0, LOADING_BUILT = 1, LOADING_STARTED = 4 };

    // One song of a recording, in video time.
    struct SSoundTrack {
        std::string path;
        uint32_t start = 0;
        uint32_t end = 0;
        uint8_t used = 0;
    };

    CStateReplay();
    ~CStateReplay() override;

    // The state's slots: picture folders, screen and file, the frame, leaving, messages, drawing.
    void LoadPicFolders() override;
    void Initialize() override;
    void UnloadPicFolders() override { Leave(); }
    void MainStep() override { Update(); }
    void OnNetMsg(CMsg* msg) override;
    void Render() override { Draw(); }
    void RenderOverlay() override {}

    // The frame step (the base's phase machine of the same name is reached through IState, as the
    // state manager calls it).
    void Update();
    void Draw();
    void Leave();
    // The exit button and the song's end: fade out, music off, the sound track closed.
    void OnExit(int32_t = 0, uintptr_t = 0, uintptr_t = 0);
    // F2 cycles the fixed cameras and back to the automatic ones.
    void OnShortcutKey(uint32_t key, uintptr_t = 0, uintptr_t = 0);
    // 2070: the plimo chart blocks for a plimo replay.
    void OnChartDataAck(CMsg* msg);
    // The plimo note track has its chart: the replay may start.
    void OnChartReady();
    void SortPlayerLabels();

    // Reads "record\" + the file name into the replay data: 0 read, 1 the file cannot be opened
    // (or the name is not a bare file name), 3 a tag outside the thirteen versions.
    int ReadReplayFile(const char* fileName);
    // Builds everything playback needs from the data read; the loading stage becomes 1.
    void LoadReplayScene();
    // Folder in front of "record\" (the working folder; tests choose their own).
    void SetBaseFolder(const std::string& folder) { m_baseFolder = folder; }

    // ---- what was read and built (tests and the playback steps read them) --------------------
    const SReplayFileData& GetData() const { return m_data; }
    CReplayRecorder* GetRecorder() const { return m_pRecorder.get(); }
    bool HasChartHeader() const { return m_bChartHeader; }
    const SSongRecord& GetChartHeader() const { return m_chartHeader; }
    int GetRoundPairs() const { return m_nRoundPairs; }
    CDanceSeq* GetDanceSeq() const { return m_pDanceSeq.get(); }
    CDanceSeq* GetRoundSeq(int round) const;
    CDanceSeq* GetMonsterSeq() const { return m_pMonsterSeq.get(); }
    CDanceSeq* GetPetSeq(int seat) const;
    CStageScene* GetStageScene() const { return m_pStageScene.get(); }
    CCamera* GetFixedCamera(int index) const;
    bool IsCostumeReplay() const { return m_bCostumeReplay; }
    const std::string& GetCostumeName() const { return m_costumeName; }
    uint32_t GetStepUnitMs() const { return m_nStepUnitMs; }
    uint32_t GetFirstStepDelayMs() const { return m_nFirstStepDelayMs; }
    int GetPkSeat(int side) const { return side == 0 || side == 1 ? m_nPkSeat[side] : -1; }
    bool TrailsEnabled() const { return m_bTrailsEnabled; }
    int GetLoadingStage() const { return m_nLoadingStage; }
    int GetDancePhase() const { return m_nDancePhase; }
    bool IsPlaybackStarted() const { return m_bPlaybackStarted; }
    // Set once the state has asked for the state it came from.
    bool IsReturnRequested() const { return m_bLeaving; }
    int GetCameraFocus() const { return m_nCameraFocus; }
    bool IsCameraSwitchAllowed() const { return m_bCameraSwitch; }
    const int* GetLayerOrder() const { return m_nLayerOrder; }
    const SSoundTrack& GetSoundTrack(int round) const { return m_soundTrack[round < 0 || round >= kRounds ? 0 : round]; }
    int GetRound() const { return m_nRound; }
    bool IsChartRequestOpen() const { return m_bChartRequestOpen; }
    CNoteTrack* GetNoteTrack() const { return m_pNoteTrack; }
    Ctl2D::CCtlStatic* GetHeadFrame(int layer) const;
    Ctl2D::CCtlLabel* GetNameLabel(int seat) const;
    CCamera* GetSpecialCamera() const { return m_pSpecialCamera.get(); }
    bool IsRecordingVideo() const { return m_bRecordVideo; }
    uint32_t GetVideoFrames() const { return m_nVideoFrames; }
    // The video's name: the final name by the date, or the name it was saved under.
    const std::string& GetVideoName() const { return m_videoName; }
    const std::string& GetVideoTempName() const { return m_videoTempName; }

protected:
    // The clock (StateReplayPlay.cpp).
    uint32_t Now() const;
    bool Elapsed(uint32_t since, uint32_t interval) const;
    void StartReplay();
    // Special mode 2 plays a camera prelude before the start: false until it has finished.
    bool RunHuntPrelude();
    void DropPreludeListener();
    // "music\" + the round's song file name less its extension + ".ogg"; "" (logged) without one.
    std::string MusicPathOfRound(int round) const;
    void StartSongOfRound(int round);
    void StartPlayback();
    void RunPlayback();
    bool DanceStartsAtOnce() const;
    // One playback step (StateReplaySteps.cpp): due events, hearts, dance phases, the recorded
    // dance steps, the monster, one event, the glides, the next songs.
    void StepPlayers();
    void UpdateDancers();
    void UpdateDancerEffects();
    void ApplyEvent(const SReplayEvent& e);
    void StepNextSongTiming();
    void FollowDancersWithHeadFrames();
    void UpdateCameraTarget();
    void ReturnToPreviousState();
    // Video time of the recording (frame counter x 1000 / frame rate).
    uint32_t VideoTime() const { return uint32_t(uint64_t(m_nVideoFrames) * 1000 / kVideoFrameRate); }
    void OpenSoundTrack(const std::string& path);
    void CloseSoundTrack();
    // The video recording (StateReplayVideo.cpp): started by the constructor when the options ask
    // for it, one frame per step, finished (saved with the songs) by the destructor.
    void StartVideo();
    // Step 2 of the frame; false when the state goes back because the first frame failed.
    bool RecordVideoFrame();
    // With a video the exit button is hidden: a replay that cannot reach its end leaves itself.
    void LeaveIfReplayCannotEnd();
    void FinishVideo();
    // The screen (StateReplayScreen.cpp).
    void CreateLabels();
    void FindControls();
    void CreateSpecialCameras();
    void DeleteHeadFrames();
    // The plimo note track of a plimo replay (StateReplayInput.cpp).
    void CreatePlimoNoteTrack();
    void DestroyPlimoNoteTrack();
    bool IsPlimo() const { return m_data.PlayStyle() == 2; }

public:
    // ---- the recorded players (StateReplayDancers.cpp, StateReplaySteps.cpp,
    // StateReplayEvents.cpp, StateReplayPose.cpp, StateReplayHearts.cpp) ---------------------
    static constexpr int kCouplePairs = 3;
    static constexpr int kSmallHearts = 41;
    static constexpr int kHeartsPerSide = 20;
    static constexpr uint32_t kWinkMs = 200;
    static constexpr uint32_t kMonsterBlinkMs = 100;
    static constexpr uint32_t kMonsterTint = 0xFFFF0000u;
    // Stepping states of the recorded dance steps.
    enum EStepping { STEP_FIRST = 0, STEP_RUNNING = 1, STEP_RUNNING2 = 2, STEP_DONE = 3 };
    // A couple's hearts: the big heart in the scene, its front on it, 41 small hearts and the
    // middle heart on the front, the wink, the two counters and the two lit flags.
    struct SPairHearts {
        SPairHearts();
        ~SPairHearts();
        SPairHearts(SPairHearts&&) noexcept;
        SPairHearts& operator=(SPairHearts&&) noexcept;
        bool exists = false;
        std::unique_ptr<CBillboardAnim> big, front, middle;
        std::unique_ptr<CBillboardAnim> small[kSmallHearts];
        uint8_t winkStyle = 0;
        uint32_t winkTime = 0;
        int winkPos[2] = {};
        uint8_t count[2] = {};
        uint8_t lit[2] = {}; // [0] the tip (codes 240..), [1] the middle heart (224..239)
    };
    CDancer* GetDancer(int seat) const { return seat >= 0 && seat < kSeats ? m_pDancer[seat].get() : nullptr; }
    CDancer* GetMonster() const { return m_pMonster.get(); }
    const SPairHearts& GetPairHearts(int pair) const { return m_hearts[pair >= 0 && pair < kCouplePairs ? pair : 0]; }
    int GetPairSeat(int pair, int side) const;
    const SReplayMove& GetSeatMove(int seat) const { return m_seatMove[seat >= 0 && seat < kSeats ? seat : 0]; }
    int GetStepIndex() const { return m_nStepIndex; }
    int GetSteppingState() const { return m_nSteppingState; }
    int GetCompanionStep(int seat) const { return seat >= 0 && seat < kSeats ? m_nCompanionStep[seat] : 0; }
    int GetMonsterStep() const { return m_nMonsterStep; }
    bool IsMonsterTinted() const { return m_bMonsterTint; }
    bool IsMonsterBlinking() const { return m_bMonsterBlink; }
    bool IsMonsterDefeated() const { return m_bMonsterDefeated; }
    const std::vector<int>& GetLeftSeats() const { return m_leftSeats; }
    bool IsCoupleTestCamera() const { return m_bCoupleTestCamera; }
    CPhotoFrameDlg* GetPhotoFrame() const { return m_pPhotoFrame.get(); }
    bool IsDancing(int seat) const { return seat >= 0 && seat < kSeats && m_bDancing[seat]; }
    int GetPreludeEnds() const { return m_nPreludeEnds; }
    // The camera target of the frame's last step 9.
    const float* GetCameraTarget() const { return m_cameraTarget; }
    // The skeleton of body `index` (0..4) of event 21 by sex; null outside the table.
    static const char* BodySkeleton(int index, bool male);
    // Completion of a camera list of the hunt's prelude.
    void OnCameraListDone();

protected:
    // Dancers (StateReplayDancers.cpp).
    void CreateDancers();
    void CreateSeatDancer(int seat, CPlayerInfo& player);
    void PlaceSeatDancer(int seat, CDancer& d);
    void CreateMonster();
    void ShowSeat(int seat, bool shown);
    void ReleasePlayers();
    // Steps (StateReplaySteps.cpp).
    void StepDance();
    bool ApplyDanceStep(int seat, bool first);
    void StepMonster();
    void StepMoves();
    int RecordedSeat(int order) const;
    int RecordedCount() const;
    // Events (StateReplayEvents.cpp).
    CDancer* EventDancer(const SReplayEvent& e);
    void SeatLeft(int seat);
    void StartMove(const SReplayEvent& e, bool out);
    void NextRoundSong();
    void RoundEnd();
    void SetPkPair(int round);
    void ChangeBody(int seat, CDancer& d, int32_t value);
    void PhotoPose(uint8_t pair);
    void RestartCamera(CCamera* camera);
    void MonsterMotion(uint8_t motion, bool blink);
    void PlayVoice(const char* file);
    // Kind 13 (StateReplayPose.cpp).
    void SpecialMotion(int seat, CDancer& d, uint8_t kind, uint8_t param);
    int PairOfSeat(int seat, int* side) const;
    // Hearts (StateReplayHearts.cpp).
    void CreatePairHearts();
    void RefreshHearts();
    void DeletePairHearts(int pair);
    void ReleasePairBillboards();
    void SwapPairs(int a, int b);

    std::unique_ptr<CDancer> m_pMonster;
    int m_nMonsterStep = 0;
    bool m_bMonsterBlink = false;
    bool m_bMonsterTint = false;
    bool m_bMonsterDefeated = false;
    uint32_t m_dwMonsterBlinkTime = 0;
    int32_t m_nMonsterSpecies = 0;
    uint8_t m_nMonsterStage = 255;
    SPairHearts m_hearts[kCouplePairs];
    uint8_t m_pairSlot[kCouplePairs][2] = {{255, 255}, {255, 255}, {255, 255}};
    SReplayMove m_seatMove[kSeats];
    SReplayMove m_pairMove[kCouplePairs];
    int m_nFirstPairCode = -1;
    std::vector<STexRect> m_winkFrames;
    bool m_bBreaking[kSeats] = {};
    bool m_bDancing[kSeats] = {};
    int m_nCompanionStep[kSeats] = {};
    int m_nStepIndex = 0;
    uint32_t m_dwStepTime = 0;
    uint32_t m_nStepLengthMs = 0;
    int m_nSteppingState = STEP_FIRST;
    std::vector<int> m_leftSeats;
    bool m_bCoupleTestCamera = false;
    std::unique_ptr<CPhotoFrameDlg> m_pPhotoFrame;
    std::unique_ptr<CEffectInstance> m_pSpecialEffect;
    CRandomMT m_random;
    int m_nPreludeEnds = 0;
    float m_cameraTarget[3] = {};
    // The round whose song kind 4 started (a second kind 4 for it changes nothing).
    int m_nSongRound = -1;
    std::shared_ptr<CSoundCue> m_pVoice;
    bool IsFirstTag() const { return m_data.tagNumber == 1; }

    std::unique_ptr<CDancer> m_pDancer[kSeats];
    int m_nLayerOrder[kHeadFrames] = {15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
    Ctl2D::CCtlStatic* m_pHeadFrame[kHeadFrames] = {};
    Ctl2D::CCtlLabel* m_pNameLabel[kSeats] = {};
    Ctl2D::CCtlLabel* m_pArrow[kSeats] = {};
    Ctl2D::CCtlBase* m_pExit = nullptr;
    Ctl2D::CCtlBase* m_pLabelAvi = nullptr;
    Ctl2D::CCtlBase* m_pShortCutWin = nullptr;
    Ctl2D::CEftBase* m_pTransPunish[2] = {};
    Ctl2D::CEftBase* m_pTransFamilyWin[2] = {};
    std::unique_ptr<CCamera> m_pSpecialCamera;
    std::unique_ptr<CCamera> m_pPhotoCamera;
    std::unique_ptr<CCamera> m_pCoupleCamera;

    uint32_t m_dwStartTime = 0;
    uint32_t m_dwNextSongTime = 0;
    int m_nRound = 0;
    bool m_bNextSongLoaded = false;
    bool m_bPlaybackStarted = false;
    bool m_bMode2MusicPending = false;
    bool m_bMode2StartPending = false;
    bool m_bMode2Seen = false;
    bool m_bMode2MusicStarted = false;
    uint32_t m_nNextSongDelayMs = 0;
    bool m_bPreludeStarted = false;
    bool m_bPreludeDone = false;
    size_t m_nPreludeListener = size_t(-1);
    bool m_bLeaving = false;
    bool m_bCameraSwitch = true;
    int m_nCameraFocus = -1;
    bool m_bRecordVideo = false;
    uint32_t m_nVideoFrames = 0;
    std::unique_ptr<plat::video::CBaseObj> m_pVideo;
    std::string m_videoName;
    std::string m_videoTempName;
    bool m_bVideoFailLogged = false;
    SSoundTrack m_soundTrack[kRounds];
    bool m_bSoundTrackOpen = false;
    bool m_bChartReady = false;
    // Set while the request 2069 waits for its answer: only then is a 2070 taken, and only once.
    bool m_bChartRequestOpen = false;
    CNoteTrack* m_pNoteTrack = nullptr;
    std::unique_ptr<SChartKeyBlock[]> m_pPlimoKeys;

protected:
    // LoadReplayScene's steps (StateReplayScene.cpp).
    const SSongRecord* FindSongRecord(int32_t songId) const;
    void CopyChartHeader();
    void LoadDanceSequences();
    void LoadRoundSequences();
    void LoadPetSequences();
    void LoadSongSequence();
    void LoadTrailTextures();
    void FillRecorder();
    void TakeStepTiming();
    void LoadCameras();
    void CreateFixedCameras();
    void SendPlimoChartRequest(const SReplayFileData& data);
    void ReleaseScene();

    std::string m_baseFolder;
    SReplayFileData m_data;
    std::unique_ptr<CReplayRecorder> m_pRecorder;

    SSongRecord m_chartHeader;
    bool m_bChartHeader = false;
    int m_nRoundPairs = 1;
    std::unique_ptr<CDanceSeq> m_pDanceSeq;
    std::unique_ptr<CDanceSeq> m_pRoundSeq[kRounds];
    std::unique_ptr<CDanceSeq> m_pMonsterSeq;
    std::unique_ptr<CDanceSeq> m_pPetSeq[kSeats];
    CDanceSeq* m_pFirstPetSeq = nullptr;
    uint32_t m_texLocus[kTrailTextures] = {};
    std::unique_ptr<CStageScene> m_pStageScene;
    std::unique_ptr<CCamera> m_pFixedCamera[kFixedCameras];
    bool m_bCostumeReplay = false;
    std::string m_costumeName;
    uint32_t m_nStepUnitMs = 0;
    uint32_t m_nFirstStepDelayMs = 0;
    int m_nPkSeat[2] = {-1, -1};
    bool m_bTrailsEnabled = false;
    int m_nLoadingStage = 0; // 0 nothing built, 1 built and waiting to start, 4 started
    int m_nDancePhase = 0;
};
