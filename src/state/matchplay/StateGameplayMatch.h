#pragma once
// Game state 11: a match of five songs played back to back without leaving the state. It asks
// the server for each round's song in turn (2503 -> 2504), loads the five charts and dances
// before play, reports itself loaded (2511), builds the stage on 2506, starts the first round at
// the game time of 4028 and every later one at that of 4022, reports each song's end (4021) and
// opens the results after the fifth. The class is split over the files of this folder by job:
// the lifecycle (StateGameplayMatch.cpp), the frame (MatchFrame.cpp), the rounds
// (MatchRounds.cpp), the messages (MatchNetMsg.cpp), the results (MatchResults.cpp), the stage
// and its dancers (MatchStage.cpp), the judgements (MatchJudge.cpp).
#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "data/ChatFilter.h"
#include "dialog/results/StatisticOwner.h"
#include "platform/math/Vector.h"
#include "state/StateBase.h"
#include "state/gameplay/ChatLineSend.h"
#include "state/replay/ReplayGlide.h"
#include "state/gameplay/songend/GameplayResultRows.h"
#include "state/gameplay/screen/ShowTimePlay.h"
#include "system/render/TextureMgr.h"

class CCamera;
namespace Ctl2D {
class CEftBase;
class CCtlBase;
class CCtlEdit;
class CCtlLabel;
class CCtlProgressBar;
class CCtlStatic;
} // namespace Ctl2D
class CQelUIMgr;
class CDanceSeq;
class CDancer;
class CMsg;
class CPlayerInfo;
class CNewNote;
class CNoteTrack;
class CReplayRecorder;
class CRoomSession;
class CStageScene;
class CEffectInstance;
class CEffectMeter;
class CSoundCue;
class CStatisticDlg;
struct SReplayEvent;
class CMatchNoteContext;
struct SSongRecord;

class CStateGameplayMatch : public IState, public IStatisticOwner, public gameplay::CShowTimePlay {
public:
    static constexpr int kSeats = 6;
    static constexpr int kRounds = 5;
    static constexpr uint8_t kNone = 255;
    static constexpr int kStateRoom = 6;
    static constexpr int kStateMatchRoom = 7;
    static constexpr int kStateHall = 16;
    static constexpr int kStateWeb = 17;
    static constexpr uint32_t kLoadingPollSleepMs = 100;
    static constexpr int32_t kOutLife = -150;

    // Requests and answers of the match.
    static constexpr uint16_t kMsgTimeSample = 2030;
    static constexpr uint16_t kMsgRecentNames = 2032;
    static constexpr uint16_t kMsgAskMusic = 2503;
    static constexpr uint16_t kMsgMusicData = 2504;
    static constexpr uint16_t kMsgSchedule = 2506;
    static constexpr uint16_t kMsgAward = 2507;
    static constexpr uint16_t kMsgRoundsLoaded = 2511;
    static constexpr uint16_t kMsgIgnored2512 = 2512;
    static constexpr uint16_t kMsgLeaveAck = 3006;
    static constexpr uint16_t kMsgPlayerLeft = 3007;
    static constexpr uint16_t kMsgBackToRoom = 3013;
    static constexpr uint16_t kMsgProgress = 4015;
    static constexpr uint16_t kMsgResults = 4018;
    static constexpr uint16_t kMsgSongOver = 4021;
    static constexpr uint16_t kMsgNextRound = 4022;
    static constexpr uint16_t kMsgReady = 4027;
    static constexpr uint16_t kMsgStart = 4028;
    static constexpr uint16_t kMsgSeatByte = 4030;
    static constexpr uint16_t kMsgComboEffect = 4036;
    static constexpr uint16_t kMsgMilestone = 4045;
    static constexpr uint16_t kMsgShowTimeSolo = 4047;
    static constexpr uint16_t kMsgItemHit = 4049;
    static constexpr uint16_t kMsgItemEnded = 4051;
    static constexpr uint16_t kMsgItemUsed = 4053;
    static constexpr uint16_t kMsgArrangementOut = 4068;
    static constexpr uint16_t kMsgArrangement = 4069;
    static constexpr uint16_t kMsgComboReport = 4035;
    static constexpr uint16_t kMsgMilestoneReport = 4044;
    static constexpr uint16_t kMsgSegmentReport = 4014;

    enum EMatchPhase {
        MATCH_LOADING = 0,    // the five rounds' music data
        MATCH_WAIT_THREAD = 1,
        MATCH_STAGE = 2,      // stage built, waiting for the start
        MATCH_COUNTDOWN = 3,
        MATCH_PLAYING = 4,    // song playing, dancers waiting
        MATCH_DANCING = 5,
        MATCH_OVER = 6
    };

    // A round schedule entry of 2506.
    struct SScheduleEntry {
        uint8_t round = 0;
        uint8_t effect = 0;
        uint32_t remainingSeconds = 0;
    };
    // A catch-up entry of another player's dance (4015).
    struct SPeerStep {
        uint32_t segment = 0;
        float value = 0.0f; // the seconds the sender's dancer dances the segment in
    };
    // A player's show-time break move (4047).
    struct SBreakMove {
        uint8_t firstSegment = 0;
        uint8_t endSegment = 0;
        uint8_t kind = 255; // 255: none
        int32_t duration = 0;
        bool active = false;
    };
    // Replay phases behind the results: off, start of a round's stepping, stepping, stopped, reset.
    enum EReplayPhase { REPLAY_OFF = 0, REPLAY_START = 1, REPLAY_STEPPING = 2, REPLAY_RESET = 3, REPLAY_STOPPED = 4 };

    CStateGameplayMatch();
    ~CStateGameplayMatch() override;

    // IState slots.
    void LoadPicFolders() override;
    void Load2DInterface() override;
    void Initialize() override;
    void UnloadPicFolders() override { Unload(); }
    void MainStep() override { Step(); }
    void OnNetMsg(CMsg* msg) override; // MatchNetMsg.cpp
    void Render() override { Draw(); }
    void RenderOverlay() override {}
    bool IsBusy() const override;
    void OnLoadingPoll() override { DrawLoadingPicture(0, 1, 4); }
    // The picture folders the state loads on entry and unloads on leaving (the look's folder
    // first; the stage match has its own).
    virtual std::vector<const char*> PlayFolders() const;

    void Unload();
    int WaitLoading();
    // The layout of the state's look (MatchScreen.cpp).
    static const char* LayoutFile(int gameMode, uint8_t showTime);
    void AttachChat();
    void DetachChat();
    // Binds Enter in `ChatEdit` and the clicks of the room and friend lists to the chat input.
    void BindChatInput();
    // The chat input (MatchChat.cpp): Enter in `ChatEdit` and a picked line of the chat lists.
    void OnChatEnter(Ctl2D::CCtlEdit* edit, uintptr_t);
    void OnChatNamePicked(uintptr_t list, intptr_t row);
    gameplay::SChatScreen ChatScreen();
    uint8_t ChatMode() const { return m_chatMode; }
    bool FriendChat() const { return m_friendChat != 0; }
    bool ChatArmed() const { return m_chatOpened; }

    // The frame (MatchFrame.cpp).
    void Step();
    void Draw();

    // Rounds (MatchRounds.cpp).
    void StartLoadingRounds();
    void StepLoadingRounds();
    void OnXGBATCHNMusicDataAck(CMsg* msg);
    void StepCountdown();
    virtual void StartRound();
    virtual void StepSongOver();
    // The round's note track for a frame: true once its song is over (the game music stopped).
    bool StepRoundTrack();
    void ChangeRound();
    // Dance segments and play reports (MatchSegments.cpp).
    void StartDancers();
    void StepSegmentClock();
    void StepSegment();
    void SendSegmentReport(float ratio);
    void StepOtherDancerSegments();
    void StartShowTimeMove();
    void StepBreakMoves();
    void StepLifeDisplay();
    // Milliseconds since the song's local start (the replay's event times).
    void GetSongTime(uint32_t* out) const;
    // The show-time state back to its start at a round change of the show-time match.
    void ResetShowTime();
    // Show-time play (MatchShowTime.cpp): the opening before the round (true while it runs),
    // the levels, the drain of a running show time and its end, the meter and the lean gauge.
    bool StepShowTimeIntro(uint32_t elapsed);
    void StepShowTimePlay();
    void StopSoloEffects();
    static constexpr uint32_t kShowTimeIntroWaitMs = 800;
    static constexpr uint32_t kShowTimeIntroMs = 6200;
    static constexpr uint32_t kMeterStepMs = 1200;
    // The solo request of the show-time match's keys (the shared request, ShowTimePlay.h):
    // false when nothing was asked.
    bool RequestSolo();
    uint8_t ShowTimeLevel() const { return m_nShowTimeLevel; }
    int32_t ShowTimeLength() const { return m_nShowTimeLength; }
    bool ShowTimeSent() const { return m_bShowTimeSent != 0; }
    // The answers to the shared show-time steps.
    CDancer* ShowTimeDancer() const override;
    const Thresholds& ShowTimeThresholds() const override;
    CNoteTrack* ShowTimeTrack() const override;
    CEffectMeter* ShowTimeMeter() const override;
    bool ShowTimeMeterDemo() const override;
    uint8_t ShowTimeKeyStyle() const override;
    uint32_t ShowTimeDisplayClock() const override;
    uint32_t ShowTimeDanceClock() const override;
    const std::vector<STexRect>& ShowTimeLeanPictures() const override;
    uint32_t ShowTimeSegment() const override;
    int32_t ShowTimeSegmentMs(uint32_t segment) const override;
    int32_t ShowTimeBudgetMs(uint8_t level) const override;
    std::vector<uint8_t>& ShowTimeJudgeHistory() override;
    void OnLocalShowTimeBegun() override;
    void OnLocalShowTimeEnded() override;
    void RecordLocalShowTimeEnd() override;
    const CEffectMeter* LevelMeter() const { return m_levelMeter.get(); }
    void HandleSongEnd();
    // The finale before the results (MatchFinale.cpp).
    enum EFinale { FINALE_NONE = 0, FINALE_START = 1, FINALE_WAIT = 4, FINALE_POSES = 5, FINALE_DONE = 6 };
    void StepFinale();
    void PoseFinale();
    uint8_t FinaleState() const { return m_finaleState; }
    // The song record of a round's id in the main list (kind: the input device byte).
    const SSongRecord* FindRoundSong(int32_t musicId) const;
    // The record in the list of the input device that the chart path comes from.
    const SSongRecord* FindRoundChartSong(int32_t musicId) const;

    // Messages (MatchNetMsg.cpp).
    void OnTimeSample(CMsg* msg);
    void CopyFriendNames();
    void OnSchedule(CMsg* msg);
    void OnLeaveAck(CMsg* msg);
    void OnPlayerLeft(CMsg* msg);
    void OnProgress(CMsg* msg);
    // Another player's dancer (index) follows its reported segment: seek when it is two
    // segments behind, queue one behind, at once otherwise.
    void FollowPeerDance(uint8_t index, uint32_t segment, float segmentTime);
    void OnStartValue(CMsg* msg);
    void OnSeatByteMsg(CMsg* msg);
    void OnComboEffect(CMsg* msg);
    void OnMilestone(CMsg* msg);
    void OnShowTimeSolo(CMsg* msg);
    void OnArrangement(CMsg* msg);
    void OnItemMsg(CMsg* msg);

    // The item battle (MatchItems.cpp).
    static constexpr uint16_t kMsgItemUse = 4048;
    static constexpr uint16_t kMsgItemEnd = 4050;
    static constexpr uint16_t kMsgItemApplied = 4052;
    static constexpr uint16_t kMsgItemAbsorbed = 4054;
    static constexpr uint32_t kItemArrivalMs = 2000;
    static constexpr uint32_t kItemHitMs = 8000;
    static constexpr uint32_t kShieldMs = 20000;
    // The note engine's item drop of code `code` (a byte) for the local player's board row.
    void OnItemPickup(int code);
    // Uses item slot 0 (the row above), 1 (a shield) or 2 (the row below); true when used up.
    bool UseItemSlot(int slot);
    // The keyboard commands (MatchKeys.cpp): `ShortCutWin`'s key-down events reach OnKey with
    // the DirectInput key code and the event's flag bits; nothing while the keys are off.
    void OnKey(uint32_t key, uint32_t flags);
    void OnShortcutKey(uint32_t key, uintptr_t flags, uintptr_t);
    void NextCamera();
    void SetKeysEnabled(bool on) { m_keysEnabled = on; }
    int CameraIndex() const { return m_cameraIndex; }
    uint32_t GetSegmentIndex() const { return m_segmentIndex; }
    void StepItemPlay();
    // The item match's opening before the round starts: at most one step a frame.
    void StepItemIntro(uint32_t elapsed);
    static constexpr uint32_t kItemIntroMs = 5000;
    // The end of one of the item layout's effects: the item slots ready, the opening's chains.
    void OnUIEffectEnd(Ctl2D::CEftBase* e);
    void ListenItemEffects();
    uint8_t PendingItem() const { return m_pendingItem; }

    // Results (MatchResults.cpp).
    void OnResults(CMsg* msg);
    void OnAward(CMsg* msg);
    void OpenResults();

    // Stage (MatchStage.cpp).
    struct SPlace {
        uint8_t seat = 0;
        uint8_t team = 0;
        uint8_t area = 0;
        bool leader = false;
        plat::math::Vector3 position;
    };
    // Where each seated player of the six playing seats stands, in seat order.
    static std::vector<SPlace> PlanFormation(const CRoomSession& room, uint8_t teamKind);
    virtual void BuildStage();
    void BuildDancers();
    // What a look changes in the stage and its dancers (the stage match, StageDancers.cpp): the
    // avatar's idle category, the hand-trail item, whether the formation places the dancers,
    // whether the dancers take break sequences and show-time thresholds, and a hook after each
    // dancer is made.
    virtual uint32_t DancerIdleCategory(const CPlayerInfo& p) const;
    virtual int32_t DancerTrailItem(const CPlayerInfo& p) const;
    virtual bool PlacesDancers() const { return true; }
    virtual bool StageBreakMoves() const { return true; }
    virtual void OnDancerBuilt(uint8_t /*seat*/, const CPlayerInfo& /*p*/) {}
    // The dancer (other than the own) that dances every segment in full from segment 2 on
    // (the stage's computer dancer); none in the match.
    virtual bool DancesEverySegment(uint32_t /*index*/) const { return false; }
    // After a segment step has cleared the report counters.
    virtual void OnSegmentStepped() {}
    void ReleaseStageDancers();
    void ReleaseStage();

    // Judgements (MatchJudge.cpp).
    static constexpr uint32_t kEndFrameMs = 300;
    void SetLifeRule(int rule);
    virtual void OnJudgement(int* cls);
    void OnJudge(int cls);
    // The judgement listener of each round's note engine: the show-time log, the judgement
    // callback of the look and the low-life voice.
    void OnJudgeShowTime(int cls);
    void OnSongStart();
    void CheckGameOver();
    void MarkOutDancers();
    // A player's expression (seat 0..5, index of the chat's expression table) over its dancer
    // (MatchExpressions.cpp).
    void OnExpression(int seat, int index);
    const STexRect& EmptyExpression() const { return m_emptyExpression; }
    size_t ExpressionFrames(int seat) const { return seat >= 0 && seat < kSeats ? m_expressionFrames[seat].size() : 0; }
    // The rank board from the reported scores (MatchRanks.cpp).
    void UpdateRankBoard();
    void BindRankBoard();
    uint8_t BoardRow(int i) const { return i >= 0 && i < kSeats ? m_rankBoard[i] : kNone; }
    int TeamRank(int t) const { return t >= 0 && t < 3 ? m_teamRank[t] : -1; }
    uint8_t RoomKind() const { return m_roomKind; }
    uint8_t LeaderSeat(int slot) const { return slot >= 0 && slot < 3 ? m_leaderSeat[slot] : kNone; }
    bool LeaderMoving(int slot) const { return slot >= 0 && slot < 3 && m_leaderMoves[slot].running; }
    int CameraTarget(int i) const { return i >= 0 && i < 3 ? m_cameraTargets[i] : -1; }
    const int32_t* LifeDeltas() const { return m_lifeDeltas; }
    const uint16_t* JudgeCounts() const { return m_judgeCounts; }
    uint8_t OutState(int i) const { return i >= 0 && i < kSeats ? m_outState[i] : 0; }
    int GameOverMark() const { return m_gameOverMark; }
    int EndState() const { return m_endState; }
    void SetShowTimeActive(bool on) { m_bShowTimeSent = on; }

    // Read by tests and by the later parts of the state.
    Ctl2D::CCtlLabel* NamePlate(int i) const { return i >= 0 && i < kSeats ? m_plate[i] : nullptr; }
    Ctl2D::CCtlLabel* OwnArrow(int i) const { return i >= 0 && i < kSeats ? m_arrow[i] : nullptr; }
    Ctl2D::CCtlStatic* Overlay(int i) const { return i >= 0 && i < kOverlays ? m_overlay[i] : nullptr; }
    Ctl2D::CCtlStatic* BoardItem(int row) const { return row >= 0 && row < kSeats ? m_itemSlot[row] : nullptr; }
    const std::vector<STexRect>& ItemPictures() const { return m_itemPictures; }
    int GetMatchPhase() const { return m_matchPhase; }
    uint8_t GetRound() const { return m_round; }
    uint8_t GetLoadRound() const { return m_loadRound; }
    int32_t RoundMusicId(int r) const { return r >= 0 && r < kRounds ? m_roundMusicId[r] : 0; }
    uint8_t RoundLevel(int r) const { return r >= 0 && r < kRounds ? m_roundLevel[r] : 0; }
    const int32_t* ShowTimeThresholds(int r) const { return m_showTimeThresholds[r >= 0 && r < kRounds ? r : 0]; }
    CNoteTrack* RoundTrack(int r) const;
    CDanceSeq* RoundDance(int r) const;
    uint32_t RoundStartTime() const { return m_roundStartTime; }
    int32_t MsPerBeat() const { return m_msPerBeat; }
    int32_t SegmentMs() const { return m_segmentMs; }
    int32_t CarryCombo() const { return m_carryCombo; }
    bool RoundEndSent() const { return m_roundEndSent != 0; }
    bool MatchOver() const { return m_matchOver != 0; }
    bool DanceStarted() const { return m_danceStarted != 0; }
    const std::vector<SScheduleEntry>& RoundSchedule() const { return m_roundSchedule; }
    uint8_t SeatToDancer(int seat) const { return seat >= 0 && seat < kSeats ? m_seatToDancer[seat] : kNone; }
    CDancer* Dancer(int i) const { return i >= 0 && i < kSeats ? m_dancers[i] : nullptr; }
    CDancer* OwnDancer() const { return m_ownDancer; }
    uint8_t OwnDancerIndex() const { return m_ownDancerIndex; }
    uint32_t DancerCount() const { return m_dancerCount; }
    bool IsOnlooker() const { return m_isOnlooker != 0; }
    int GetNextState() const { return m_nextState; }
    int SongSeconds() const { return m_songSeconds; }
    const std::deque<SPeerStep>& PeerSteps(int i) const { return m_peerSteps[i >= 0 && i < kSeats ? i : 0]; }
    int ReplayPhase() const { return m_replayPhase; }
    int ReplayStepState() const { return m_replayStepState; }
    int ReplayRound() const { return m_replayRound; }
    uint32_t SegmentIndex() const { return m_segmentIndex; }
    uint8_t CatchUp(int i) const { return i >= 0 && i < kSeats ? m_catchUp[i] : 0; }
    CDancer* ReplayDancer(int seat) const { return seat >= 0 && seat < kSeats ? m_seatDancers[seat] : nullptr; }
    const SBreakMove& BreakMove(int i) const { return m_breakMoves[i >= 0 && i < kSeats ? i : 0]; }
    CStatisticDlg* GetStatisticDlg() const { return m_statisticDlg.get(); }
    CReplayRecorder* GetReplay() const { return m_replay; }
    bool HasPendingResults() const { return m_pendingResults != nullptr; }
    // The seat whose results fill row `row` of the dialog (255 none yet).
    uint8_t ResultSeat(int row) const { return row >= 0 && row < kSeats ? m_resultSeat[row] : kNone; }
    uint8_t GameMode() const { return uint8_t(m_gameMode); }
    bool ShowTimeMatch() const { return m_showTime != 0; }
    // The program-wide names of the friend channel, each once.
    static std::vector<std::string>& MatchFriendNames();
    // The state's game-event listeners, called with (player index, code).
    std::vector<std::function<void(int, int)>> m_gameListeners;

    // IStatisticOwner.
    SStatisticRoom& StatisticRoom() override { return m_statRoom; }
    void SendKeyPressCount() override;
    void ClearActiveCamera() override;
    void PlayEffect3D(int, int, const float*, const float*, float, bool) override {}
    void StopEffect3D(int) override {}
    void ShowPlayerHead(Ctl2D::CCtlBase*, const CPlayerInfo&) override {}

protected:
    uint32_t Now() const;
    uint32_t GameTime() const;
    void SetLabel(const char* name, const char* text) const;
    void ShowCtl(const char* name, bool show) const;
    void ShowRoundLabels(int round, bool both);
    void ShowTimeLabelIdle();
    void UpdateTimeLabel();
    void LogBad(const char* where, const std::string& what) const;
    void LeaveOnFatal(const char* text);
    void RecordEvent(int seat, int kind, int32_t x1 = 0, int32_t x2 = 0);
    void ComputeBeat();
    void RefreshOnlookers();
    void RunResultsDialog();
    void FillResultRow(const gameplay::SResultRow& row, int index);
    uint8_t LocalSeat() const;
    void StepFade();
    // The stage's parts of the frame (MatchStageSteps.cpp).
    bool ReplayPlaying() const;
    void SortOverlays();
    void UpdateDancerEffects();
    void UpdateReplayDancers();
    void ShowReplayDancers();
    // The replay behind the results (MatchReplay.cpp).
    void StepReplay();
    void StepReplayRecords(bool first);
    void ApplyReplayEvent(const SReplayEvent& e);
    void ReplayNextRound();
    void ReplayPlayerLeft(int seat);
    void StepReplayBlends();
    void UpdateCameraTarget();
    // The leaders' front spots (MatchLeaders.cpp).
    struct SLeaderMove {
        bool running = false;
        int newSeat = -1, oldSeat = -1;
        plat::math::Vector3 newTarget, oldTarget;
        uint32_t start = 0;
    };
    void UpdateLeaderSpot();
    void UpdateTeamLeaderSpots();
    void StartLeaderMove(int slot, int seat, const plat::math::Vector3& front);
    void StepLeaderMove(SLeaderMove& move);
    void RecordLeaderEvent(int seat, const plat::math::Vector3& target);
    void EndLeaderStep();
    CDancer* DancerOfSeat(int seat) const;
    bool InPlay(int seat) const;
    void StepTitleBanner();
    void RestartTitleBanner();
    void SetBar(const char* name, int value) const;
    void ShowOwnScores(int32_t score, int32_t secondScore);
    void OnDancerMoved(uint8_t freed, uint8_t moved);
    void CreateDancerOverlays(CQelUIMgr& ui);
    void LoadItemPanel();
    void ReleaseItemPictures();
    void LoadLeanPictures();
    void ShowBoardItems();
    void OnItemHit(uint8_t attacker, uint8_t target, uint8_t item, uint8_t reflected);
    void OnItemEnded(uint8_t seat, uint8_t item);
    void OnItemUsed(uint8_t attacker, uint8_t target, uint8_t item, uint8_t reflected);
    // The seated player (seats 0..5) on board row `row`, 255 none.
    uint8_t SeatOnBoardRow(int row) const;
    uint8_t OwnBoardRow() const;
    void SendItemUse(uint8_t target, uint8_t item, uint8_t reflected);
    void AbsorbPendingHit(uint8_t shield);
    void DeflectHit(uint8_t shield, uint8_t item, uint8_t attacker);
    void SetItemBars(int32_t value) const;
    void StopShieldEffects();
    void ShowDancerOverlay(int index, const CDancer* dancer, bool own);
    void PlaceDancerOverlays();
    void CreateExpressionBoard(int seat, CDancer& dancer);
    void StepExpressions();
    void JudgeCombo(int cls);
    void JudgeMiss();
    void ReportMilestone(uint16_t code);
    // The final 4014 of a player out of life (the stage sends 0 for the maximum combo when more
    // than one player plays).
    void SendGameOverReport(bool withMaxCombo = true);
    void DrawGameOverPicture();

    CRoomSession* m_room = nullptr;
    std::unique_ptr<CMatchNoteContext> m_noteContext;

    // Round machine.
    int m_matchPhase = MATCH_WAIT_THREAD;
    uint32_t m_roundStartTime = 0;
    std::thread m_roundLoadThread;
    std::atomic<bool> m_roundLoadEnded{false};
    bool m_roundLoadOpen = false;
    std::string m_roundLoadError;
    uint8_t m_roundCount = kRounds;
    uint8_t m_loadRound = 0;
    uint8_t m_round = 0;
    CNoteTrack* m_roundTracks[kRounds] = {};
    CDanceSeq* m_roundDances[kRounds] = {};
    bool m_roundsAllocated = false;
    int32_t m_roundMusicId[kRounds] = {};
    uint8_t m_roundLevel[kRounds] = {};
    int32_t m_showTimeThresholds[kRounds][3] = {};
    int32_t m_carryCombo = 0;
    int32_t m_currentCombo = 0;
    uint8_t m_roundEndSent = 0;
    uint8_t m_matchOver = 0;
    int32_t m_songSeconds = 0;
    bool m_roundsLoaded = false; // 2511 sent: no further music data is taken
    bool m_fatal = false;        // a round's music could not be had: leaving, nothing more asked
    bool m_songEndHandled = false;

    // Dance timing.
    int32_t m_msPerBeat = 0;
    uint32_t m_segmentIndex = 0;
    int32_t m_segmentMs = 0;
    uint32_t m_segmentTimer = 0;
    int m_danceStarted = 0;
    std::shared_ptr<CSoundCue> m_soundHandle; // the low-life voice
    uint32_t m_showIntroTime = 0;
    uint8_t m_showIntroStep = 0;
    std::unique_ptr<CEffectMeter> m_levelMeter;
    std::vector<STexRect> m_leanPictures;
    uint16_t m_judgeCounts[4] = {};
    float m_lastSegmentRatio = 1.0f;
    std::deque<SPeerStep> m_peerSteps[kSeats];
    std::vector<uint8_t> m_judgeHistory;
    SBreakMove m_breakMoves[kSeats];
    uint8_t m_catchUp[kSeats] = {};
    uint8_t m_finaleState = 0;
    bool m_finaleStartSet = false;
    uint32_t m_finaleStart = 0;
    uint32_t m_finaleCount = 0;
    bool m_finaleDone[kSeats] = {};
    int32_t m_ownScore = 0, m_ownSecondScore = 0; // the own player's last reported scores
    // The item battle: the hit waiting to land (kind 0 none), the running hit and shield.
    uint8_t m_pendingItem = 0;
    uint8_t m_pendingAttacker = kNone;
    uint8_t m_pendingReflected = 0;
    uint32_t m_pendingItemTime = 0;
    uint32_t m_itemHitStart = 0;
    uint32_t m_shieldStart = 0;
    static constexpr int kShieldEffects = 4;
    static constexpr int kSoloEffects = 3;
    std::unique_ptr<CEffectInstance[]> m_soloEffects; // 45 and the two 39 of the solo
    std::unique_ptr<CEffectInstance[]> m_shieldEffects;
    bool m_titleArmed = false;
    bool m_titleRunning = false;
    uint32_t m_titleTime = 0;

    // Judgements and game over.
    int32_t m_lifeDeltas[4] = {};
    uint32_t m_itemJudgements = 0, m_itemGoodJudgements = 0;
    uint8_t m_outState[kSeats] = {};
    uint32_t m_outCount = 0;
    int m_gameOverMark = 0;
    int m_endState = 0;
    int m_endStep = 0;
    uint32_t m_endStepTime = 0;
    uint32_t m_playersAtStart = 0;
    std::vector<uint32_t> m_gameOverTex;
    uint32_t m_locus[7] = {};
    std::vector<STexRect> m_arrowFrames;
    uint8_t m_groupOf[kSeats] = {};
    std::vector<STexRect> m_expressionFrames[kSeats];
    uint32_t m_expressionFrame[kSeats] = {};
    STexRect m_emptyExpression{};
    uint32_t m_expressionStart = 0;
    uint32_t m_expressionTick = 0;
    uint8_t m_areaOf[kSeats] = {};

    // Players and stage.
    CDancer* m_dancers[kSeats] = {};
    CDancer* m_seatDancers[kSeats] = {};
    uint32_t m_dancerCount = 0;
    uint8_t m_seatToDancer[kSeats] = {kNone, kNone, kNone, kNone, kNone, kNone};
    CDancer* m_ownDancer = nullptr;
    uint8_t m_ownDancerIndex = kNone;
    uint8_t m_seatEntryMissing = 0;
    uint8_t m_isOnlooker = 0;
    int32_t m_rankOfDancer[kSeats] = {-1, -1, -1, -1, -1, -1};
    uint8_t m_rankBoard[kSeats] = {kNone, kNone, kNone, kNone, kNone, kNone};
    int m_cameraTargets[3] = {-1, -1, -1};
    // The leader in front (solo: entry 0; teams: the leader of team 1, 2, 3), 255 none.
    uint8_t m_leaderSeat[3] = {kNone, kNone, kNone};
    SLeaderMove m_leaderMoves[3];
    uint8_t m_stageKind = 0; // the team kind the stage was built in
    int m_teamRank[3] = {-1, -1, -1};
    struct SBoardCtls {
        Ctl2D::CCtlLabel* nick[kSeats] = {};
        Ctl2D::CCtlLabel* score[kSeats] = {};
        Ctl2D::CCtlProgressBar* hp[kSeats] = {};
        Ctl2D::CCtlLabel* playerCount = nullptr;
        Ctl2D::CCtlLabel* myRank = nullptr;
    } m_board;
    // What the board's rows show (name, score, colour by row; colour 0 for an empty row).
    struct SBoardRows {
        char name[kSeats][17];
        int32_t score[kSeats];
        uint32_t colour[kSeats];
    };
    SBoardRows m_boardRows{};
    bool m_boardRowsShown = false;
    CStageScene* m_stageScene = nullptr;
    CReplayRecorder* m_replay = nullptr;
    uint32_t m_stateStartTime = 0;
    bool m_startOffsetPending = false;
    CCamera* m_seatCameras[kSeats] = {};
    std::vector<uint8_t> m_outPlaces;

    // Look and mode.
    int m_gameMode = 0;
    uint8_t m_showTime = 0;
    uint8_t m_roomKind = 0;
    uint8_t m_keyStyle = 0;
    uint8_t m_savedNotePadPos = 0;
    bool m_notePadSaved = false;
    uint32_t m_font = 0;
    Ctl2D::CCtlEdit* m_chatEdit = nullptr;
    bool m_chatOpened = false; // Enter in chat mode focuses the line from its second press
    uint8_t m_chatMode = 0;    // 0 room, 1 whisper, 2 family
    uint8_t m_friendChat = 0;  // the line goes to the friends
    CChatFilter m_chatFilter;
    bool m_keysEnabled = true;
    int m_cameraIndex = -1; // -1: the camera lists run; 0..5 a fixed camera
    // Made by the screen: sixteen holders in the UI sub-layers (the first six over the dancers),
    // the dancers' name plates and the own player's arrow.
    static constexpr int kOverlays = 16;
    Ctl2D::CCtlStatic* m_overlay[kOverlays] = {};
    Ctl2D::CCtlLabel* m_plate[kSeats] = {};
    Ctl2D::CCtlLabel* m_arrow[kSeats] = {};
    bool m_chatAttached = false;
    int32_t m_overlayOrder[16] = {};
    bool m_effectsStarted = false;
    bool m_replayDancersShown = false;
    // The replay behind the results: phase, record cursor and step state (0 begin, 1 waiting,
    // 2 stepping, 3 done), the step's wait and time, the replayed round and whether its first
    // segment runs, and the six position blends.
    int m_replayPhase = REPLAY_OFF;
    uint32_t m_replayCursor = 0;
    int m_replayStepState = 0;
    int32_t m_replayStepWait = 0;
    uint32_t m_replayStepTime = 0;
    int m_replayRound = -1;
    bool m_replayRoundActive = false;
    SReplayMove m_replayBlends[kSeats];
    // The item match: the sixteen item pictures and the item picture of each board row.
    static constexpr int kItemPictures = 16;
    std::vector<STexRect> m_itemPictures;
    Ctl2D::CCtlStatic* m_itemSlot[kSeats] = {};

    // Messages.
    std::vector<SScheduleEntry> m_roundSchedule;
    std::unique_ptr<CStatisticDlg> m_statisticDlg;
    SStatisticRoom m_statRoom;
    std::unique_ptr<CMsg> m_pendingResults; // 4018 before the dialog opened
    std::unique_ptr<CMsg> m_pendingAward;   // 2507 before the dialog opened
    std::vector<gameplay::SResultRow> m_teamRows[4];
    uint8_t m_resultSeat[kSeats] = {kNone, kNone, kNone, kNone, kNone, kNone};
    int m_nextState = -1;
};
