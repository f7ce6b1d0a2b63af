#pragma once
// The stage match's results pop-up after each stage: the stage's award and whether the stage was
// passed, the choice to go on to the next stage or to give up (4056) within a countdown, the
// final table of up to five ranked players with their stage marks, the local player's
// experience and win or lose, the play-time warning and the upgrade-task hint. The stage state
// makes it for every stage end, runs it every frame, fills its rows from the stage results and
// reads the choice, the quit and the save-record flags once it has closed.
#include <cstdint>
#include <vector>

#include "dialog/DlgBase.h"
#include "dialog/results/PlayTimeReminder.h"
#include "system/render/TextureMgr.h"

class CMsg;
class CPlayerInfo;
class IStatisticOwner;
struct SStatisticRoom;

namespace Ctl2D {
class CCtlBase;
class ICtlInput;
} // namespace Ctl2D

class CStatisticStageDlg : public CDlgBase {
public:
    static constexpr uint16_t kMsgReport = 4016;
    static constexpr uint16_t kMsgStageDecision = 4056;
    static constexpr uint16_t kMsgLeaveMatch = 1009;
    static constexpr int kRows = 5;
    static constexpr int kStages = 5;
    static constexpr uint32_t kRevealMs = 300;
    static constexpr uint32_t kExpMs = 1500;
    static constexpr uint32_t kAwardMs = 5000;
    static constexpr uint32_t kDecisionMs = 10000;
    static constexpr uint32_t kAutoCloseMs = 30000;
    static constexpr uint32_t kFadeMs = 1000;
    static constexpr int32_t kMaxShownExp = 99999;
    static constexpr int kAnswerYes = 3; // the quit-or-watch question's "quit"

    // The owner (the stage state) must outlive the dialog. `matchOver`: the stage match is over
    // and the dialog shows the final table.
    CStatisticStageDlg(IStatisticOwner* owner, uint8_t gameMode, uint8_t matchOver);
    ~CStatisticStageDlg() override;

    // Before the first run: the stage (0-4; the number shown is index + 1) and the round note
    // engine's result value.
    void SetStageIndex(uint8_t index, int32_t resultValue = 0);
    void Create() override;
    void ShowContents() override;
    void Update() override;
    // The number of rank effects the reveal plays (0-5).
    void SetRevealCount(int64_t count);
    void SetRevealState(int state) { m_revealState = state; }
    void StartStageTimer(uint8_t passed);
    // One ranked row (0-4) of a player's result record with the stages it passed (0-5).
    void FillRow(CPlayerInfo& record, int row, int passed, int32_t value);
    void OnMatchAward(CMsg* msg);
    // The final ranking: the table and `ok`, the award and the stage choice hidden, no row yet.
    void ShowFinalTable();
    void StartRowTimer();

    // Buttons.
    void OnStageOk(int code, Ctl2D::ICtlInput* sender, int value);
    void OnStageContinue(int code, Ctl2D::ICtlInput* sender, int value);
    void OnStageOver(int code, Ctl2D::ICtlInput* sender, int value);
    void OnOk(int code, Ctl2D::ICtlInput* sender, int value);
    void OnSaveRecord(int code, Ctl2D::ICtlInput* sender, int value);
    void OnQuitAnswer(int answer);

    // What the stage state and tests read.
    bool Closed() const { return m_closed != 0; }
    uint8_t ContinueChoice() const { return m_choice; }
    bool Decided() const { return m_decided != 0; }
    bool QuitChosen() const { return m_quitChosen != 0; }
    bool SaveRecordRequested() const { return m_saveRecord != 0; }
    uint8_t StageIndex() const { return m_stageIndex; }
    bool MatchOver() const { return m_matchOver != 0; }
    bool StagePassed() const { return m_passed != 0; }
    int RevealState() const { return m_revealState; }
    int RevealedRows() const { return m_revealIndex; }
    int RevealCount() const { return m_revealCount; }
    bool Won() const { return m_won; }
    int32_t GainedExp() const { return m_gainedExp; }
    const CPlayTimeReminder& Reminder() const { return m_reminder; }
    bool AllRowsFirst() const { return m_allFirst; }
    bool AnyRowPlaced() const { return m_anyPlaced; }

private:
    SStatisticRoom& Room() const;
    int RoomKind() const;
    bool IsLocal(const CPlayerInfo& record) const;
    void StepReveal();
    void StepStageTimer();
    void StepAutoClose();
    void ShowAwardFrames();
    void Decide(uint8_t choice);
    void AskQuitOrWatch();
    void Leave(bool automatic);

    IStatisticOwner* m_owner = nullptr;
    uint8_t m_gameMode = 0;
    uint8_t m_matchOver = 0;
    uint8_t m_stageIndex = 0;
    int32_t m_resultValue = 0;
    uint8_t m_passed = 0;
    uint8_t m_saveRecord = 0;
    uint8_t m_choice = 0;
    uint8_t m_decided = 0;
    uint8_t m_quitChosen = 0;
    uint8_t m_closed = 0;
    bool m_stageTimerOn = false;
    bool m_awardView = false; // from StartStageTimer until the award is confirmed
    uint32_t m_stageTimer = 0;
    bool m_rowTimerOn = false;
    uint32_t m_rowTimer = 0;
    bool m_autoClosed = false;
    // The local player's row.
    bool m_won = false;
    int32_t m_gainedExp = 0;
    uint8_t m_levelUp = 0;
    uint8_t m_levelTask = 0;
    uint16_t m_level = 0;
    int32_t m_value = 0;
    bool m_allFirst = true;
    bool m_anyPlaced = false;
    // The reveal.
    int m_revealState = 0;
    uint32_t m_stepTimer = 0;
    int m_revealIndex = 0;
    int m_revealCount = 0;
    CPlayTimeReminder m_reminder;
    uint32_t m_awardTime = 0;
    bool m_itemShown = false;
    std::vector<STexRect> m_awardFrames; // two per stage
    std::vector<STexRect> m_passFrames;  // 0-5 passed, 6-11 not passed
};
