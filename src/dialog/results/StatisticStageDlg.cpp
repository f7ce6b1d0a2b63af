// The stage results pop-up: construction, the layout and its controls, the rows, the award of
// 2507 and the buttons. The per-frame steps are in StatisticStageDlgSteps.cpp.
#include "dialog/results/StatisticStageDlg.h"

#include <algorithm>
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/Delegate.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/results/StatisticTables.h"
#include "data/room/RoomSession.h"
#include "dialog/DlgControls.h"
#include "dialog/noticebox/NoticeDlg.h"
#include "dialog/results/StatisticClock.h"
#include "dialog/results/StatisticCtl.h"
#include "dialog/results/StatisticOwner.h"
#include "net/Msg.h"
#include "state/StateNet.h"
#include "system/files/Package.h"
#include "system/options/GameOption.h"
#include "system/render/UIPicMgr.h"
#include "system/scene/CameraMgr.h"
#include "ui/QelUIMgr.h"

using namespace Ctl2D;

namespace statisticstagedlgcpp {

constexpr const char* kLayout = "MatchStatisStage\\QelStatisticStage.xml";
constexpr const char* kAwardFrames = "GamePlay\\PlayMatchStage\\award.an";
constexpr const char* kPassFrames = "MatchStatisStage\\pass.an";
constexpr uint32_t kTitleColour = 0xff1c1c1cu;
constexpr int32_t kItemPicBase = 1000000;
constexpr int32_t kPiecePicBase = 1000100;
constexpr const char* kQuitQuestion = "您现在可以退出游戏或者旁观,\n要退出游戏么?";
constexpr int kNoticeYesNo = 6;

// Stands in when the dialog has no owner, so callers can write room values without a null check.
// It is one static object, so values written to it stay for later dialogs without an owner.
SStatisticRoom& FallbackRoom()
{
    static SStatisticRoom room;
    return room;
}

// Builds a message from single bytes in the order given; an empty list sends the id with no body,
// as `Leave` does.
void Send(uint16_t id, std::initializer_list<uint8_t> body)
{
    CMsg msg(id);
    for (uint8_t b : body)
        msg.Write<uint8_t>(b);
    StateNetSend(msg, 1);
}

// Frames [first, first + count) of a list (fewer when the list is short).
std::vector<STexRect> Slice(const std::vector<STexRect>& frames, size_t first, size_t count)
{
    // Without this test `begin() + first` would run past the end of a short list. A list of 8
    // frames asked for 6 from index 6 gives the last 2.
    if (first >= frames.size())
        return {};
    return std::vector<STexRect>(frames.begin() + first, frames.begin() + std::min(frames.size(), first + count));
}

// An empty list leaves the control's present picture alone, so missing frame files do not blank
// it.
void SetFrames(CCtlBase* control, const std::vector<STexRect>& frames)
{
    if (auto* pic = dynamic_cast<CCtlStatic*>(control); pic && !frames.empty())
        pic->SetFrameList(frames);
}

} // namespace statisticstagedlgcpp

// The camera list plays unless the options ask for a fixed view; missing options count as no fixed
// view.
CStatisticStageDlg::CStatisticStageDlg(IStatisticOwner* owner, uint8_t gameMode, uint8_t matchOver)
    : m_owner(owner), m_gameMode(gameMode), m_matchOver(matchOver ? 1 : 0)
{
    CGameOption* options = CGameOption::Get();
    if (!options || !options->GetFixedView())
        if (CCameraMgr* cameras = CCameraMgr::Get())
            cameras->PlayCameraList2();
}

CStatisticStageDlg::~CStatisticStageDlg()
{
    ReleaseDialogLayer();
}

SStatisticRoom& CStatisticStageDlg::Room() const
{
    return m_owner ? m_owner->StatisticRoom() : statisticstagedlgcpp::FallbackRoom();
}

// Gives 0 without a room session. Callers then treat the room as neither 5 nor 6, so `FillRow`
// shows `ok` and `Decide` does nothing.
int CStatisticStageDlg::RoomKind() const
{
    CRoomSession* room = CRoomSession::Get();
    return room ? room->GetRoomKind() : 0;
}

void CStatisticStageDlg::SetStageIndex(uint8_t index, int32_t resultValue)
{
    // The stage indexes the award tables: a stage past the fifth names none.
    m_stageIndex = index;
    m_resultValue = resultValue;
}

// Needs `SetStageIndex` first, because the award item and the `stage_OK` button depend on the
// stage. The layout is loaded before any control is looked up, and the pass frames must be read
// before `FillRow` can dress its marks.
void CStatisticStageDlg::Create()
{
    CRoomSession* room = CRoomSession::Get();
    if (room)
        room->SetRoomKind(6);
    LoadDialogLayout(statisticstagedlgcpp::kLayout);
    SetCurrentPackage("Datas\\UI.bin");
    ShowCtl(FindDlgCtl("stage_title"), false);
    const CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    const CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
    if (auto* show = dynamic_cast<CCtlAvtShow*>(FindDlgCtl("AvtMatchItem"))) {
        // A sex byte other than 0 or 1 and a stage past the fifth name no award item.
        const uint8_t sex = own ? own->m_gender : 0;
        // Both values index `stageAwardItems`, so each is checked before the access.
        if (room && sex <= 1 && m_stageIndex < kStages)
            show->ShowItem(room->stageAwardItems[sex][m_stageIndex], sex);
    }
    // `stage_OK` stays visible only from the fifth stage (index 4) on, where there is no next
    // stage to choose.
    if (m_stageIndex < 4)
        ShowCtl(FindDlgCtl("stage_OK"), false);
    if (CUIPicMgr* pics = CUIPicMgr::Get()) {
        pics->GetAnimPic(statisticstagedlgcpp::kAwardFrames, &m_awardFrames);
        pics->GetAnimPic(statisticstagedlgcpp::kPassFrames, &m_passFrames);
    }
    for (const char* name : {"StageItem", "stage_title"})
        if (CCtlLabel* label = StatisLabel(name))
            label->SetTextColor(statisticstagedlgcpp::kTitleColour);
    // Both confirm buttons lead to the same handler, which `StepStageTimer` also calls when the
    // award has been shown long enough.
    BindClick("stage_OK", MakeDelegate(this, &CStatisticStageDlg::OnStageOk));
    BindClick("ItemOK", MakeDelegate(this, &CStatisticStageDlg::OnStageOk));
    BindClick("stage_over", MakeDelegate(this, &CStatisticStageDlg::OnStageOver));
    BindClick("stage_continute", MakeDelegate(this, &CStatisticStageDlg::OnStageContinue));
    BindClick("ok", MakeDelegate(this, &CStatisticStageDlg::OnOk));
    BindClick("saverecord", MakeDelegate(this, &CStatisticStageDlg::OnSaveRecord));
    ShowCtl(FindDlgCtl("ok"), false);
    for (int i = 1; i <= kRows; ++i)
        StatisText(StatisCtlF("nick%d", i), "");
    // What the dialog shows later starts hidden: the choice, the table and its rows, the
    // award's confirm button, the experience, win and lose, the task hint.
    for (const char* name : {"stage_win", "statictable", "ItemOK", "exp", "YouWin", "YouLose", "MissionDlg"})
        ShowCtl(FindDlgCtl(name), false);
    for (int i = 1; i <= kRows + 1; ++i)
        ShowCtl(StatisCtlF("Rank%d", i), false);
    statisticstagedlgcpp::Send(kMsgReport, {1, 0});
}

void CStatisticStageDlg::ShowContents()
{
    ShowCtl(FindDlgCtl("AvtMatchItem"), true);
}

// The clamp is made on the 64-bit value before narrowing, so a huge count becomes 5 and a negative
// one 0 rather than a wrapped number.
void CStatisticStageDlg::SetRevealCount(int64_t count)
{
    m_revealCount = int(std::clamp<int64_t>(count, 0, kRows));
}

// Opens the award view. `StepStageTimer` measures from the time stored here, and `OnStageOk` later
// uses the stored result to choose between the next-stage choice and the quit question.
void CStatisticStageDlg::StartStageTimer(uint8_t passed)
{
    m_passed = passed ? 1 : 0;
    m_stageTimer = StatisNow();
    m_stageTimerOn = true;
    m_awardView = true;
    ShowCtl(FindDlgCtl("ItemOK"), true);
}

void CStatisticStageDlg::StartRowTimer()
{
    m_rowTimer = StatisNow();
    m_rowTimerOn = true;
}

// The seat decides first; the name is the fallback for a record whose seat does not match. An
// empty own name matches nobody, otherwise unnamed records would all pass as the local player.
bool CStatisticStageDlg::IsLocal(const CPlayerInfo& record) const
{
    CRoomSession* room = CRoomSession::Get();
    if (room && record.m_seat == room->localSeat)
        return true;
    const CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    const CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
    const std::string ownName = own ? StatisRecordName(own->m_name, sizeof own->m_name) : std::string();
    return !ownName.empty() && ownName == StatisRecordName(record.m_name, sizeof record.m_name);
}

// Fills one table row from a result record. The local player's record also sets the values that
// the reveal shows later: win or lose, gained experience, level and task flag. `m_allFirst` and
// `m_anyPlaced` gather over all rows filled, so they are complete only after the last one.
void CStatisticStageDlg::FillRow(CPlayerInfo& record, int row, int passed, int32_t value)
{
    // Rows past the five of the table and mark counts past the five stages show nothing more.
    if (row < 0 || row >= kRows) {
        StatisWarn("CStatisticStageDlg::FillRow", ("row " + std::to_string(row) + " is past the table").c_str());
        return;
    }
    passed = std::clamp(passed, 0, kStages);
    const bool local = IsLocal(record);
    // 1.
    if (local) {
        // The counter is cleared before the owner is asked to send the key-press count.
        Room().keyCount = 0;
        if (m_owner)
            m_owner->SendKeyPressCount();
    }
    // 2.
    if (!m_rowTimerOn)
        StartRowTimer();
    const int kind = RoomKind();
    // In kinds 5 and 6 the `ok` button is left to the other steps, such as `Decide` and
    // `OnStageOk`.
    if (kind != 5 && kind != 6)
        ShowCtl(FindDlgCtl("ok"), true);
    // 3.
    const int n = row + 1;
    ShowCtl(StatisCtlF("Rank%d", n), true);
    const uint8_t place = record.m_profileByte2;
    // Place 255 means unplaced and is shown as 0.
    StatisNumber(StatisCtlF("rank%d", n), place == 255 ? 0 : place);
    m_allFirst = m_allFirst && place == 1;
    m_anyPlaced = m_anyPlaced || place != 255;
    // 4.
    if (local) {
        // Winning takes a place and all five stage marks; a placed player with four marks still
        // gets the lose picture.
        m_won = place != 255 && passed == kStages;
        // The difference is taken in 64 bits and clamped, so extreme values cannot overflow: 1500
        // against 1200 gives 300. `StepReveal` rolls only a positive result.
        m_gainedExp = statis::ClampI32(static_cast<int64_t>(record.m_experience) - record.m_profileValue2);
        m_levelUp = record.m_profileByte1;
        m_levelTask = record.m_levelTaskFlag;
        const CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
        const CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
        m_level = own ? own->m_level : 0;
        m_value = value;
        // The level comes from the own player information, not from the record, and is 0 without
        // it, which this range then rejects.
        if (m_levelUp && m_level >= 6 && m_level <= 190) {
            if (CQelUIMgr* ui = CQelUIMgr::Get()) {
                ui->ShowNotice(15, 0, 0, 0);
                ui->ShowDiscountCoupon(m_level);
            }
            StatisSound(295);
        }
    }
    // 5.
    StatisNumber(FindDlgCtl("exp"), 0);
    StatisText(StatisCtlF("nick%d", n), StatisRecordName(record.m_name, sizeof record.m_name));
    // The first six frames mark a passed stage and the next six a missed one. With `passed` at 3,
    // marks 0 to 2 get the first set and marks 3 and 4 the second.
    const std::vector<STexRect> passedFrames = statisticstagedlgcpp::Slice(m_passFrames, 0, 6);
    const std::vector<STexRect> failedFrames = statisticstagedlgcpp::Slice(m_passFrames, 6, 6);
    for (int mark = 0; mark < kStages; ++mark)
        statisticstagedlgcpp::SetFrames(StatisCtlF2("pass%d_%d", n, mark), mark < passed ? passedFrames : failedFrames);
    // 6. The warning for the own record, by name as the other results dialogs do.
    const CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    const CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
    const std::string ownName = own ? StatisRecordName(own->m_name, sizeof own->m_name) : std::string();
    if (!ownName.empty() && ownName == StatisRecordName(record.m_name, sizeof record.m_name) &&
        record.m_onlineTimeHidden == 0)
        m_reminder.Start(record.m_onlineMinutes);
}

// Shows the award that 2507 brings. An item and a piece may come in the same message; the item
// then takes the view, and the piece's picture is set without being shown.
void CStatisticStageDlg::OnMatchAward(CMsg* msg)
{
    m_awardTime = StatisNow();
    if (!msg)
        return;
    msg->Clear();
    // Starts nonzero so that only a 0 actually read from the message counts as success.
    int32_t result = 1;
    uint8_t item = 0, group = 0, index = 0;
    MsgReadInt(*msg, result);
    if (result != 0)
        return;
    MsgReadByte(*msg, item);
    MsgReadByte(*msg, group);
    MsgReadByte(*msg, index);
    // Checked after all three bytes and before any use, so a short message cannot show an award
    // built from default zeros.
    if (msg->HasError()) {
        StatisWarn("CStatisticStageDlg::OnMatchAward", "2507 ends before its award: nothing shown");
        return;
    }
    // Item 0 means no item; 1 to 12 select pictures 1000001 to 1000012.
    if (item >= 1 && item <= 12) {
        StatisDressPicture(FindDlgCtl("AvtMatchItem"), statisticstagedlgcpp::kItemPicBase + item);
        ShowCtl(FindDlgCtl("GetItem"), true);
        m_itemShown = true;
        StatisSound(23);
    }
    // Groups 0 to 6 hold six pieces each and group 7 holds twelve, so the picture numbers run on
    // without overlap: group 6, index 5 gives 1000141 and group 7, index 0 gives 1000142.
    if ((group <= 6 && index <= 5) || (group == 7 && index <= 11)) {
        CCtlBase* piece = FindDlgCtl("StageItemPic1");
        StatisDressPicture(piece, statisticstagedlgcpp::kPiecePicBase + group * 6 + index);
        if (!m_itemShown)
            ShowCtl(piece, true);
    }
}

// Switching the row timer off lets the next `FillRow` start it again, so the automatic close
// counts from the first row of the final table.
void CStatisticStageDlg::ShowFinalTable()
{
    CCtlBase* table = FindDlgCtl("statictable");
    ShowCtl(table, true);
    EnableCtl(table, true);
    EnableCtl(FindDlgCtl("ok"), true);
    ShowCtl(FindDlgCtl("GetItem"), false);
    ShowCtl(FindDlgCtl("stage_win"), false);
    m_rowTimerOn = false;
}

// Runs from the buttons and from the stage timer. All three views are hidden first, then one
// follows: the table if the match is over, the choice if the stage was passed, or else the quit
// question.
void CStatisticStageDlg::OnStageOk(int, ICtlInput*, int)
{
    // The award has been seen: the stage's choice (or the table) takes its place.
    m_awardView = false;
    ShowCtl(FindDlgCtl("GetItem"), false);
    ShowCtl(FindDlgCtl("stage_win"), false);
    ShowCtl(FindDlgCtl("statictable"), false);
    if (m_matchOver) {
        ShowCtl(FindDlgCtl("statictable"), true);
        ShowCtl(FindDlgCtl("ok"), true);
    } else if (m_passed) {
        CCtlBase* win = FindDlgCtl("stage_win");
        ShowCtl(win, true);
        if (auto* pic = dynamic_cast<CCtlStatic*>(win))
            pic->RestartAnimation();
    } else {
        AskQuitOrWatch();
    }
    // Restarted so that the choice's ten seconds count from now and not from the start of the
    // award view.
    m_stageTimer = StatisNow();
    m_stageTimerOn = true;
}

// Sends the choice, 1 to go on and 0 to stop. It applies only in kind 6 and before the fifth
// stage. Hiding `stage_win` also ends the countdown, since `StepStageTimer` does nothing while
// that control is hidden, so time running out cannot send a second decision.
void CStatisticStageDlg::Decide(uint8_t choice)
{
    if (RoomKind() != 6 || m_stageIndex >= 4)
        return;
    statisticstagedlgcpp::Send(kMsgStageDecision, {choice});
    m_choice = choice;
    ShowCtl(FindDlgCtl("stage_win"), false);
    m_decided = 1;
    ShowCtl(FindDlgCtl("ok"), true);
}

void CStatisticStageDlg::OnStageContinue(int, ICtlInput*, int)
{
    Decide(1);
}

// Repeats the test of `Decide`, which reports nothing back, so that the question appears only when
// a decision was really sent.
void CStatisticStageDlg::OnStageOver(int, ICtlInput*, int)
{
    if (RoomKind() != 6 || m_stageIndex >= 4)
        return;
    Decide(0);
    AskQuitOrWatch();
}

// Without a UI manager no question is asked and the dialog stays open. The answer arrives later
// through the listener.
void CStatisticStageDlg::AskQuitOrWatch()
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (!ui)
        return;
    ui->ShowNotice(statisticstagedlgcpp::kNoticeYesNo, 1, 0, 0);
    ui->SetNoticeText(statisticstagedlgcpp::kQuitQuestion);
    if (auto* notice = dynamic_cast<CNoticeDlg*>(ui->GetNoticeDlg()))
        notice->AddListener([this](int answer) { OnQuitAnswer(answer); });
}

// Every answer closes the dialog; only `kAnswerYes` also marks the quit, which the stage state
// reads afterwards.
void CStatisticStageDlg::OnQuitAnswer(int answer)
{
    if (answer == kAnswerYes)
        m_quitChosen = 1;
    m_closed = 1;
    Close();
}

// The common way out for the `ok` button and the automatic close. The camera is dropped and the
// fade started before the dialog closes.
void CStatisticStageDlg::Leave(bool automatic)
{
    const int kind = RoomKind();
    // Kind 5 sets the page however the dialog ends, kind 6 only when the player pressed `ok`.
    // Message 1009 below goes out for kind 5 alone.
    if (kind == 5 || (!automatic && kind == 6))
        if (CGameOption* options = CGameOption::Get())
            options->SetWebPage(10);
    if (kind == 5)
        statisticstagedlgcpp::Send(kMsgLeaveMatch, {});
    if (m_owner)
        m_owner->ClearActiveCamera();
    StatisFadeOutScreens(automatic, kFadeMs);
    m_closed = 1;
    Close();
}

void CStatisticStageDlg::OnOk(int, ICtlInput*, int)
{
    Leave(false);
}

// Only records the wish, for the stage state to read; hiding the button keeps it from being
// pressed again.
void CStatisticStageDlg::OnSaveRecord(int, ICtlInput*, int)
{
    m_saveRecord = 1;
    ShowCtl(FindDlgCtl("saverecord"), false);
}
