/*
 * Helpers for the daily task dialogs: reading the player's reward data with fallbacks for when it
 * is absent, sending small requests, decoding the submit answer and adjusting controls. A submit
 * answer goes through ReadSubmitSuccess first, and ShowSubmitDone follows only if that returned
 * true.
 */
#include "dialog/events/DailyTaskShared.h"

#include <cstdio>

#include "2DControl/CtlBase.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/DlgControls.h"
#include "dialog/popups/PopupSupport.h"
#include "net/Msg.h"
#include "system/base/LogMgr.h"

namespace dailytask {

namespace {
const CPlayerInfo* Own()
{
    const CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    return players ? players->GetOwnInfo() : nullptr;
}
} // namespace

// Without a manager the result is 255, which is neither 0 (star) nor 1 (heart), so callers can
// tell that no kind is known.
uint8_t DayRewardKind()
{
    const CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    return players ? players->m_dailyTaskByte : 255;
}

// Anything but 1 is named as the star, 255 included.
const char* RewardName(uint8_t kind) { return kind == 1 ? kHeartName : kStarName; }

int OwnStars() { return Own() ? Own()->m_starCount : 0; }
int OwnHearts() { return Own() ? Own()->m_heartCount : 0; }
uint8_t OwnSex() { return Own() ? Own()->m_gender : 1; }

// Returns true only for result 0. Results 1 and 2 show their own notice, and other values fail
// silently. The kind is meaningful only when this returns true.
bool ReadSubmitSuccess(CMsg& msg, const char* reader, uint8_t& kind)
{
    int32_t result = 0;
    msg.Read(result).Read(kind);
    if (msg.HasError()) {
        Log(__LINE__, reader, "12107 ends before its result and reward kind");
        return false;
    }
    if (result == 1)
        popups::Notice(kNoticeOk, "任务未完成");
    else if (result == 2)
        popups::Notice(kNoticeOk, "任务已经完成，不能重复接受．");
    return result == 0;
}

void ShowSubmitDone(Ctl2D::CCtlBase* notice, uint8_t kind)
{
    ShowCtl(notice, true);
    char text[160];
    std::snprintf(text, sizeof text, "任务完成,获得物品【%s】,请到兑换界面查看.", RewardName(kind));
    popups::SetText(FindDlgCtl("NoticeInfo"), text);
    // The task list and the player's own record are requested again, so that the client's copies
    // can catch up with the reward.
    popups::SendEmpty(kMsgTaskList);
    popups::SendEmpty(kMsgOwnRecord);
}

void SendTaskId(uint16_t id, int32_t taskId)
{
    CMsg msg(id);
    msg.Write(taskId);
    popups::Send(msg);
}

// The format must take exactly one int. Names longer than 47 characters are cut and would then
// look up a different control.
Ctl2D::CCtlBase* Numbered(const char* format, int n)
{
    char name[48];
    std::snprintf(name, sizeof name, format, n);
    return FindDlgCtl(name);
}

void Scale(Ctl2D::CCtlBase* control, float factor)
{
    if (!control)
        return;
    control->m_scaleX = factor;
    control->m_scaleY = factor;
}

void Log(int line, const char* function, const std::string& text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, ".\\dialog\\events\\DailyTaskDlg", line, function, text.c_str());
}

} // namespace dailytask
