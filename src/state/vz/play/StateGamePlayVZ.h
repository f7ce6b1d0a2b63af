#pragma once
// Game state 13: a room's song in the second play style. Its own loading thread builds the step
// table and the play-mode engine of the room's mode byte (binding the engine's event lists), the
// stage and the camera lists; the screen hangs a window over each dancer; the engine starts once
// the server's start time and the mode's wait have passed, and the state returns to the room.
// The class is split by job: the life (StateGamePlayVZ.cpp), loading (VZPlayLoading.cpp), the
// screen (VZPlayScreen.cpp, names in VZPlayScreenNames), the frame (VZPlayStep.cpp), the crazy
// gauge (VZPlayCrazyGauge.cpp), the server's messages (VZPlayNet.cpp, VZPlayJudgeMsgs.cpp,
// VZPlayResults.cpp), the engine's judgements (VZPlayLocalJudge.cpp), the UI effects' chains
// (VZPlayEffectChains.cpp), the tables (VZPlayTables, VZPlayJudgeTables) and the expression
// bubbles (VZPlayBubbles).
#include <atomic>
#include <map>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "data/ChatFilter.h"
#include "dialog/results/StatisticOwner.h"
#include "state/gameplay/ChatLineSend.h"
#include "state/gameplay/songend/GiftOverlays.h"
#include "state/gameplay/songend/GiftRecord.h"
#include "system/effect/EffectInstance.h"
#include "state/StateBase.h"
#include "state/vz/play/VZPlayBubbles.h"
#include "state/vz/play/VZPlayScreenRefs.h"
#include "state/vz/stage/VZLeaders.h"
#include "state/vz/stage/VZMoveNames.h"

class CCamera;
class CDancerVZ;
class CMotion;
class CMsg;
class CPlayerInfo;
class CPetInfo;
class CReplayRecorder;
class CStageScene;
class CStatisticDlg_VZ;
class CVZMode;
class CVZStepTable;
class CRoomSession;

namespace vzplay {
// The colour of a loudspeaker line by the speaker item (100891 also highlights its line).
uint32_t SpeakerColour(int32_t item);
// The festive gift's kind: 0 the big one (100966, 100972), 1 the small one (100965, 100971), -1
// any other item.
int GiftKind(uint32_t item);
// The edit box's text with an expression's code appended, cut at 259 bytes on a character
// boundary.
std::string WithExpressionCode(const std::string& text, const std::string& code);
} // namespace vzplay

class CStateGamePlay_VZ : public IState, public IStatisticOwner {
public:
    static constexpr int kSeats = 6;
    static constexpr int kOverlayLayers = 16;
    static constexpr uint8_t kNoDancer = 255;
    static constexpr uint16_t kMsgReady = 4027;
    static constexpr uint16_t kMsgStart = 4028;
    static constexpr uint16_t kMsgLeaveRoom = 3005;
    static constexpr uint16_t kMsgBackToRoom = 3013;
    static constexpr uint16_t kMsgFriendList = 2032;
    static constexpr uint16_t kMsgActivityStatus = 2097;
    static constexpr uint16_t kMsgGiftList2 = 2111;
    static constexpr uint16_t kMsgGiftList = 2116;
    static constexpr uint16_t kMsgLeaveAck = 3006;
    static constexpr uint16_t kMsgPlayerLeave = 3007;
    static constexpr uint16_t kMsgPlayerJudge = 4081;
    static constexpr uint16_t kMsgGameResult = 4083;
    static constexpr uint16_t kMsgCrazyRelease = 4084;
    static constexpr uint16_t kMsgBonus = 4085;
    static constexpr uint16_t kMsgPlayerJudge2 = 4095;
    // The gift lists keep at most this many records; the burst has this many instances.
    static constexpr size_t kMaxGifts = 256;
    static constexpr int kEffects = 11;
    static constexpr int kResultRows = 6;
    // The judgements waiting for the frame and the moves waiting for their bar: a server that
    // floods them loses the later ones rather than the client's memory.
    static constexpr size_t kMaxQueued = 1024;
    static constexpr int kStateRoom = 6;
    static constexpr int kStateHall = 16;
    static constexpr uint32_t kLoadingPollSleepMs = 100;
    // The family mode's byte; the pet modes (7, 8) give the companion its own dance.
    static constexpr uint8_t kFamilyMode = 9;
    static bool IsPetMode(uint8_t mode) { return mode == 7 || mode == 8; }

    enum EPlayPhase { PLAY_LOADING = 0, PLAY_READY = 2, PLAY_STARTED = 3, PLAY_STARTING = 4, PLAY_PLAYING = 5,
                      PLAY_LEFT = 7 };

    CStateGamePlay_VZ();
    ~CStateGamePlay_VZ() override;

    // IState.
    void LoadPicFolders() override;
    void Load2DInterface() override; // VZPlayScreen.cpp
    void Initialize() override;
    void UnloadPicFolders() override { Unload(); }
    void MainStep() override { FrameStep(); }
    void OnNetMsg(CMsg* msg) override; // VZPlayNet.cpp
    void Render() override;
    void RenderOverlay() override {}
    bool IsBusy() const override { return IsLoading() || IsNotReady(); }
    void OnLoadingPoll() override { DrawLoadingPicture(0, 1, 4); }

    // The state's own operations.
    // The stage (VZPlayLeaders.cpp, VZPlayRanking.cpp, VZPlayDancers.cpp, VZPlayMoves.cpp,
    // VZPlayShow.cpp).
    virtual void UpdateLeaderPositions();
    virtual void SortOverlayLayers();
    virtual void StartStageShow();
    virtual const CMotion* GetCompanionMotionList(const CPlayerInfo& player, int16_t index);
    virtual void PlayMove(uint8_t dancer, int16_t moveId, uint8_t special, uint32_t startMs, uint8_t companionKind);
    virtual const CMotion* GetPetStepMotion(const CPlayerInfo& player, int16_t stepId);
    virtual void StartLoadThread();
    virtual void LoadThreadProc();
    virtual void LoadStageScene();
    virtual void LoadDancers();
    // The hand trails' seven textures (loaded once) and the expression bubbles' empty frame,
    // which the song and its replay both need before their dancers are made; returns that frame.
    STexRect LoadTrailsAndBubbleFrame();
    virtual void LoadMotionTables();
    virtual void LoadSoundEffects();
    virtual void SendReady();
    virtual int WaitLoading();
    virtual void OnShortCutKey(uint32_t key, uint32_t flags, uintptr_t unused);
    virtual void OnGameStart(CMsg* msg);
    // The server's messages (VZPlayNet.cpp, VZPlayJudgeMsgs.cpp, VZPlayResults.cpp); virtual, so
    // that a replay feeds recorded bodies through the same code.
    virtual void OnFriendList(CMsg* msg);
    virtual void OnActivityStatus(CMsg* msg);
    virtual void OnGiftList(CMsg* msg, bool secondForm);
    virtual void OnLeaveAck(CMsg* msg);
    virtual void OnPlayerLeave(CMsg* msg);
    virtual void OnPlayerJudge(CMsg* msg);
    virtual void OnPlayerJudge2(CMsg* msg);
    virtual void OnBonusAndExpressions(CMsg* msg);
    virtual void OnGameResult(CMsg* msg);
    // The gift show after the results (VZPlayGiftShow.cpp): the records sorted to the seats that
    // gave and received them, then the show's steps, one per frame while the show runs.
    virtual void MatchGifts();
    void StepGiftShow();
    const std::vector<gameplay::SGiftRecord>& GivenGifts(int seat);
    const std::vector<gameplay::SGiftRecord>& ReceivedGifts(int seat);
    int GetShowStep() const { return m_nShowStep; }
    uint32_t GetGiftRow() const { return m_nGiftRow; }
    // The rank board (the stage piece fills it).
    virtual void UpdateRanking();
    // The results dialog made by the song's end: results that came before it are read now.
    void SetResultDialog(std::unique_ptr<CStatisticDlg_VZ> dialog);
    // The song's end (VZPlayEnding.cpp): poses, the couple finish, the results dialog.
    virtual void UpdateEnding();
    // A replay of the song overrides it: the end then plays the background track at once.
    virtual bool IsReplay() const { return false; }
    // The end's sounds: an effect, and the background track (kind -1, looped).
    virtual void EndSound(int number);
    virtual void BackgroundTrack();
    virtual void PlayQueuedMoves();
    virtual void FrameStep(); // VZPlayStep.cpp
    virtual void Unload();
    uint8_t SeatToDancer(uint8_t seat) const;
    uint32_t GetPlayTime();
    void RecordSeatEvent(uint32_t time, uint8_t dancer, uint8_t a, uint8_t b);
    bool IsNotReady() const;

    // The engine's events the state takes (lists bound by the loading thread); their work comes
    // with the judgement, song-end and chat pieces of the state.
    // VZPlayLocalJudge.cpp: the local judgements, the finishing move, the crazy gauge and the
    // recorder's events of the engine.
    virtual void OnLocalJudge(const void* grade, const void* streak, const void* packed);
    virtual void OnFreeStyleResult(const void* chance, const void*, const void*);
    virtual void OnFinishMove(const void* ready, const void*, const void*);
    virtual void OnSongOver(const void*, const void*, const void*);
    virtual void OnCrazyJudge(const void* finale, const void* grade, const void*);
    virtual void OnCrazyStage(int subKind, const void* value, const void*, const void*);
    virtual void OnCrazySkipped(const void* skip, const void*, const void*);
    virtual void OnLayoutChange(const void* state);
    virtual void OnReverseChange(const void* state);
    virtual void OnLevelChange(const void* level, const void* flags, const void* gauge);
    virtual void OnPetEvent(const void* first, const void* second, const void*);
    virtual void OnPetJudge(const void* grade, const void* streak, const void* packed);
    // VZPlayEffectChains.cpp: the UI effects' chains.
    virtual void OnUIEffectEnd(uintptr_t effect);
    virtual void OnUIEffectStart(uintptr_t effect);
    // The onlookers' names (seats 6-15 with a player record) in the ten onlooker labels.
    virtual void FillLookers();
    // The companion's place and scales on the pet show (shared with the normal song).
    virtual void ApplyPetParts(Ctl2D::CCtlAvtShow* show, const CPetInfo* pet);
    void LoadPetShow();
    // The chat (VZPlayChat.cpp): the six kinds of line the state shows itself (a replay feeds
    // its recorded lines through them), a picked line, Enter, the expressions, the loudspeaker
    // send and the typed line (the play screens' shared sender).
    virtual void OnChatSend(uintptr_t);
    virtual void OnChatListEvent(uintptr_t, intptr_t);
    void OnChatLine(CMsg& msg);
    void OnFamilyChat(CMsg& msg);
    void OnWhisper(CMsg& msg);
    void OnWhisperAck(CMsg& msg);
    void OnSmallSpeaker(CMsg& msg);
    void OnBigSpeaker(CMsg& msg);
    void OnChatEnter();
    void OnChatInput();
    void InsertExpression(int index);
    void ShowExpressionPanel();
    // The panel's channel menu and further buttons: this screen has none of them.
    void OnChatButton(uintptr_t) {}
    void AddChatLine(Ctl2D::CCtlTextList* list, const std::string& text, uint32_t colour, const char* sender,
                     bool highlight);
    const std::string& GetWhisperPrefix() const { return m_strWhisperPrefix; }
    uint8_t GetChatMode() const { return m_nChatMode; }

    // IStatisticOwner.
    SStatisticRoom& StatisticRoom() override { return m_statRoom; }
    void SendKeyPressCount() override {}
    void ClearActiveCamera() override;
    void PlayEffect3D(int slot, int effect, const float pos[3], const float rot[3], float scale,
                      bool fixedCamera) override;
    void StopEffect3D(int slot) override;
    void ShowPlayerHead(Ctl2D::CCtlBase* view, const CPlayerInfo& seatPlayer) override;

    // Inspection (tests).
    int GetPlayPhase() const { return m_nPlayPhase; }
    int GetEndPhase() const { return m_nEndPhase; }
    uint32_t GetStartValue() const { return m_startValue; }
    CVZMode* GetMode() const { return m_pMode.get(); }
    CVZStepTable* GetStepTable() const { return m_pStepTable.get(); }
    CReplayRecorder* GetRecorder() const { return m_pRecorder; }
    CStageScene* GetStageScene() const { return m_pStageScene; }
    int GetFreeCamera() const { return m_nFreeCam; }
    CCamera* GetFreeCameraObject(int i) const { return i >= 0 && i < kSeats ? m_pFreeCams[i] : nullptr; }
    bool WasNumLockOn() const { return m_bNumLockWasOn != 0; }
    uint32_t GetSeated() const { return m_nSeated; }
    uint8_t GetModeByte() const { return m_nModeByte; }
    const vzplay::SScreenRefs& Screen() const { return m_ui; }
    const int32_t (&GetRoomBlock() const)[47] { return m_roomBlock; }
    vzplay::CBubbles& Bubbles() { return m_bubbles; }
    int GetNextState() const { return m_nNextState; }
    int GetLeader(int team) const { return team >= 0 && team < 3 ? m_nLeader[team] : -1; }
    uint8_t GetPlace(int dancer) const { return dancer >= 0 && dancer < kSeats ? m_nPlace[dancer] : 255; }
    int32_t GetRank(int dancer) const { return dancer >= 0 && dancer < kSeats ? m_nRank[dancer] : -1; }
    uint8_t GetTeamMode() const { return m_nTeamMode; }
    const int32_t (&GetOverlayOrder() const)[kOverlayLayers] { return m_nOverlayOrder; }
    const vzstage::SStepMaps& StepMaps() const { return m_stepMaps; }
    const std::vector<std::vector<CMotion*>>& MotionLists() const { return m_motionLists; }
    bool IsStageShow() const { return m_bStageShow != 0; }
    CCamera* GetShowCamera() const { return m_pShowCamera; }
    CDancerVZ* GetDancer(int i) const { return i >= 0 && i < kSeats ? m_pDancers[i] : nullptr; }
    CDancerVZ* GetLocalDancer() const { return m_pLocalDancer; }
    uint8_t GetLocalIndex() const { return m_nLocalIndex; }
    uint32_t GetDancerCount() const { return m_nDancers; }
    CStatisticDlg_VZ* GetResultDialog() const { return m_pResultDlg.get(); }
    uint8_t GetResultByte() const { return m_nResultByte; }
    const CEffectInstance& GetEffect(int i) const { return m_Effects[i]; }
    const std::vector<std::string>& FriendNames() const { return m_friendNames; }
    // What 4081 and 4095 leave for the frame and for the moves.
    struct SPendingMove {
        uint8_t seat = 0;
        int16_t moveId = 0;
        int16_t bar = 0;
        float barOffset = 0;
        uint8_t special = 0;
        uint8_t done = 0;
        uint8_t variant = 0;
    };
    std::vector<gameplay::SGiftRecord> m_vGifts;
    uint8_t m_bGiftsMatched = 0;
    std::vector<uint8_t> m_vOtherJudge;
    std::vector<int16_t> m_vOtherBar;
    std::vector<uint8_t> m_vOtherSeat;
    std::vector<SPendingMove> m_vPendingMoves;
    int32_t m_nTeamScore[2] = {};
    // The crazy gauge (VZPlayCrazyGauge.cpp).
    void StepCrazyGauge(uint32_t now);
    int32_t m_nSkillGauge = 0;
    int32_t m_nSkillLevel = 0;
    uint8_t m_bSkillFull = 0;
    uint8_t m_bSkillUsed = 0;
    uint32_t m_gaugeBlinkTime = 0;
    int32_t m_gaugeBlinkStep = 0;
    uint32_t m_gaugeBonusTime = 0;
    // The stage effects that 4085 restarts after 350 ms.
    std::vector<int32_t> m_vShowDancers;
    uint8_t m_bStageRestartPending = 0;
    uint32_t m_stageRestartTime = 0;
    // The song card's start (4028) and the seat the camera follows for an onlooker.
    uint8_t m_bSongCardPending = 0;
    int32_t m_nWatchedSeat = 255;

protected:
    uint32_t Now() const;
    void RunLoadingThread();
    void BindModeListeners();
    void BindModeStateListeners();
    void ReleaseAll();
    void RequestNextState(int number);
    // The frame's pieces (VZPlayStep.cpp).
    void FirstFrameSetUp(uint32_t now);
    // The expression bubbles' tick, and the stage with the dancers' trails and effects (the song
    // and its replay step them alike).
    void TickBubbles(uint32_t now);
    void StepStageAndTrails();
    void StepSongCard(uint32_t now);
    void StepStartAndPlay(uint32_t now);
    void StepResults();
    void FillRoomBlock();
    void StepHalfSize();
    void RecordDisplayByte();
    // The judgement pieces.
    void ShowSeatGrade(uint8_t seat, uint8_t grade, uint8_t streak);
    void QueueMove(const SPendingMove& move);
    void OnOwnJudge(const void* grade, const void* streak, const void* packed, bool companion);
    void ShowLocalGrade(int grade, uint8_t streak, int32_t packed, bool companionReaction);
    void PlayBurst(int grade, int keys, int candidate, float baseY = -152.0f);
    void PetShowReaction(int grade, uint8_t streak);
    void AddCrazyGauge(int grade);
    void ResetCrazyGauge();
    void ReadGameResult(CMsg& msg);
    uint8_t LocalSeat() const;
    const CPlayerInfo* SeatRecord(uint8_t seat) const;
    int FamilySide(uint8_t seat) const;

    CRoomSession* m_room = nullptr;
    uint8_t m_nModeByte = 0;
    std::thread m_loadThread;
    std::atomic<bool> m_loadEnded{false};
    bool m_loadOpen = false;
    std::string m_loadError;
    std::unique_ptr<CVZMode> m_pMode;
    std::unique_ptr<CVZStepTable> m_pStepTable;
    int m_nPlayPhase = PLAY_LOADING;
    int m_nEndPhase = 0;
    uint8_t m_nTeamMode = 0;
    uint8_t m_bWatchOnly = 0;
    uint8_t m_bStageShow = 0;
    uint8_t m_nResultByte = 255;
    CStageScene* m_pStageScene = nullptr;
    CCamera* m_pFreeCams[kSeats] = {};
    int m_nFreeCam = -1;
    uint32_t m_nDancers = 0;
    uint32_t m_nSeated = 0;
    CDancerVZ* m_pLocalDancer = nullptr;
    CDancerVZ* m_pDancers[kSeats] = {};
    uint8_t m_nSeatToDancer[kSeats] = {};
    uint8_t m_nLocalIndex = kNoDancer;
    int32_t m_nRank[kSeats] = {};
    uint8_t m_nPlace[kSeats] = {};
    std::unique_ptr<CStatisticDlg_VZ> m_pResultDlg;
    CReplayRecorder* m_pRecorder = nullptr;
    uint8_t m_bNumLockWasOn = 0;
    uint32_t m_nStartTime = 0;
    int m_nNextState = kStateRoom;
    // The stage: leaders per team (seats, -1 none), the compacted valid leaders, the swaps, the
    // overlay order, the team places of the rank board, the family rotation, the finishing-move
    // bar (the nearest bar when the engine readied the move; none before), the show.
    int m_nLeader[3] = {-1, -1, -1};
    int m_nLeaderList[3] = {-1, -1, -1};
    vzstage::SSwap m_swap[3];
    int32_t m_nOverlayOrder[kOverlayLayers] = {};
    uint8_t m_nTeamPlace[3] = {255, 255, 255};
    int m_nFamilyRotation = -1;
    uint32_t m_familySwapTime = 0;
    bool m_bFinishBarKnown = false;
    int32_t m_nFinishBar = 0;
    CCamera* m_pShowCamera = nullptr;
    uint32_t m_texLocus[7] = {};
    uint32_t m_nShowTime = 0;
    // The motion tables (LoadMotionTables): the companion lists, the step name maps and the
    // motions loaded by name on first use.
    std::vector<std::vector<CMotion*>> m_motionLists;
    vzstage::SStepMaps m_stepMaps;
    std::map<std::string, CMotion*> m_motionCache;
    CMotion* CachedMotion(const std::string& name);
    void ReleaseMotionTables();
    // The motion lists alone (the tables released first); the song's tables and its replay's
    // fill the step name maps after them.
    void LoadMotionLists();
    // One move on a dancer whose player record is known, at a speed factor (1 at tempo 120).
    void PlayMoveOn(CDancerVZ& dancer, const CPlayerInfo& player, int16_t moveId, uint8_t special, float startMs,
                    uint8_t companionKind, float factor);
    void StepLeaderSwap(int team, uint32_t now);
    void StartLeaderSwap(int team, int newSeat, const plat::math::Vector3& front, uint32_t now);
    void UpdateFamilyLeaders(uint32_t now);
    void FollowDancers();
    void FamilyClash();
    void PlaceDancers();
    CDancerVZ* SeatDancer(int seat) const;
    SStatisticRoom m_statRoom;
    vzplay::SScreenRefs m_ui;
    bool m_bChatAttached = false;
    // The frame's own fields.
    uint32_t m_startValue = 0;
    uint8_t m_bSongCardRunning = 0;
    uint32_t m_songCardTime = 0;
    uint32_t m_setupTime = 0;
    uint8_t m_lastDisplayByte = 0;
    vzplay::CBubbles m_bubbles;
    int32_t m_roomBlock[47] = {};
    // The judgement burst's instances, the friends' names of the chat and a result that came
    // before its dialog.
    CEffectInstance m_Effects[kEffects];
    std::vector<std::string> m_friendNames;
    std::unique_ptr<CMsg> m_pendingResult;
    // The song's end (VZPlayEnding.cpp): the winner and couple partner (dancer indices, -1 none),
    // the poses that ended, the couple timer, the family win effect's start (0 none), the codes
    // the results dialog was given.
    void EndingStart();
    void EndingApproach();
    void GiveEndPoses();
    void PoseDancer(int dancer, bool won);
    void TakeCompanionOffStage(CDancerVZ& dancer);
    void EndingWaitPoses();
    void EndingResults();
    int EndWinnerDancer() const;
    const CPetInfo* DancerPet(int dancer) const;
    const CPlayerInfo* DancerRecord(int dancer) const;
    void OnSpeakerLine(CMsg& msg, bool big);
    // A random clip of a motion category on the dancer's avatar (the poses, the gift show's
    // reactions); virtual, so that tests see which category each dancer was given.
    virtual void PlayCategory(CDancerVZ& dancer, uint32_t category, uint32_t loop);
    // The gift show.
    void GiftShowGivers(uint32_t now);
    void GiftShowFlights(uint32_t now);
    void GiftShowRow(uint32_t now);
    bool GiftEventIsLovers() const;
    gameplay::SGiftScene SeatGiftScene(int seat) const;
    std::map<int, std::vector<gameplay::SGiftRecord>> m_mGiven;
    std::map<int, std::vector<gameplay::SGiftRecord>> m_mReceived;
    int m_nShowStep = -1;
    uint8_t m_bShowEffect2Started = 0;
    uint32_t m_nGiftLongest = 0;
    uint32_t m_nGiftRow = 0;
    uint32_t m_giftStepTime = 0;
    uint32_t m_giftTickTime = 0;
    std::string FilteredChat(const std::string& text);
    gameplay::SChatScreen ChatScreen();
    CChatFilter m_chatFilter;
    std::string m_strWhisperPrefix;
    uint8_t m_nChatMode = 0;
    uint8_t m_bFriendChat = 0;
    int m_nEndWinner = -1;
    int m_nCouplePartner = -1;
    uint32_t m_nEndPosesDone = 0;
    uint8_t m_bEndPosed[kSeats] = {};
    uint8_t m_bPetSoundDone = 0;
    uint32_t m_coupleTime = 0;
    uint32_t m_familyWinTime = 0;
    uint8_t m_nLevelFlag = 0;
    uint8_t m_nFamilyResult = 255;
    uint8_t m_nFamilyBigWin = 255;

public:
    int GetEndWinner() const { return m_nEndWinner; }
    int GetCouplePartner() const { return m_nCouplePartner; }
    uint8_t GetLevelFlag() const { return m_nLevelFlag; }
    uint8_t GetFamilyResult() const { return m_nFamilyResult; }
    uint8_t GetFamilyBigWin() const { return m_nFamilyBigWin; }
    bool FamilyWinStarted() const { return m_familyWinTime != 0; }
};
