#pragma once
// The shell game after a couple song: three objects stand in a row, the prize is shown under the
// middle one, the objects are swapped around (faster and more often for a stronger partner team),
// and the player has five seconds to click the one with the prize. The server confirms a right
// pick with the reward; then the team's captain is asked whether to play again. The song state
// runs the dialog every frame and, once it closes, goes to the state the dialog names.
#include <cstdint>

#include "dialog/DlgBase.h"

namespace Ctl2D {
class CCtlBase;
class CCtlStatic;
class CCtlNumLabel;
class ICtlInput;
} // namespace Ctl2D

class CPartnerGameDlg : public CDlgBase {
public:
    static constexpr const char* kLayout = "PartnerGameDLG\\PartnerGameDLG.xml";
    static constexpr const char* kFolder = "PartnerGameDLG\\";
    static constexpr uint16_t kMsgPicked = 4115;
    static constexpr uint16_t kMsgReward = 4116;
    static constexpr uint16_t kMsgAgain = 4117;
    static constexpr uint16_t kMsgClosed = 4118;
    static constexpr uint16_t kMsgReport = 4119;
    static constexpr uint16_t kMsgLoginLeave = 1010;
    static constexpr int kObjects = 3;
    static constexpr int kPrizeObject = 1;
    static constexpr uint32_t kShowPrizeMs = 3000;
    static constexpr uint32_t kSwapPauseMs = 200;
    static constexpr uint32_t kCountdownStepMs = 1000;
    static constexpr uint32_t kResultHoldMs = 6000;
    static constexpr uint32_t kAnswerWaitMs = 10000;
    enum EPhase { PHASE_WAIT = 0, PHASE_SWAP, PHASE_CHOOSE, PHASE_REVEAL, PHASE_RESULT, PHASE_ANSWER, PHASE_DONE };

    // `gameByte` goes out with the pick (4115).
    explicit CPartnerGameDlg(uint8_t gameByte);
    ~CPartnerGameDlg() override;

    void Create() override;
    void Update() override;
    void OnNetMsg(CMsg* msg) override;

    // The level 1..5 of the team points (r is a random 0 or 1).
    static int32_t LevelOfPoints(uint16_t points, int r);
    // The swaps a game of a level makes.
    static int32_t SwapsOfLevel(int32_t level) { return 5 * (level + 1); }

    void OnGameClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnContinueAnswer(int code);

    int32_t GetPhase() const { return m_phase; }
    int32_t GetLevel() const { return m_level; }
    int32_t GetExitState() const { return m_exitState; }
    int32_t GetSwapCount() const { return m_swapCount; }
    int32_t GetPicked() const { return m_picked; }
    bool IsWon() const { return m_won != 0; }
    int32_t GetPosition(int object) const { return object >= 0 && object < kObjects ? m_positions[object] : -1; }

private:
    uint32_t LocalNow() const;
    uint32_t GameNow() const;
    bool LocalElapsed(uint32_t interval);
    void StepSwap();
    void StartSwap();
    void Reveal();
    void ShowResult();
    void ShowReward();
    void AfterResult();
    void Finish(int32_t exitState);
    void SendAgain(int32_t again);
    bool IsCaptain() const;
    // The label at a position ("LabelGame", "LabelGameopen", "LabelGameopenNo").
    Ctl2D::CCtlStatic* PositionLabel(Ctl2D::CCtlStatic* const (&labels)[kObjects], int object) const;

    uint8_t m_gameByte = 0;
    int32_t m_level = 1;
    int32_t m_exitState = 6;
    int32_t m_phase = PHASE_WAIT;
    uint32_t m_stamp = 0;
    int32_t m_positions[kObjects] = {0, 1, 2};
    int32_t m_swapRight = 0; // the object moving right
    int32_t m_swapLeft = 0;  // the object moving left
    float m_leftTarget = 0, m_rightTarget = 0, m_rowY = 0, m_speed = 0, m_step = 3.0f;
    int32_t m_swapCount = 0;
    int32_t m_newSwap = 1;
    uint8_t m_paused = 0;
    uint32_t m_pauseStamp = 0;
    int32_t m_countdown = 5;
    int32_t m_picked = -1;
    int32_t m_won = 0;
    int32_t m_rewardKind = 0;
    int32_t m_rewardAmount = 0;
    int32_t m_resultShown = 0;
    uint8_t m_answered = 0;
    uint8_t m_firstReport = 1;

    Ctl2D::CCtlBase* m_pClose = nullptr;
    Ctl2D::CCtlBase* m_pOpen = nullptr;
    Ctl2D::CCtlBase* m_pObject[kObjects] = {};
    Ctl2D::CCtlStatic* m_pMark[kObjects] = {};
    Ctl2D::CCtlStatic* m_pOpened[kObjects] = {};
    Ctl2D::CCtlStatic* m_pOpenedEmpty[kObjects] = {};
    Ctl2D::CCtlNumLabel* m_pTime = nullptr;
    Ctl2D::CCtlBase* m_pMouse = nullptr;
    Ctl2D::CCtlBase* m_pSorry = nullptr;
    Ctl2D::CCtlBase* m_pGiveUp = nullptr;
};
