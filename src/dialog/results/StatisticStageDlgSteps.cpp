// The stage results pop-up's frame: the play-time warning, the rank reveal with the experience
// and win or lose, the stage timer (the award for 5 s, then the choice's 10 s countdown) and the
// automatic close 30 s after the first row.
#include <cstdio>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/effects/EftAnimation.h"
#include "data/room/RoomSession.h"
#include "dialog/DlgControls.h"
#include "dialog/results/StatisticClock.h"
#include "dialog/results/StatisticCtl.h"
#include "dialog/results/StatisticStageDlg.h"

using namespace Ctl2D;

namespace statisticstagedlgstepscpp {

// A static control's background animation has played out (or it has none).
bool AnimationEnded(CCtlBase* control)
{
    // A missing control or one of another type also counts as ended, so nothing waits for an
    // animation that does not exist.
    auto* pic = dynamic_cast<CCtlStatic*>(control);
    CEftAnimation* animation = pic ? pic->GetAnimation() : nullptr;
    return !animation || animation->IsFinished();
}

void SetFrame(CCtlBase* control, const std::vector<STexRect>& frames, size_t index)
{
    auto* pic = dynamic_cast<CCtlStatic*>(control);
    if (pic && index < frames.size())
        pic->SetFrameList({frames[index]});
}

} // namespace statisticstagedlgstepscpp

// The stage timer runs only once it has been started; until then its stored time is 0 and would
// read as long expired.
void CStatisticStageDlg::Update()
{
    m_reminder.Step();
    StepReveal();
    if (m_stageTimerOn)
        StepStageTimer();
    StepAutoClose();
}

// Moves the reveal at most one state per frame, each behind its own wait. State 1 plays the rank
// effects, 2 and 3 the experience, 4 and 5 win or lose, 6 the task hint. State 0 waits for
// `SetRevealState`, and 7 is the end.
void CStatisticStageDlg::StepReveal()
{
    switch (m_revealState) {
    case 1:
        if (!StatisElapsed(&m_stepTimer, kRevealMs, true))
            return;
        // With a count of 3, three waits of 300 ms play ranks 1 to 3, and the third also moves on
        // to state 2. A count of 0 moves on after the first wait without an effect.
        if (m_revealIndex < m_revealCount) {
            StartEffect(StatisEffectF("tranwinRank%d", m_revealIndex + 1));
            if (m_revealIndex < kRows)
                StatisSound(120);
            ++m_revealIndex;
        }
        if (m_revealIndex >= m_revealCount)
            m_revealState = 2;
        return;
    case 2: {
        CCtlBase* exp = FindDlgCtl("exp");
        if (!StatisElapsed(&m_stepTimer, kExpMs, true))
            return;
        ShowCtl(exp, true);
        // Only a gain is rolled, up to 99999; zero or a loss skips the pause of state 3.
        if (m_gainedExp > 0) {
            StatisRoll(exp, m_gainedExp > kMaxShownExp ? kMaxShownExp : m_gainedExp);
            StatisSound(21);
            m_revealState = 3;
        } else {
            m_revealState = 4;
        }
        return;
    }
    case 3:
        if (StatisElapsed(&m_stepTimer, 500, true))
            m_revealState = 4;
        return;
    case 4: {
        if (!StatisElapsed(&m_stepTimer, 500, true))
            return;
        const char* picture = m_won ? "YouWin" : "YouLose";
        CEftBase* effect = StatisEffect(m_won ? "scalewin" : "scalelose");
        // The picture is shown only together with its effect, but the sound and the next state
        // follow either way, so a layout without the effect cannot stall the reveal.
        if (effect) {
            ShowCtl(FindDlgCtl(picture), true);
            StartEffect(effect);
        }
        StatisSound(22);
        m_revealState = 5;
        return;
    }
    case 5:
        if (StatisElapsed(&m_stepTimer, 300, true))
            m_revealState = 6;
        return;
    case 6:
        if (!StatisElapsed(&m_stepTimer, 500, true))
            return;
        // The hint is for players who have a level task and did not just level up, in rooms of a
        // kind below 5.
        if (!m_levelUp && m_levelTask && RoomKind() < 5) {
            FillLevelTask(m_level);
            ShowCtl(FindDlgCtl("MissionDlg"), true);
        }
        m_revealState = 7;
        return;
    default:
        return;
    }
}

void CStatisticStageDlg::ShowAwardFrames()
{
    using namespace statisticstagedlgstepscpp;
    // Two frames a stage: the first picture shows the stage's first, the second its second.
    if (m_stageIndex >= kStages)
        return;
    // Stage index 2 uses frames 4 and 5. When the list is too short, `SetFrame` leaves the picture
    // unchanged.
    SetFrame(FindDlgCtl("StageItemPic"), m_awardFrames, size_t(m_stageIndex) * 2);
    SetFrame(FindDlgCtl("StageItemPic1"), m_awardFrames, size_t(m_stageIndex) * 2 + 1);
}

// Works in two phases on the same timer: the award text until `OnStageOk` ends the award view and
// restarts the timer, then the countdown of the choice.
void CStatisticStageDlg::StepStageTimer()
{
    using namespace statisticstagedlgstepscpp;
    // Unsigned subtraction stays right when the millisecond clock wraps: a start of 0xFFFFFF00 and
    // a present time of 0x100 give 512.
    const uint32_t elapsed = StatisNow() - m_stageTimer;
    if (m_awardView && !m_decided) {
        if (elapsed >= kAwardMs) {
            OnStageOk(0, nullptr, 0);
            return;
        }
        char text[160];
        if (m_passed) {
            std::snprintf(text, sizeof text, "恭喜您闯过第%d关,天线宝宝将颁发给您以下奖品:", m_stageIndex + 1);
            StatisText(FindDlgCtl("StageItem"), text);
            ShowAwardFrames();
        } else {
            StatisText(FindDlgCtl("StageItem"),
                       "很遗憾,您没能通过天线宝宝的考验,您无法获得任何奖品,已获得的奖品也将被没收");
        }
        return;
    }
    CCtlBase* win = FindDlgCtl("stage_win");
    // The countdown text waits for the opening animation, but the time it takes already counts
    // towards the ten seconds.
    if (!IsShown(win) || !AnimationEnded(win))
        return;
    if (!m_passed) {
        OnStageOk(0, nullptr, 0);
        return;
    }
    // Letting the time run out before the fifth stage is the same as pressing `stage_over`: choice
    // 0 is sent and the quit question follows.
    if (elapsed >= kDecisionMs) {
        if (m_stageIndex >= 4)
            OnStageOk(0, nullptr, 0);
        else
            OnStageOver(0, nullptr, 0);
        return;
    }
    char text[32];
    // Whole seconds are cut off, so 0 to 999 ms shows 10 and 9000 to 9999 ms shows 1; 0 is never
    // shown.
    std::snprintf(text, sizeof text, "...%d ", 10 - static_cast<int>(elapsed / 1000));
    StatisText(FindDlgCtl("stage_time"), text);
    if (m_stageIndex >= 4) {
        ShowCtl(FindDlgCtl("stage_continute"), false);
        ShowCtl(FindDlgCtl("stage_over"), false);
    }
}

// The flag is set before leaving, so later frames do not send the leave message or start the fade
// again.
void CStatisticStageDlg::StepAutoClose()
{
    if (!m_rowTimerOn || m_autoClosed || StatisNow() - m_rowTimer < kAutoCloseMs)
        return;
    m_autoClosed = true;
    Leave(true);
}
