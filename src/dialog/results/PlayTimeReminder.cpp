/*
 * Turns online minutes into quarter-hour steps and shows a timed notice when a new step is
 * reached. Start decides whether to warn and Remind opens the box and stamps the time; Step must
 * then run each frame to count down and close it. The last step lives in CStateMgr, so it carries
 * over from one reminder object to the next.
 */
#include "dialog/results/PlayTimeReminder.h"

#include "2DControl/CtlLabel.h"
#include "dialog/DlgControls.h"
#include "dialog/results/StatisticClock.h"
#include "dialog/results/StatisticTables.h"
#include "state/PlayTimeSteps.h"
#include "state/StateMgr.h"
#include "ui/QelUIMgr.h"

void CPlayTimeReminder::Start(int32_t minutes)
{
    // Whole quarters only: 44 minutes give step 2, and 300 minutes reach the top step of 20. Zero
    // or negative minutes give 0.
    const uint32_t q = minutes > 0 ? static_cast<uint32_t>(minutes) / 15u : 0u;
    uint32_t& last = CStateMgr::LastReminderStep();
    // At the top step every results screen warns again.
    if (q >= 20) {
        Remind(0);
        last = q;
        return;
    }
    if (q <= last)
        return;
    const int kind = PlayTimeReminderKind(q, last);
    // The stored step stays as it was here, so a later call compares against the same value.
    if (kind < 0)
        return;
    Remind(kind);
    last = q;
}

void CPlayTimeReminder::Remind(int index)
{
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->ShowNotice(0, 1, 0, 0);
    m_active = true;
    m_start = StatisNow();
    m_index = index;
}

void CPlayTimeReminder::Step()
{
    if (!m_active)
        return;
    const uint32_t now = StatisNow();
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (now - m_start > kShowMs) {
        if (ui)
            ui->CloseNotice();
        m_active = false;
        return;
    }
    // The wrapped unsigned difference comes right once kShowMs is added. After 15500 ms, 44500
    // remain, which shows 44 + 1 = 45 seconds.
    const int seconds = static_cast<int>((m_start - now + kShowMs) / 1000u + 1u);
    if (ui)
        ui->SetNoticeTextF("%s (%ds)", CStateMgr::GetReminderText(m_index), seconds);
}

void FillLevelTask(int level)
{
    using Ctl2D::CCtlLabel;
    if (auto* l = dynamic_cast<CCtlLabel*>(FindDlgCtl("Notice0")))
        l->SetText("注意：在任务没有完成之前进行的");
    if (auto* l = dynamic_cast<CCtlLabel*>(FindDlgCtl("Notice1")))
        l->SetText("游戏将不再获得经验值。");
    const char* first = nullptr;
    const char* second = nullptr;
    // A level without a task keeps the two notice lines set above and leaves the mission labels
    // unchanged.
    if (!statis::LevelTask(level, &first, &second))
        return;
    if (auto* l = dynamic_cast<CCtlLabel*>(FindDlgCtl("Mission0")); l && first)
        l->SetText(first);
    if (auto* l = dynamic_cast<CCtlLabel*>(FindDlgCtl("Mission1")); l && second)
        l->SetText(second);
}
