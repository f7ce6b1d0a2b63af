#pragma once
// Game state 12: the stage match, five rounds against a computer dancer in the room's first
// seat with a target score each. It plays as the match state (state 11) does, with its own
// rules: the stage score of the local player against the computer dancer's with two bars and a
// marker, the server's schedule of panel effects, winner and loser poses after each round, the
// stage results dialog after each round (go on or give up), the round change on the round
// result 4057, out of life and the game-over frames, and the way out to the web page state
// (1009, state 17). The class is split by job: the life, keys and frame
// (StateGameplayMatchStage.cpp), the round's rules (StageRound.cpp) and the messages
// (StageNetMsg.cpp).
#include <cstdint>
#include <memory>
#include <vector>

#include "state/matchplay/StateGameplayMatch.h"
#include "state/matchplay/stage/StageRules.h"

class CStatisticStageDlg;

class CStateGameplayMatch_Stage : public CStateGameplayMatch {
public:
    static constexpr uint16_t kMsgLeave = 3005;
    static constexpr uint16_t kMsgLeaveRoom = 1009;
    static constexpr uint16_t kMsgNoSchedule = 2512;
    static constexpr uint16_t kMsgRoundResult = 4057;
    static constexpr uint16_t kMsgStageResults = 4060;
    static constexpr uint16_t kMsgFinalRanking = 4063;
    static constexpr uint32_t kFadeMs = 1000;
    static constexpr int kStateStageRoom = 8;
    static constexpr uint32_t kGameOverFrameMs = 300;

    CStateGameplayMatch_Stage();
    ~CStateGameplayMatch_Stage() override;

    // IState slots and the match state's hooks.
    std::vector<const char*> PlayFolders() const override;
    void Load2DInterface() override;
    void MainStep() override { StepStage(); }
    void OnNetMsg(CMsg* msg) override; // StageNetMsg.cpp
    void StartRound() override;
    void StepSongOver() override;
    void OnJudgement(int* cls) override;
    // The stage and its dancers (StageDancers.cpp): the round stage build with the leave slots,
    // the dancers' idles, trails and places, the portraits, the computer dancer's full segments
    // and their seat records.
    void BuildStage() override;
    uint32_t DancerIdleCategory(const CPlayerInfo& p) const override;
    int32_t DancerTrailItem(const CPlayerInfo& p) const override;
    bool PlacesDancers() const override { return m_roomKind == 0; }
    bool StageBreakMoves() const override { return false; }
    void OnDancerBuilt(uint8_t seat, const CPlayerInfo& p) override;
    bool DancesEverySegment(uint32_t index) const override;
    void OnSegmentStepped() override;

    // Keys (StateGameplayMatchStage.cpp): Q with Ctrl when out or watching, F2; then the chat's
    // history keys.
    void OnStageKey(uint32_t key, uint32_t flags);
    void OnStageShortcut(uint32_t key, uintptr_t flags, uintptr_t);
    void StepStage();

    // The computer dancer: the dancer of seat 0 (255 none).
    uint8_t ComputerIndex() const { return m_seatToDancer[0]; }
    CDancer* ComputerDancer() const;
    // The leave walk of out dancers and the dancers' idle step (StageDancers.cpp).
    void StepLeaveWalk();
    void StepDancerIdles();

    // The round (StageRound.cpp).
    void StageJudge(int cls);
    void UpdateStageProgress();
    void DrawStageBars();
    void StepSchedule();
    void StepRoundEnd();
    void OpenRoundDialog(bool final);
    void StepRoundDialog();
    void OnRoundDialogClosed();
    void ChangeStageRound();
    void StepOutOfLife();
    void StepGameOver();
    void StepStageEnd();
    int32_t RoundTarget() const;

    // Messages (StageNetMsg.cpp).
    void OnStageSchedule(CMsg* msg);
    void OnRoundResult(CMsg* msg);
    void OnStageResults(CMsg* msg);
    void OnFinalRanking(CMsg* msg);
    void OnStageLeaveAck(CMsg* msg);
    void OnStageBuild(CMsg* msg);
    void OnStageProgress(CMsg* msg);
    void OnStageStart(CMsg* msg);

    // A record of 4060: the seat's results of the round.
    struct SStageResult {
        uint8_t seat = 0;
        int32_t values[5] = {};
        int32_t score = 0;
        uint8_t levelGain = 0;
        int32_t value6 = 0;
        uint8_t value7 = 0;
        uint8_t ownFlag = 0;
    };

    // Read by tests.
    int32_t StageScore() const { return m_stageScore; }
    int32_t ComputerScore() const { return m_computerScore; }
    int32_t JudgedNotes() const { return m_judgedNotes; }
    int32_t RoundNoteCount() const { return m_roundNoteCount; }
    int RoundEndStep() const { return m_roundEndStep; }
    bool AwaitingContinue() const { return m_awaitingContinue != 0; }
    bool RoundDialogOpened() const { return m_roundDialogOpened != 0; }
    bool RankingShown() const { return m_rankingShown != 0; }
    int StageOutState() const { return m_stageOutState; }
    int GameOverStep() const { return m_endState; }
    CStatisticStageDlg* StageDialog() const { return m_stageDlg.get(); }
    const std::vector<stage::SScheduleEntry>& StageSchedule() const { return m_stageSchedule; }
    const stage::SStageBars& Bars() const { return m_bars; }
    uint8_t DancerOut(int i) const { return i >= 0 && i < kSeats ? m_outState[i] : 0; }
    int32_t LeaveSlot(int i) const { return i >= 0 && i < kSeats ? m_leaveSlot[i] : -1; }
    const std::vector<int32_t>& LeaveSlots() const { return m_leaveSlots; }
    const std::vector<STexRect>& PortraitFrames() const { return m_portraitFrames; }
    const std::vector<STexRect>& AwardFrames() const { return m_awardFrames; }
    const SStageResult& StageResult(int seat) const { return m_stageResults[seat >= 0 && seat < kSeats ? seat : 0]; }

protected:
    bool LocalOut() const;
    void Leave();
    // The screen (StageScreen.cpp).
    void LoadStageFrames();
    void ArrangeStageScreen();
    void SetFrame(const char* control, int frame, const std::vector<STexRect>& frames) const;

    int32_t m_stageScore = 0;
    int32_t m_computerScore = 0;
    int32_t m_judgedNotes = 0;
    int32_t m_roundNoteCount = 0;
    int m_roundEndStep = 0;
    int32_t m_poseDoneCount = 0;
    bool m_poseDone[kSeats] = {};
    uint8_t m_awaitingContinue = 1;
    uint8_t m_roundDialogOpened = 0;
    uint8_t m_rankingShown = 0;
    int m_stageOutState = 0;
    uint32_t m_seatedAtStart = 0;
    uint8_t m_localOwnFlag = 0;
    bool m_leftStage = false;
    bool m_leaveArmed = false; // the player leaves (3005) or the final table has closed
    std::vector<stage::SScheduleEntry> m_stageSchedule;
    stage::SStageBars m_bars;
    std::unique_ptr<CStatisticStageDlg> m_stageDlg;
    // The stage screen's frame lists.
    std::vector<STexRect> m_normalMoveFrames, m_portraitFrames, m_awardFrames;
    // Leave walk: the stack of free slots (the first dancer out takes slot 0), and per dancer
    // its slot and the start of its walk.
    std::vector<int32_t> m_leaveSlots;
    int32_t m_leaveSlot[kSeats] = {-1, -1, -1, -1, -1, -1};
    uint32_t m_leaveStart[kSeats] = {};
    SStageResult m_stageResults[kSeats];
};
