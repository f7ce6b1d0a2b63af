// The rainbow task dialog's answers (63303..63315): each success changes the player information
// manager's rainbow fields and redraws; each listed failure speaks its text; an unlisted result
// shows nothing and changes nothing.
#include <string>

#include "data/BodyReader.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/lobby/LobbyDlgSupport.h"
#include "dialog/lobby/RainbowDlg.h"
#include "net/Msg.h"
#include "state/StateNet.h"

namespace rainbow_answers {

// One row of a failure table. Each answer has its own table because the numbers are not shared: -1
// is a wrong colour for the accept answer but a database error for the reset answer.
struct SFailure {
    int32_t result;
    const char* text;
};

constexpr SFailure kAcceptFailures[] = {
    {-1, "任务颜色错误"}, {-2, "当前没刷到这个颜色的任务"}, {-3, "该任务已经接受"}, {-4, "数据库错误"}};
constexpr SFailure kSubmitFailures[] = {
    {-1, "任务颜色错误"}, {-2, "当前没刷到这个颜色的任务"}, {-3, "任务未完成"},     {-4, "M币不足"},
    {-5, "数据库错误"},   {-6, "当前未接受到这个颜色的任务"}, {-7, "当前做的不是该小任务"}, {-8, "该任务已提交"},
    {-9, "小任务编号不对"}};
constexpr SFailure kResetFailures[] = {{-1, "数据库错误"}, {-2, "M币不足"}, {-3, "今天任务已完成"}, {-4, "当前没有接任务"}};
constexpr SFailure kTransformFailures[] = {
    {-1, "刷新失败"},   {-2, "M币不足"},       {-3, "当前任务已接"}, {-4, "冷却时间未到"},
    {-5, "数据库错误"}, {-6, "已经是最高任务"}, {-7, "GB不够"},       {-8, "刷新方式不对"}};
constexpr SFailure kSkipFailures[] = {{-1, "数据库错误"}, {-2, "M币不足"}, {-3, "冷却时间已过"}};
constexpr SFailure kSaveFailures[] = {
    {-1, "数据库错误"}, {-2, "M币不足"}, {-3, "当前任务已接"}, {-4, "颜色不对，紫色不需要保留"}};

constexpr int kNoticeOk = 1;

// Both successes and listed failures end here, shown as a notice of kind kNoticeOk.
void Say(const std::string& text) { lobbydlg::Notice(kNoticeOk, text); }

// Speaks a listed failure's text; an unlisted result says nothing.
template <size_t N>
void SayFailure(const SFailure (&failures)[N], int32_t result)
{
    // The array comes by reference with its size deduced, so a table can gain rows without a count
    // to update. The rows hold negative codes only, so a positive result finds no row and falls
    // out of the loop in silence.
    for (const SFailure& failure : failures)
        if (failure.result == result) {
            Say(failure.text);
            return;
        }
}

// Can be null. Each handler tests it together with the read of the result, before it touches a
// rainbow field.
CPlayerInfoMgr* Players() { return CPlayerInfoMgr::Get(); }

} // namespace rainbow_answers
using namespace rainbow_answers;

void CRainbowDlg::OnNetMsg(CMsg* msg)
{
    if (!msg)
        return;
    // One handler per answer; an id outside the list is ignored, so other messages may pass
    // through here.
    switch (msg->GetID()) {
    case kMsgAcceptAnswer: OnAcceptResult(msg); break;
    case kMsgSubmitAnswer: OnSubmitResult(msg); break;
    case kMsgResetAnswer: OnResetResult(msg); break;
    case kMsgTransformAnswer: OnTransformResult(msg); break;
    case kMsgSkipWaitAnswer: OnClearCooldownResult(msg); break;
    case kMsgSaveAnswer: OnSaveProgressResult(msg); break;
    case kMsgWaitTime: OnCooldown(msg); break;
    default: break;
    }
}

// Serves the answers of which only the result is used. The reader is local and its position is
// lost on return, so a handler that needs bytes after the result has to keep a reader of its own.
// False also covers a missing player manager, under the same log text.
bool CRainbowDlg::ReadResult(CMsg* msg, const char* function, int32_t& result)
{
    CBodyReader reader(*msg);
    result = reader.Get<int32_t>();
    if (!reader.Ok() || !Players()) {
        lobbydlg::LogWarning(function, "answer " + std::to_string(msg->GetID()) + " holds no result");
        return false;
    }
    return true;
}

void CRainbowDlg::OnAcceptResult(CMsg* msg)
{
    // An own reader instead of ReadResult, because on success the colour byte follows the four
    // bytes of the result.
    CBodyReader reader(*msg);
    const int32_t result = reader.Get<int32_t>();
    if (!reader.Ok() || !Players())
        return lobbydlg::LogWarning("CRainbowDlg::OnAcceptResult", "the accept answer (63303) holds no result");
    if (result != 0)
        return SayFailure(kAcceptFailures, result);
    const uint8_t colour = reader.Get<uint8_t>();
    if (!reader.Ok())
        return lobbydlg::LogWarning("CRainbowDlg::OnAcceptResult", "the accept answer (63303) ends before its colour");
    // Reached only when both reads succeeded, so a short answer leaves the old task in place. The
    // ring restarts at 0, and the stores come before RefreshAll because it draws from these
    // fields.
    Players()->m_rainbowLevel = colour;
    Players()->m_rainbow.accepted = 1;
    Players()->m_rainbow.ring = 0;
    RefreshAll();
    Say("接受任务成功");
}

void CRainbowDlg::OnSubmitResult(CMsg* msg)
{
    CBodyReader reader(*msg);
    const int32_t result = reader.Get<int32_t>();
    if (!reader.Ok() || !Players())
        return lobbydlg::LogWarning("CRainbowDlg::OnSubmitResult", "the submit answer (63305) holds no result");
    if (result != 0)
        return SayFailure(kSubmitFailures, result);
    uint8_t colour = 0, fast = 0, ring = 0;
    // The order is that of the body: colour, fast, ring, one byte each. They go to locals first,
    // and the one Ok test after them covers all three reads.
    reader >> colour >> fast >> ring;
    if (!reader.Ok())
        return lobbydlg::LogWarning("CRainbowDlg::OnSubmitResult", "the submit answer (63305) ends early; nothing changed");
    SRainbowState& state = Players()->m_rainbow;
    Players()->m_rainbowLevel = colour;
    state.ring = ring;
    // The state the redraw sees: fast 1 gives 2; fast 0 gives 2 at ring 20 and 0 at, say, ring 7.
    // Another fast value keeps the earlier state for the redraw and is then treated like 0 below.
    if (fast == 1)
        state.taskState = 2;
    else if (fast == 0)
        state.taskState = ring == 20 ? 2 : 0;
    RefreshAll();
    // These stores come after the redraw: the page shown is the one of the state before them.
    if (fast == 1) {
        // The redraw has used the ring sent by the answer; from here on the stored ring is 19 with
        // task state 2, whatever ring was sent.
        state.ring = 19;
        state.taskState = 2;
        Say("快速完成了20环任务，您可以提交任务一次获得所有的奖励");
    } else {
        state.taskState = 0;
        Say("提交任务成功");
    }
}

void CRainbowDlg::OnResetResult(CMsg* msg)
{
    int32_t result = 0;
    if (!ReadResult(msg, "CRainbowDlg::OnResetResult", result))
        return;
    if (result != 0)
        return SayFailure(kResetFailures, result);
    SRainbowState& state = Players()->m_rainbow;
    // Puts back all that the other answers build up for the task: wait, colour, ring, task state
    // and the accepted mark. The colour sits on the manager itself, the rest in its m_rainbow.
    state.waitMinutes = 0;
    Players()->m_rainbowLevel = 0;
    state.ring = 0;
    state.taskState = 0;
    state.accepted = 0;
    RefreshAll();
    Say("重置任务任务成功");
}

void CRainbowDlg::OnTransformResult(CMsg* msg)
{
    // The outcomes are chained with else rather than returned from, since an early return would
    // skip the request at the end.
    CBodyReader reader(*msg);
    const int32_t result = reader.Get<int32_t>();
    if (!reader.Ok() || !Players()) {
        lobbydlg::LogWarning("CRainbowDlg::OnTransformResult", "the transform answer (63309) holds no result");
    } else if (result != 0) {
        SayFailure(kTransformFailures, result);
    } else {
        uint8_t kind = 0, colour = 0;
        int32_t bonus = 0, wait = 0;
        // Ten bytes follow the result: kind and colour with one each, bonus and wait with four
        // each. Nothing is stored until all have been read.
        reader >> kind >> colour >> bonus >> wait;
        if (!reader.Ok()) {
            lobbydlg::LogWarning("CRainbowDlg::OnTransformResult", "the transform answer (63309) ends early; nothing changed");
        } else {
            Players()->m_rainbowPayKind = kind;
            Players()->m_rainbowLevel = colour;
            Players()->m_rainbowBonus = bonus;
            // This wait holds only until the next kMsgWaitTime message, when OnCooldown overwrites
            // it.
            Players()->m_rainbow.waitMinutes = wait;
            RefreshAll();
            Say("七彩变幻成功");
        }
    }
    // Whatever the answer, the cool-down is asked for again.
    StateNetSend(CMsg(kMsgWaitTimeRequest), 0);
}

void CRainbowDlg::OnClearCooldownResult(CMsg* msg)
{
    int32_t result = 0;
    if (!ReadResult(msg, "CRainbowDlg::OnClearCooldownResult", result))
        return;
    if (result != 0)
        return SayFailure(kSkipFailures, result);
    // Only the wait is cleared; colour, ring and task state stay as they are.
    Players()->m_rainbow.waitMinutes = 0;
    RefreshAll();
    Say("冷却时间已清除");
}

void CRainbowDlg::OnSaveProgressResult(CMsg* msg)
{
    int32_t result = 0;
    if (!ReadResult(msg, "CRainbowDlg::OnSaveProgressResult", result))
        return;
    if (result != 0)
        return SayFailure(kSaveFailures, result);
    // Success stores nothing here; the page is drawn again from the fields as they stand.
    RefreshAll();
    Say("保留进度成功！");
}

void CRainbowDlg::OnCooldown(CMsg* msg)
{
    // This message has no result code in front: its first four bytes are already the wait, so 0 is
    // a valid value and not a mark of success. Only the timer is updated, not the whole page.
    CBodyReader reader(*msg);
    const int32_t wait = reader.Get<int32_t>();
    if (!reader.Ok() || !Players())
        return lobbydlg::LogWarning("CRainbowDlg::OnCooldown", "the cool-down (63315) holds no minutes");
    Players()->m_rainbow.waitMinutes = wait;
    UpdateTimer();
}
