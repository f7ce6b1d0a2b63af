/*
 * Fills a dialog from the house tasks kept in the player manager and exchanges accept and submit
 * messages with the server. m_task is the board's own copy of the shown task: ShowTasks or
 * SelectKindTask fills it, ShowTask draws it, and SendTaskId sends its id. GuideMode is asked anew
 * at each step and chooses between the guide messages and the ordinary ones. Answers come in
 * through OnNetMsg, which reads the result and hands it to the handler for that message; the guide
 * handlers also write the new state into the task map.
 */
#include "dialog/cohabit/CohabitTaskDlg.h"

#include <cstdio>
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/Delegate.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "data/BodyReader.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/DlgControls.h"
#include "dialog/lobby/LobbyDlgSupport.h"
#include "dialog/popups/PopupSupport.h"
#include "net/Msg.h"
#include "system/files/Package.h"
#include "system/render/UIPicMgr.h"

using namespace Ctl2D;

namespace {

// The index is the kind less one, and kind plus 4 is the hundreds digit of its task ids, so the
// order here must not change alone.
const char* const kTypeNames[CCohabitTaskDlg::kKindCount] = {"Type_1", "Type_0", "Type_3"};
constexpr float kStarIconScale = 0.8f;

CPlayerInfoMgr* Players()
{
    return CPlayerInfoMgr::Get();
}

bool GuideMode()
{
    const CPlayerInfoMgr* players = Players();
    return players && players->m_houseTasksBlocked != 0;
}

} // namespace

CCohabitTaskDlg::CCohabitTaskDlg() : CLobbyRoomDlgBase(EEffects::Turning)
{
}

CCohabitTaskDlg::~CCohabitTaskDlg()
{
    if (m_ownPics)
        if (CUIPicMgr* pics = CUIPicMgr::Get())
            pics->UnloadPics(kPicFolder);
}

void CCohabitTaskDlg::Create()
{
    SetCurrentPackage("Datas\\UI.bin");
    // The rooms and the shared house that open the board do not keep the folder of its pictures;
    // the board loads it and gives back only what it loaded.
    if (CUIPicMgr* pics = CUIPicMgr::Get()) {
        // The count tells whether the load added anything: if the folder was there already it
        // stays equal, m_ownPics becomes false and the destructor does not unload.
        const size_t before = pics->PicCount();
        pics->LoadPics(kPicFolder, 0);
        m_ownPics = pics->PicCount() > before;
    }
    LoadDialogLayout(kLayout);
    m_pMainWnd = FindDlgCtl(kMainWindowName);
    m_taskPage = FindDlgCtl("WinCohabitTask");
    m_listPage = FindDlgCtl("WinTaskList");
    m_info = FindDlgCtl("TaskInfo");
    m_expIcon = FindDlgCtl("IconExp");
    m_exp = FindDlgCtl("TaskExp");
    m_moneyIcon = FindDlgCtl("IconMoneyG");
    m_money = FindDlgCtl("TaskMoneyG");
    m_itemShow = FindDlgCtl("AvtItem");
    m_itemText = FindDlgCtl("TaskItem");
    m_starIcon = FindDlgCtl("IconWyxStar");
    m_heartIcon = FindDlgCtl("IconCupidStar");
    m_star = FindDlgCtl("TaskStar");
    for (CCtlBase* icon : {m_starIcon, m_heartIcon})
        if (icon) {
            icon->m_scaleX = kStarIconScale;
            icon->m_scaleY = kStarIconScale;
        }
    m_accept = BindClick("TaskAccept", MakeDelegate(this, &CCohabitTaskDlg::OnAccept));
    m_submit = BindClick("TaskSubmit", MakeDelegate(this, &CCohabitTaskDlg::OnSubmit));
    for (const char* close : {"TaskDlgClose", "TaskListClose"})
        BindClick(close, MakeDelegate(this, &CCohabitTaskDlg::OnCloseButton));
    BindClick("TaskListOk", MakeDelegate(this, &CCohabitTaskDlg::OnListOk));
    for (int i = 0; i < kKindCount; ++i)
        m_types[i] = BindClick(kTypeNames[i], MakeDelegate(this, &CCohabitTaskDlg::OnTypeButton));
    for (const char* nike : {"Nike_3", "Nike_1", "Nike_0"})
        ShowCtl(FindDlgCtl(nike), false);
    for (CCtlBase* hidden : {m_taskPage, m_listPage, m_expIcon, m_exp, m_moneyIcon, m_money, m_itemShow, m_itemText,
                             m_starIcon, m_heartIcon, m_star, m_accept, m_submit})
        ShowCtl(hidden, false);
    ResetCurrentPackage();
    // The third kind is preselected, so OK without a choice looks for the 7xx tasks.
    m_kind = kKindCount;
    for (int i = 0; i < kKindCount; ++i)
        lobbydlg::SetChecked(m_types[i], i == m_kind - 1);
    ShowTasks();
}

void CCohabitTaskDlg::OnNetMsg(CMsg* msg)
{
    if (!msg)
        return;
    const uint16_t id = msg->GetID();
    if (id != kMsgAcceptGuideAck && id != kMsgSubmitGuideAck && id != kMsgAcceptTaskAck && id != kMsgSubmitTaskAck)
        return;
    msg->Clear();
    CBodyReader r(*msg);
    // The four answers begin with an int32 result. A body too short for it is logged and dropped
    // before any handler runs, so the board neither closes nor changes a task.
    const int32_t result = r.Get<int32_t>();
    if (!r.Ok()) {
        lobbydlg::LogWarning("CCohabitTaskDlg::OnNetMsg",
                             "answer " + std::to_string(id) + " ends before its result; ignored");
        return;
    }
    switch (id) {
    case kMsgAcceptGuideAck: OnAcceptGuideAck(result); break;
    case kMsgSubmitGuideAck: OnSubmitGuideAck(result); break;
    case kMsgAcceptTaskAck: OnAcceptTaskAck(result); break;
    default: OnSubmitTaskAck(result); break;
    }
}

void CCohabitTaskDlg::ShowTasks()
{
    CPlayerInfoMgr* players = Players();
    if (GuideMode()) {
        ShowCtl(m_taskPage, true);
        // The task is copied, not pointed to, so m_task stays valid when the map is cleared or
        // refilled.
        if (players && !players->m_houseTasks.empty() && players->m_houseTasks.begin()->second)
            *m_task = *players->m_houseTasks.begin()->second;
        ShowTask();
        return;
    }
    ShowCtl(m_listPage, true);
    if (!players)
        return;
    for (const auto& [id, task] : players->m_houseTasks) {
        // Integer division leaves the hundreds: id 612 gives 6 and shows the type button at index
        // 1. Ids outside 500 to 799 show no button.
        const int kind = id / 100;
        if (kind >= 5 && kind <= 7)
            ShowCtl(m_types[kind - 5], true);
    }
}

// A sender that is none of the buttons leaves m_kind as it was, and that kind's button is checked
// again. m_kind stays within 1 to 3, which the index m_kind - 1 relies on.
void CCohabitTaskDlg::OnTypeButton(int, ICtlInput* sender, int)
{
    for (int i = 0; i < kKindCount; ++i) {
        lobbydlg::SetChecked(m_types[i], false);
        if (m_types[i] && static_cast<ICtlInput*>(m_types[i]) == sender)
            m_kind = i + 1;
    }
    lobbydlg::SetChecked(m_types[m_kind - 1], true);
}

// Takes the first task whose hundreds match, such as 6xx for kind 2. Without a match m_task keeps
// what it held, so ShowTask then draws the previously chosen task.
void CCohabitTaskDlg::SelectKindTask()
{
    const CPlayerInfoMgr* players = Players();
    if (!players)
        return;
    const int wanted = m_kind + 4; // kinds 1, 2, 3 list ids 5xx, 6xx, 7xx
    for (const auto& [id, task] : players->m_houseTasks)
        if (task && id / 100 == wanted) {
            *m_task = *task;
            return;
        }
}

void CCohabitTaskDlg::OnListOk(int, ICtlInput*, int)
{
    SelectKindTask();
    ShowTask();
}

// Redraws the page from m_task. Buttons and rewards are hidden first because the page is reused,
// and a reward of the former task would otherwise stay. A done task offers submit, an offered one
// accept, and any other state gets no button.
void CCohabitTaskDlg::ShowTask()
{
    for (CCtlBase* button : {m_accept, m_submit}) {
        ShowCtl(button, false);
        EnableCtl(button, false);
    }
    for (CCtlBase* reward : {m_expIcon, m_moneyIcon, m_itemShow, m_starIcon, m_heartIcon, m_exp, m_money, m_itemText,
                             m_star})
        ShowCtl(reward, false);
    ShowCtl(m_taskPage, true);
    ShowCtl(m_listPage, false);
    // A kind without a task before any task was chosen shows an empty page without buttons.
    popups::SetText(m_info, m_task->text);
    if (m_task->id != 0 && m_task->state == CCohabitTask::kDone) {
        ShowCtl(m_submit, true);
        EnableCtl(m_submit, true);
    } else if (m_task->id != 0 && m_task->state == CCohabitTask::kOffered) {
        ShowCtl(m_accept, true);
        EnableCtl(m_accept, true);
    }
    // -1 means that there is no such reward; 0 still counts as one and is shown as a number.
    if (m_task->experience != -1) {
        ShowCtl(m_expIcon, true);
        popups::SetText(m_exp, std::to_string(m_task->experience) + " 经验值");
        ShowCtl(m_exp, true);
    }
    if (m_task->money != -1) {
        ShowCtl(m_moneyIcon, true);
        popups::SetText(m_money, std::to_string(m_task->money) + " G");
        ShowCtl(m_money, true);
    }
    if (m_task->item != -1) {
        if (auto* show = dynamic_cast<CCtlAvtShow*>(m_itemShow))
            show->ShowItem(m_task->item, 1);
        ShowCtl(m_itemShow, true);
    }
    // 0 shows the star and 1 the heart; with any other value both stay hidden.
    if (m_task->star == 0 || m_task->star == 1) {
        ShowCtl(m_task->star == 0 ? m_starIcon : m_heartIcon, true);
        popups::SetText(m_star, m_task->star == 0 ? "Quorin之星 x 1" : "丘比之心 x 1");
        ShowCtl(m_star, true);
    }
}

void CCohabitTaskDlg::SendTaskId(uint16_t id) const
{
    CMsg msg(id);
    msg.Write<int32_t>(m_task->id);
    lobbydlg::Send(msg);
}

void CCohabitTaskDlg::OnAccept(int, ICtlInput*, int)
{
    SendTaskId(GuideMode() ? kMsgAcceptGuide : kMsgAcceptTask);
}

void CCohabitTaskDlg::OnSubmit(int, ICtlInput*, int)
{
    SendTaskId(GuideMode() ? kMsgSubmitGuide : kMsgSubmitTask);
}

void CCohabitTaskDlg::OnCloseButton(int, ICtlInput*, int)
{
    Close();
}

void CCohabitTaskDlg::Notice(const char* text, bool listen)
{
    if (!listen) {
        lobbydlg::Notice(1, text);
        return;
    }
    // The handler holds a raw pointer to the board, so m_alive, which the board creates for
    // itself, goes along as the sign of its life.
    lobbydlg::Notice(1, text, m_alive, [this](int answer) { OnGuideDoneNotice(answer); });
}

// Changes the map's entry and not m_task, so that a board opened later finds the new state there.
// Does nothing if the map no longer holds the task.
void CCohabitTaskDlg::SetMapState(uint8_t state) const
{
    CPlayerInfoMgr* players = Players();
    if (!players)
        return;
    auto found = players->m_houseTasks.find(m_task->id);
    if (found != players->m_houseTasks.end() && found->second)
        found->second->state = state;
}

// On success the states are requested from the server rather than set here, unlike for the guide
// answers. A result other than 0 or 1 closes the board without a notice.
void CCohabitTaskDlg::OnAcceptTaskAck(int32_t result)
{
    if (result == 0) {
        Notice("任务接受成功");
        lobbydlg::Send(CMsg(kMsgTaskStates));
    } else if (result == 1) {
        Notice("任务接受失败");
    }
    Close();
}

void CCohabitTaskDlg::OnSubmitTaskAck(int32_t result)
{
    if (result == 0) {
        Notice("任务提交成功");
        lobbydlg::Send(CMsg(kMsgTaskStates));
        lobbydlg::Send(CMsg(kMsgRefresh));
    } else if (result == 1) {
        Notice("任务提交失败");
    }
    Close();
}

void CCohabitTaskDlg::OnAcceptGuideAck(int32_t result)
{
    switch (result) {
    case 0:
        Notice("引导接受成功");
        SetMapState(CCohabitTask::kAccepted);
        break;
    case -1: Notice("引导任务编号不对"); break;
    case -2: Notice("任务未完成，不能接受新任务"); break;
    default: break;
    }
    Close();
}

void CCohabitTaskDlg::OnSubmitGuideAck(int32_t result)
{
    if (result == 1) {
        Notice("引导任务提交失败");
        Close();
        return;
    }
    // Only 0 and 1 are acted on; with another result the board stays open and unchanged.
    if (result != 0)
        return;
    SetMapState(CCohabitTask::kHandedIn);
    // After the last guide task the flag is cleared, so GuideMode turns false, and the ordinary
    // task list is requested.
    if (m_task->id == kLastCohabitGuideTask) {
        CPlayerInfoMgr* players = Players();
        Notice("引导任务全部完成");
        if (players)
            players->m_houseTasksBlocked = 0;
        lobbydlg::Send(CMsg(kMsgTaskList));
        lobbydlg::Send(CMsg(kMsgHouseStatus));
        lobbydlg::Send(CMsg(kMsgRefresh));
        Close();
        return;
    }
    // The board is not closed here: the notice's answer comes back to OnGuideDoneNotice, which
    // needs m_task to work out the next id. The page is hidden meanwhile.
    Notice("引导任务提交成功", true);
    lobbydlg::Send(CMsg(kMsgRefresh));
    ShowCtl(m_taskPage, false);
}

void CCohabitTaskDlg::OnGuideDoneNotice(int answer)
{
    if (answer != 0 || !GuideMode() || m_task->id == kLastCohabitGuideTask)
        return;
    std::optional<CCohabitTask> next = FindCohabitTask(m_task->id + 1);
    CPlayerInfoMgr* players = Players();
    // The next guide task has the following id and must be of kind 0; otherwise the map is left as
    // it was.
    if (!players || !next || next->kind != 0) {
        lobbydlg::LogWarning("CCohabitTaskDlg::OnGuideDoneNotice",
                             "no guide task follows task " + std::to_string(m_task->id));
        return;
    }
    players->m_houseTasks.clear();
    // The map now has this one entry, which ShowTasks picks up as the first task and copies into
    // m_task.
    players->m_houseTasks[next->id] = std::make_unique<CCohabitTask>(*next);
    ShowTasks();
    ShowTask();
}
