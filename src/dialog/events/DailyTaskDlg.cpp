/*
 * Takes one task from offer to reward. Create fills in the text and reward and shows the accept
 * button; Update swaps it for the submit button once the task's slot is marked received. The
 * buttons only send the task id, and the windows change when the answers arrive in OnNetMsg. The
 * dialog keeps no task state beyond the id and reads the slot anew through Slot().
 */
#include "dialog/events/DailyTaskDlg.h"

#include <cstdio>
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/Delegate.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/DlgControls.h"
#include "dialog/events/DailyTaskShared.h"
#include "dialog/popups/PopupSupport.h"
#include "net/Msg.h"
#include "system/files/Package.h"

using Ctl2D::MakeDelegate;

CDailyTaskDlg::CDailyTaskDlg(int32_t taskId) : m_taskId(taskId)
{
    if (taskId < kFirstTaskId || taskId > kLastTaskId)
        dailytask::Log(__LINE__, "CDailyTaskDlg::CDailyTaskDlg",
                       "task id " + std::to_string(taskId) + " is outside 1..499: the dialog shows no task");
    // Fade and scale; the move stays off: no move distance is known for these windows, and a
    // move that starts where it ends never reports its end, which would leave the window disabled.
    SetEffects(1, 1, 0);
}

CDailyTaskDlg::~CDailyTaskDlg()
{
    // The layer is released only if Create ran and no other screen has replaced this one, because
    // the layer would then belong to that screen.
    if (m_bCreated && !IsScreenReplaced())
        ReleaseDialogLayer();
}

const SDailyTask* CDailyTaskDlg::Slot() const
{
    const CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    if (!players || m_taskId < kFirstTaskId || m_taskId > kLastTaskId)
        return nullptr;
    // Integer division picks the slot by the hundreds of the id: 99 gives slot 0, 250 gives slot 2
    // and 499 gives slot 4. The range test above therefore also bounds the index.
    return &players->m_dailyTasks[m_taskId / 100];
}

void CDailyTaskDlg::Create()
{
    using D = CDailyTaskDlg;
    char text[64];
    // 1.
    SetCurrentPackage("Datas\\UI.bin");
    LoadDialogLayout(kLayout);
    ResetCurrentPackage();
    m_pMainWnd = FindDlgCtl(kMainWindowName);
    m_window = FindDlgCtl("WinDailyTask");
    m_notice = FindDlgCtl("WinNotice");
    ShowCtl(m_window, true);
    // 2.
    const SDailyTask* slot = Slot();
    // A slot whose task id is -1 holds no task, so the layout's own text stays.
    if (slot && slot->taskId != -1)
        popups::SetText(FindDlgCtl("TaskContent"), slot->text);
    // 3.
    std::snprintf(text, sizeof text, "%d 经验值", kRewardExperience);
    popups::SetText(FindDlgCtl("TaskWinExp"), text);
    std::snprintf(text, sizeof text, "%d G币", kRewardMoneyG);
    popups::SetText(FindDlgCtl("TaskWinMoneyG"), text);
    popups::SetText(FindDlgCtl("TaskWinItemNum"), "");
    // 4.
    for (const char* name : {"TaskWyxstar", "TaskCupidstar", "NoticeWyxstar", "NoticeCupidstar"}) {
        // Both reward icons are scaled and hidden in both windows first; step 6 then shows the
        // pair for the day's kind.
        dailytask::Scale(FindDlgCtl(name), dailytask::kRewardIconScale);
        ShowCtl(FindDlgCtl(name), false);
    }
    // 5.
    m_accept = BindClick("AcceptTask", MakeDelegate(this, &D::OnAccept));
    m_submit = BindClick("SubmitTask", MakeDelegate(this, &D::OnSubmit));
    ShowCtl(m_accept, true);
    ShowCtl(m_submit, false);
    EnableCtl(m_submit, false);
    for (const char* name : {"CloseDailyTaskDlg", "NoticeOK"})
        BindClick(name, MakeDelegate(static_cast<CDlgBase*>(this), &CDlgBase::OnBtnClose));
    ShowCtl(m_notice, false);
    popups::SetText(FindDlgCtl("NoticeInfo"), "");
    // 6.
    const uint8_t kind = dailytask::DayRewardKind();
    // Any other kind, including the 255 reported without a player manager, leaves the icons hidden
    // and the item line empty.
    if (kind == 0 || kind == 1) {
        ShowCtl(FindDlgCtl(kind == 0 ? "TaskWyxstar" : "TaskCupidstar"), true);
        ShowCtl(FindDlgCtl(kind == 0 ? "NoticeWyxstar" : "NoticeCupidstar"), true);
        popups::SetText(FindDlgCtl("TaskWinItemNum"), kind == 0 ? "Quorin之星 X 1" : "丘比之心 X 1");
    }
}

void CDailyTaskDlg::Update()
{
    // Another screen that took the dialog layer took the buttons with it.
    const SDailyTask* slot = Slot();
    // Until the slot is marked received, the buttons stay as Create set them, with accept visible
    // and submit hidden.
    if (!slot || !slot->received || ScreenGone())
        return;
    ShowCtl(m_accept, false);
    ShowCtl(m_submit, true);
    // Evaluated on each update, so the button becomes usable when the slot's state turns 1 while
    // the dialog is open.
    EnableCtl(m_submit, slot->state == 1);
}

void CDailyTaskDlg::OnAccept(int, Ctl2D::ICtlInput*, int) { dailytask::SendTaskId(kMsgAccept, m_taskId); }

void CDailyTaskDlg::OnSubmit(int, Ctl2D::ICtlInput*, int) { dailytask::SendTaskId(kMsgSubmit, m_taskId); }

void CDailyTaskDlg::OnNetMsg(CMsg* msg)
{
    if (!msg || ScreenGone())
        return;
    msg->Clear();
    if (msg->GetID() == kMsgAcceptAck)
        OnAcceptAck(*msg);
    else if (msg->GetID() == kMsgSubmitAck)
        OnSubmitAck(*msg);
}

void CDailyTaskDlg::OnAcceptAck(CMsg& msg)
{
    int32_t result = 0;
    msg.Read(result);
    if (msg.HasError()) {
        dailytask::Log(__LINE__, "CDailyTaskDlg::OnNetMsg", "12105 without a result");
        return;
    }
    if (result != 0 && result != 1)
        return;
    // Only result 0 asks for the task list again and closes the dialog; result 1 shows the same
    // notice and leaves it open. Other results are ignored.
    if (result == 0)
        popups::SendEmpty(dailytask::kMsgTaskList);
    popups::Notice(dailytask::kNoticeOk, "任务已接受");
    if (result == 0)
        Close();
}

void CDailyTaskDlg::OnSubmitAck(CMsg& msg)
{
    uint8_t kind = 0;
    // On failure the task window stays up. On success the notice window takes its place, and its
    // OK button closes the dialog.
    if (!dailytask::ReadSubmitSuccess(msg, "CDailyTaskDlg::OnNetMsg", kind))
        return;
    ShowCtl(m_window, false);
    dailytask::ShowSubmitDone(m_notice, kind);
}
