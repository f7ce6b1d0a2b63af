// The per-frame reveal of the results, the stage decision, the match-item panels, the leave
// and the server's answers.
#include <cstdio>

#include "2DControl/CtlBase.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "data/room/RoomSession.h"
#include "dialog/DlgControls.h"
#include "dialog/results/PlayTimeReminder.h"
#include "dialog/results/StatisticClock.h"
#include "dialog/results/StatisticCtl.h"
#include "dialog/results/StatisticDlg.h"
#include "dialog/results/StatisticOwner.h"
#include "net/Msg.h"
#include "system/options/GameOption.h"
#include "ui/QelUIMgr.h"

using namespace Ctl2D;

namespace {
// OnMatchItemResult treats this value, like 0, as no pack.
constexpr int32_t kNoPack = 2147483647;
// The item number, 1 to 14, is added to this base, giving 1000001 to 1000014.
constexpr int32_t kItemPicBase = 1000000;
constexpr int32_t kPiecePicBase = 1000100;
constexpr int32_t kPackPreview = 100400;

// Replaces one panel with the next.
void Swap(CCtlBase* from, CCtlBase* to)
{
    ShowCtl(from, false);
    ShowCtl(to, true);
}
} // namespace

// The per-frame driver. StepReveal runs before StepPresents, so the countdown can begin in the
// same call that reveals the last row.
void CStatisticDlg::Update()
{
    if (ScreenGone())
        return;
    m_reminder.Step();
    m_freeModeFx.Animate();
    if (const CRoomSession* room = CRoomSession::Get(); room && room->lineKind < 5)
        FreeModeClearResultFields();
    StepAwards();
    ShowCtl(m_logoOfBoss, Room().bossFlag != 0);
    StepReveal();
    const uint16_t channel = Channel();
    // The two branches exclude each other: with stages left, the player decides about going on;
    // otherwise the item panels advance.
    if (channel == kChannelStageMatch && m_stageIndex < 4)
        StepStageDecision();
    else
        StepMatchItems();
    const uint32_t now = StatisNow();
    // m_autoLeft makes this fire once, although the time condition stays true afterwards. A
    // partner team closes through StepPartnerTeam instead.
    if (m_resultsArrived && !m_partnerTeam && !m_autoLeft && now - m_firstFill >= kAutoLeaveMs) {
        m_autoLeft = true;
        Leave(true);
    }
    if (m_partnerTeam)
        StepPartnerTeam();
    if (Ordinary())
        StepPresents();
}

// A chain of timed states sharing m_stepTimer: rows, experience, a pause, win or lose, the prize
// roll's stop, then the level task. State 7 is the end and does nothing.
void CStatisticDlg::StepReveal()
{
    switch (m_step) {
    case 1:
        if (!m_resultsArrived || !StatisElapsed(&m_stepTimer, kRevealMs, true))
            return;
        // Starts one row per interval. The test below is separate, so the last row and the move to
        // state 2 happen in the same call, and zero rows pass straight through.
        if (m_nextRow < m_revealCount) {
            StartEffect(m_rows[m_nextRow].reveal);
            StatisSound(20);
            ++m_nextRow;
        }
        if (m_nextRow >= m_revealCount) {
            m_rowsRevealed = true;
            m_step = 2;
        }
        return;
    case 2:
        // StepExperience sets the next state itself: 3 after a gain, 4 when there is nothing to
        // show.
        if (!IsShown(m_exp) && StatisElapsed(&m_stepTimer, kExpMs, true))
            StepExperience();
        return;
    case 3:
        if (StatisElapsed(&m_stepTimer, 500, true))
            m_step = 4;
        return;
    case 4:
        if (StatisElapsed(&m_stepTimer, 500, true))
            StepWinLose();
        return;
    case 5:
        if (StatisElapsed(&m_stepTimer, 300, true)) {
            m_step = 6;
            StopPrizeRoll();
        }
        return;
    case 6:
        if (!StatisElapsed(&m_stepTimer, 500, true))
            return;
        // The task panel opens for a player who did not level up, has the task flag set, and is in
        // neither session mode 6 nor the match channel.
        if (SessionGameMode() != 6 && Channel() != kChannelMatch && !m_mission && m_levelTask) {
            FillLevelTask(m_localLevel);
            ShowCtl(FindDlgCtl("MissionDlg"), true);
        }
        m_step = 7;
        return;
    default:
        return;
    }
}

void CStatisticDlg::StepExperience()
{
    CRoomSession* room = CRoomSession::Get();
    if (SessionGameMode() == 6) {
        // An onlooker has no pet result; m_step stays at 2, so the later states are not reached.
        if (m_onlooker) {
            for (CCtlBase* c : {m_exp, m_expAdd, m_expAll})
                ShowCtl(c, false);
            return;
        }
        CCtlBase* bar = FindDlgCtl("pro_exp");
        CCtlBase* label = FindDlgCtl("petexp_num");
        char text[32];
        // A level-up empties the bar and takes precedence over the gain.
        if (m_petLevelUp) {
            StatisBarValue(bar, 0);
            m_step = 3;
        } else if (m_petGain) {
            // The gain is added before the bar is drawn, so 300 with a gain of 50 shows the bar
            // for 350 and the text +50 EXP.
            m_petExp = statis::ClampI32(static_cast<int64_t>(m_petExp) + m_petGain);
            StatisBarValue(bar, statis::PetBarValue(m_petLevel, m_petExp));
            std::snprintf(text, sizeof text, "+%d EXP", m_petGain);
            StatisText(label, text);
            StatisSound(21);
            m_step = 3;
        } else {
            StatisBarValue(bar, statis::PetBarValue(m_petLevel, m_petExp));
            std::snprintf(text, sizeof text, "+%d EXP", 0);
            StatisText(label, text);
            m_step = 4;
        }
        return;
    }
    if (room && room->specialMode == 1)
        ShowDegreePanel();
    else
        for (CCtlBase* c : {m_exp, m_expAdd, m_expAll})
            ShowCtl(c, true);
    // Without a gain nothing is rolled, and the pause of state 3 is skipped.
    if (!m_gainedExp) {
        m_step = 4;
        return;
    }
    // The cap applies to this number alone: a gain of 120000 with a bonus of 500 rolls to 99999,
    // 500 and 120500.
    StatisRoll(m_exp, m_gainedExp > 99999 ? 99999 : m_gainedExp);
    StatisRoll(m_expAdd, m_bonusExp);
    StatisRoll(m_expAll, static_cast<int32_t>(static_cast<int64_t>(m_gainedExp) + m_bonusExp));
    m_step = 3;
}

// Called once from state 4 and moves on to state 5.
void CStatisticDlg::StepWinLose()
{
    CRoomSession* room = CRoomSession::Get();
    const uint8_t special = room ? room->specialMode : 0;
    if (Ordinary() && StatisEffect("scalgrow") && (m_growKind == 1 || m_growKind == 2)) {
        ShowCtl(FindDlgCtl("growvalue"), true);
        StartEffect(StatisEffect("scalgrow"));
        ShowCtl(FindDlgCtl(m_growKind == 1 ? "growvalue1" : "growvalue2"), true);
    }
    if (!m_onlooker) {
        if (m_won) {
            // In special mode 3 a win counts on screen only with the certificate: without it the
            // lose picture appears, with it neither does.
            if (special != 3) {
                ShowCtl(m_youWin, true);
                StartEffect(m_scaleWin);
            } else if (!m_certified) {
                ShowCtl(m_youLose, true);
                StartEffect(m_scaleLose);
            }
        } else if (m_scaleLose) {
            ShowCtl(m_youLose, true);
            StartEffect(m_scaleLose);
        }
    }
    // Has to follow the branches above, since it hides again what they may just have shown.
    if (special == 2)
        for (const char* name : {"YouLose", "YouWin", "G1", "G2", "G"})
            ShowCtl(FindDlgCtl(name), false);
    StatisSound(22);
    m_step = 5;
}

void CStatisticDlg::StepStageDecision()
{
    CCtlBase* win = FindDlgCtl("stage_win");
    const uint32_t now = StatisNow();
    // While the panel is hidden the timer keeps restarting, so the time to decide runs from the
    // moment the panel appears.
    if (!IsShown(win)) {
        m_stageTimer = now;
        return;
    }
    const uint32_t elapsed = now - m_stageTimer;
    if (elapsed >= kStageDecisionMs) {
        // Letting the time run out sends the same choice as OnStageOver.
        DecideStage(0);
        return;
    }
    char text[64];
    // Whole seconds are cut off: after 3400 ms the text shows 10 - 3, which is 7.
    std::snprintf(text, sizeof text, "剩余决定时间: %d秒", 10 - static_cast<int>(elapsed / 1000));
    StatisText(FindDlgCtl("stage_time"), text);
}

// Hiding stage_win is what ends the countdown; if it stayed visible, the expired timer would send
// the decision again on every frame.
void CStatisticDlg::DecideStage(uint8_t choice)
{
    if (Channel() != kChannelStageMatch || m_stageIndex >= 4)
        return;
    Send(kMsgStageDecision, 1, {choice});
    m_stageChoice = choice;
    m_stageDecided = true;
    ShowCtl(FindDlgCtl("stage_win"), false);
    EnableCtl(m_ok, true);
}

void CStatisticDlg::OnStageContinue(int, ICtlInput*, int)
{
    DecideStage(1);
}

void CStatisticDlg::OnStageOver(int, ICtlInput*, int)
{
    DecideStage(0);
}

// Moves one panel per interval. With all three granted, the first tick turns the item into the
// piece, the second the piece into the pack, and the third hides the pack and enables OK.
void CStatisticDlg::StepMatchItems()
{
    if (Channel() == kChannelStageMatch || !StatisElapsed(&m_itemTimer, kMatchItemMs, true))
        return;
    CCtlBase* item = FindDlgCtl("GetItem");
    CCtlBase* piece = FindDlgCtl("GetItemPiece");
    CCtlBase* pack = FindDlgCtl("GetLibao");
    // Tested before the swaps below; afterwards it would hide a pack in the tick that brought it
    // up.
    if (IsShown(pack) && m_pack) {
        ShowCtl(pack, false);
        EnableCtl(m_ok, true);
    }
    if (m_item) {
        if (IsShown(item))
            Swap(item, m_piece ? piece : pack);
        else if (IsShown(piece))
            Swap(piece, pack);
    } else if (m_piece && IsShown(piece)) {
        Swap(piece, pack);
    }
}

void CStatisticDlg::StepPartnerTeam()
{
    // Repeated on each call, which overrides the places that enable OK.
    EnableCtl(m_ok, false);
    if (!m_resultsArrived || StatisNow() - m_firstFill < kPartnerTeamMs)
        return;
    // One placed row is enough to close the window; the challenge goes out only if nobody was
    // placed.
    if (!m_noRowPlaced) {
        m_bClosed = 1;
        return;
    }
    std::string leader;
    uint16_t level = 0;
    SStatisticLinks& links = StatisticLinks();
    const bool isLeader = links.partnerTeam && links.partnerTeam(&leader, &level) && !leader.empty() &&
                          leader == LocalName();
    // Both partners run this, but only the named leader sends. Clearing m_partnerReply stops a
    // repeat on the next frame.
    if (isLeader && m_partnerReply) {
        Send(kMsgChallenge, 1, {0, 0, 0, 0});
        m_partnerReply = false;
    }
}

void CStatisticDlg::FadeOut()
{
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->StartFadeOut(kFadeMs);
}

void CStatisticDlg::OnOk(int, ICtlInput*, int)
{
    Leave(false);
}

// Shared by the OK button and the timeout. It picks the next state, tells the server where needed,
// and marks the window closed.
void CStatisticDlg::Leave(bool automatic)
{
    CRoomSession* room = CRoomSession::Get();
    CQelUIMgr* ui = CQelUIMgr::Get();
    const uint16_t channel = Channel();
    if (room && room->specialMode == 3) {
        // Keeps a second press or the timeout from sending the return to the hall again.
        if (m_leaving)
            return;
        m_leaving = true;
        Room().messageFlag = 1;
        Send(kMsgBackToHall, 1);
        if (ui) {
            ui->ShowNotice(0, 0, 0, 0);
            ui->SetNoticeText("退回大厅……");
        }
        if (m_owner)
            m_owner->ClearActiveCamera();
        if (ui && !ui->IsFading())
            ui->StartFadeOut(kFadeMs);
        m_bClosed = 1;
        return;
    }
    // Pressing OK between stages just closes the window; the timeout goes on and leaves the match.
    if (!automatic && channel == kChannelStageMatch && m_stageIndex < 4) {
        m_bClosed = 1;
        return;
    }
    const int seat = room ? room->localSeat : kNoSeat;
    const bool roomState3 = room && seat < kRoomSeats && room->seatStates[seat] == 3;
    // Provisional, as the match channels replace it with 17 below.
    m_nextState = roomState3 ? 16 : 6;
    if (channel == kChannelMatch || channel == kChannelStageMatch) {
        m_nextState = 17;
        if (CGameOption* options = CGameOption::Get())
            options->SetWebPage(10);
        Send(kMsgLeaveMatch, 1);
    }
    if (m_owner)
        m_owner->ClearActiveCamera();
    StatisFadeOutScreens(automatic, kFadeMs);
    m_leaving = true;
    m_bClosed = 1;
}

// The two closing answers set the next state before the window is marked closed; the gift and rose
// answers leave it open.
void CStatisticDlg::OnNetMsg(CMsg* msg)
{
    if (!msg || ScreenGone())
        return;
    switch (msg->GetID()) {
    case kMsgLeaveMatchAck:
        m_nextState = 2;
        FadeOut();
        m_bClosed = 1;
        return;
    case kMsgChallengeEnd:
        m_nextState = 4;
        FadeOut();
        m_bClosed = 1;
        return;
    case kMsgGiftAck:
        OnGiftAck(msg);
        return;
    case kMsgRoseAck:
        OnRoseAck(msg);
        return;
    default:
        return;
    }
}

// Stores what was granted and opens only the first panel, in the order item, piece, pack.
// StepMatchItems brings up the rest.
void CStatisticDlg::OnMatchItemResult(CMsg* msg)
{
    if (!msg)
        return;
    msg->Clear();
    uint32_t result = 1;
    MsgReadInt(*msg, result);
    uint8_t item = 0, pieceClass = 0, pieceIndex = 0;
    int32_t pack = 0;
    if (result == 0) {
        MsgReadByte(*msg, item);
        MsgReadByte(*msg, pieceClass);
        MsgReadByte(*msg, pieceIndex);
        MsgReadInt(*msg, pack);
        if (msg->HasError())
            result = 1; // a short answer grants nothing
    }
    if (result == 0) {
        if (item >= 1 && item <= 14) {
            StatisDressPicture(FindDlgCtl("matchitem"), kItemPicBase + item);
            // An unplaced local player gets no item panel, so the piece or the pack may come
            // first.
            m_item = !m_localUnplaced;
            if (m_item)
                ShowCtl(FindDlgCtl("GetItem"), true);
            StatisSound(23);
        }
        // Classes 0 to 6 hold 6 pieces each and class 7 holds 12. Class 2, index 3 gives 12 + 3,
        // picture 1000115; class 7 starts at 42, right after the 41 of class 6, index 5.
        if ((pieceClass <= 6 && pieceIndex <= 5) || (pieceClass == 7 && pieceIndex <= 11)) {
            m_piece = true;
            if (!m_item)
                ShowCtl(FindDlgCtl("GetItemPiece"), true);
            StatisDressPicture(FindDlgCtl("itempiece"), kPiecePicBase + pieceClass * 6 + pieceIndex);
        }
        if (pack != 0 && pack != kNoPack) {
            m_pack = true;
            if (!m_item && !m_piece)
                ShowCtl(FindDlgCtl("GetLibao"), true);
            if (auto* show = dynamic_cast<CCtlAvtShow*>(FindDlgCtl("libao")))
                show->ShowItem(kPackPreview, m_sex);
        }
    }
    // Restarted here so that the first panel gets its full interval.
    m_itemTimer = StatisNow();
    // With nothing granted no panel will ever enable OK, so it is done at once. A failed answer
    // ends here too.
    if (!m_item && !m_piece && !m_pack)
        EnableCtl(m_ok, true);
}
