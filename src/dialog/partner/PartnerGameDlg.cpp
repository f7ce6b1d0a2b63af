// The shell game's phases: the prize shown, the swaps, the choice with its countdown, the
// reveal, the result, and the captain's question whether to play again.
#include "dialog/partner/PartnerGameDlg.h"

#include <string>

#include "2DControl/CtlStatic.h"
#include "2DControl/Delegate.h"
#include "2DControl/effects/EftAnimation.h"
#include "2DControl/labels/CtlNumLabel.h"
#include "data/player/PartnerTeamMgr.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "dialog/DlgControls.h"
#include "dialog/noticebox/NoticeDlg.h"
#include "net/Msg.h"
#include "net/NetHandler.h"
#include "platform/clock/LocalTime.h"
#include "platform/clock/NormalTimer.h"
#include "system/InstanceMgr.h"
#include "system/base/LogMgr.h"
#include "system/base/RuntimeRand.h"
#include "system/files/Package.h"
#include "system/render/UIPicMgr.h"
#include "ui/QelUIMgr.h"

namespace partnergamedlg {

constexpr char kSource[] = ".\\dialog\\partner\\PartnerGameDlg";
constexpr uint32_t kFadeMs = 1000;

void Send(CMsg& msg)
{
    if (CInstanceMgr* inst = CInstanceMgr::Get())
        if (INetHandler* net = inst->GetNetHandler())
            net->Send(msg, 1, 0);
}

// An animation that has played out, or a picture that has none (or no frames to play).
bool AnimationDone(Ctl2D::CCtlStatic* label)
{
    Ctl2D::CEftAnimation* animation = label ? label->GetAnimation() : nullptr;
    // A label without a playable animation counts as done; otherwise ShowResult, which polls this
    // every frame, would wait on it forever.
    return !animation || animation->GetFrames().empty() || animation->IsFinished();
}

void ShowAndRestart(Ctl2D::CCtlStatic* label)
{
    if (!label)
        return;
    label->SetVisible(true);
    label->RestartAnimation();
}

} // namespace partnergamedlg

CPartnerGameDlg::CPartnerGameDlg(uint8_t gameByte) : m_gameByte(gameByte)
{
    const CPartnerTeamMgr* team = CPartnerTeamMgr::Get();
    // The random bit lets two games with the same points differ by one level.
    m_level = LevelOfPoints(team ? team->GetTeam().points : 0, RuntimeRand() % 2);
    if (CUIPicMgr* pics = CUIPicMgr::Get())
        pics->LoadPics(kFolder, 0);
}

CPartnerGameDlg::~CPartnerGameDlg()
{
    if (CUIPicMgr* pics = CUIPicMgr::Get())
        pics->UnloadPics(kFolder);
    ReleaseDialogLayer();
}

// Gives a level from 1 to 5, with the upper bounds inclusive: 300 points give 2 or 3, 301 give 3
// or 4, and above 600 the level is 5 whatever r is.
int32_t CPartnerGameDlg::LevelOfPoints(uint16_t points, int r)
{
    r = r ? 1 : 0;
    if (points <= 150)
        return 1 + r;
    if (points <= 300)
        return 2 + r;
    if (points <= 450)
        return 3 + r;
    if (points <= 600)
        return 4 + r;
    return 5;
}

uint32_t CPartnerGameDlg::LocalNow() const
{
    CInstanceMgr* inst = CInstanceMgr::Get();
    ILocalTime* clock = inst ? inst->GetLocalTime() : nullptr;
    return clock ? clock->GetTime() : 0;
}

// The swaps are timed by this clock and the other phases by LocalNow(), yet both share m_stamp. A
// change of phase must therefore restamp with the clock that the next phase reads.
uint32_t CPartnerGameDlg::GameNow() const
{
    CInstanceMgr* inst = CInstanceMgr::Get();
    INormalTimer* timer = inst ? inst->GetNormalTimer() : nullptr;
    return timer ? timer->GetTime() : LocalNow();
}

bool CPartnerGameDlg::LocalElapsed(uint32_t interval)
{
    CInstanceMgr* inst = CInstanceMgr::Get();
    ILocalTime* clock = inst ? inst->GetLocalTime() : nullptr;
    // Without a clock this stays false, so the prize display and the countdown do not advance.
    return clock && clock->IsElapsed(&m_stamp, interval, true);
}

void CPartnerGameDlg::Create()
{
    SetCurrentPackage("Datas\\UI.bin");
    LoadDialogLayout(kLayout);
    m_pClose = BindClick("BnLeaveCheckInDlg", Ctl2D::MakeDelegate(static_cast<CDlgBase*>(this), &CDlgBase::OnBtnClose));
    ShowCtl(m_pClose, false);
    m_pOpen = FindDlgCtl("LabelOpen");
    for (int i = 0; i < kObjects; ++i) {
        const std::string n = std::to_string(i);
        m_pObject[i] = BindClick(("BnGame" + n).c_str(), Ctl2D::MakeDelegate(this, &CPartnerGameDlg::OnGameClick));
        // The objects take no clicks until StepSwap has finished the last swap and enables them.
        EnableCtl(m_pObject[i], false);
        m_pMark[i] = dynamic_cast<Ctl2D::CCtlStatic*>(FindDlgCtl(("LabelGame" + n).c_str()));
        m_pOpened[i] = dynamic_cast<Ctl2D::CCtlStatic*>(FindDlgCtl(("LabelGameopen" + n).c_str()));
        m_pOpenedEmpty[i] = dynamic_cast<Ctl2D::CCtlStatic*>(FindDlgCtl(("LabelGameopenNo" + n).c_str()));
        ShowCtl(m_pMark[i], i == kPrizeObject);
        ShowCtl(m_pOpened[i], false);
        ShowCtl(m_pOpenedEmpty[i], false);
    }
    m_pTime = dynamic_cast<Ctl2D::CCtlNumLabel*>(FindDlgCtl("time"));
    if (m_pTime) {
        m_pTime->SetNumber(5);
        m_pTime->SetVisible(false);
    }
    m_pMouse = FindDlgCtl("Labelmouse");
    m_pSorry = FindDlgCtl("Labelsorry");
    m_pGiveUp = FindDlgCtl("Labelgiveup");
    ShowCtl(m_pMouse, false);
    ShowCtl(m_pSorry, false);
    ShowCtl(m_pGiveUp, false);
    if (!m_pObject[0] || !m_pObject[1] || !m_pObject[2])
        if (CLogMgr* log = CLogMgr::Get())
            log->Write(LOG_WARNING, partnergamedlg::kSource, __LINE__, "CPartnerGameDlg::Create",
                       "the layout lacks one of BnGame0..BnGame2: the game cannot be played");
    // Starts the time for which the prize is shown; m_newSwap makes the first StepSwap call draw a
    // pair.
    m_stamp = LocalNow();
    m_newSwap = 1;
}

Ctl2D::CCtlStatic* CPartnerGameDlg::PositionLabel(Ctl2D::CCtlStatic* const (&labels)[kObjects], int object) const
{
    // The swaps move the objects but not these labels, so an object's label is found by its
    // present position, not its own number. AnimationDone and ShowAndRestart both accept the null
    // returned for an object without a position.
    const int position = GetPosition(object);
    return position >= 0 ? labels[position] : nullptr;
}

void CPartnerGameDlg::Update()
{
    // The phases run from WAIT through SWAP, CHOOSE, REVEAL and RESULT. The captain's client then
    // goes on to ANSWER, and to DONE if no answer comes in time; other clients stay in RESULT.
    switch (m_phase) {
    case PHASE_WAIT:
        if (LocalElapsed(kShowPrizeMs)) {
            ShowCtl(m_pMark[kPrizeObject], false);
            // StepSwap measures its first time step from here, so the stamp has to change to the
            // game clock before the phase does.
            m_stamp = GameNow();
            m_phase = PHASE_SWAP;
        }
        break;
    case PHASE_SWAP:
        StepSwap();
        break;
    case PHASE_CHOOSE:
        if (LocalElapsed(kCountdownStepMs)) {
            if (m_pTime) {
                m_pTime->SetVisible(true);
                m_pTime->SetSignedNumber(m_countdown);
            }
            // The number is shown before it is lowered: at 0 the player sees 0, the count becomes
            // -1 and the choice ends as lost. This also ends the wait for the server after a pick
            // of the prize.
            if (--m_countdown < 0) {
                m_won = 0;
                m_phase = PHASE_REVEAL;
            }
        }
        break;
    case PHASE_REVEAL:
        Reveal();
        break;
    case PHASE_RESULT:
        // ShowResult is called again each frame until the opening animation has played out and it
        // sets m_resultShown.
        if (!m_resultShown)
            ShowResult();
        else
            AfterResult();
        break;
    case PHASE_ANSWER:
        // The unsigned difference stays right when the clock wraps past zero. Moving to DONE keeps
        // the refusal from being sent again on the next frame.
        if (LocalNow() - m_stamp > kAnswerWaitMs && IsCaptain() && !m_answered) {
            SendAgain(0);
            m_phase = PHASE_DONE;
        }
        break;
    default:
        break;
    }
}

// Draws two different objects and prepares their exchange. The caller must have checked that all
// three objects exist, as they are used here without a test.
void CPartnerGameDlg::StartSwap()
{
    ShowCtl(m_pOpen, false);
    const int a = RuntimeRand() % kObjects;
    int b = RuntimeRand() % kObjects;
    while (b == a)
        b = RuntimeRand() % kObjects;
    Ctl2D::CCtlBase* oa = m_pObject[a];
    Ctl2D::CCtlBase* ob = m_pObject[b];
    const bool aLeft = oa->m_x < ob->m_x;
    // m_swapRight is the object now on the left, named for the way it will travel. With a at x 100
    // and b at x 300, a moves right to 300 and b moves left to 100.
    m_swapRight = aLeft ? a : b;
    m_swapLeft = aLeft ? b : a;
    m_leftTarget = m_pObject[m_swapRight]->m_x;
    m_rightTarget = m_pObject[m_swapLeft]->m_x;
    m_rowY = ob->m_y;
    // The positions are exchanged when the movement starts, so they run ahead of the screen until
    // it ends. They are read for the reveal, after the last swap has come to rest.
    std::swap(m_positions[a], m_positions[b]);
    m_step = 3.0f;
    // The distance cancels out, so a swap takes about 800 / level ticks of the game clock however
    // far apart the two are: 800 at level 1, 160 at level 5.
    m_speed = (m_rightTarget - m_leftTarget) * float(m_level) * 0.00125f;
    m_newSwap = 0;
}

void CPartnerGameDlg::StepSwap()
{
    const uint32_t now = GameNow();
    const float dt = float(now - m_stamp);
    // Without all three objects the game stays in this phase; the stamp still moves on.
    if (!m_pObject[0] || !m_pObject[1] || !m_pObject[2]) {
        m_stamp = now;
        return;
    }
    if (m_newSwap)
        StartSwap();
    Ctl2D::CCtlBase* right = m_pObject[m_swapRight];
    Ctl2D::CCtlBase* left = m_pObject[m_swapLeft];
    if (!m_paused) {
        // Tests where both objects would land before moving them. At x 290 with speed 0.5, a step
        // of 30 ticks would reach 305, past a target of 300, so both are set on their targets
        // instead of overshooting.
        if (right->m_x + m_speed * dt < m_rightTarget && left->m_x - m_speed * dt > m_leftTarget) {
            // The object going right has 3 added to y on each call up to the midpoint and 3 taken
            // off after it, while the other does the opposite, so they pass on separate arcs.
            m_step = right->m_x > (m_leftTarget + m_rightTarget) / 2 ? -3.0f : 3.0f;
            right->m_x += m_speed * dt;
            right->m_y += m_step;
            left->m_x -= m_speed * dt;
            left->m_y -= m_step;
        } else {
            right->m_x = m_rightTarget;
            left->m_x = m_leftTarget;
            // The vertical step is per call and not scaled by time, so the arcs need not end on
            // the row by themselves. Without this reset the error would add up over the swaps.
            right->m_y = left->m_y = m_rowY;
            m_paused = 1;
            // The pause has a stamp of its own because m_stamp is renewed on every call for the
            // movement.
            m_pauseStamp = LocalNow();
        }
    } else if (LocalNow() - m_pauseStamp >= kSwapPauseMs) {
        m_paused = 0;
        // A swap counts once its pause is over, so the last one also rests before the choice
        // opens.
        ++m_swapCount;
        m_newSwap = 1;
    }
    m_stamp = now;
    if (m_swapCount >= SwapsOfLevel(m_level)) {
        // All marks appear together, so they give no hint of where the prize is.
        for (int i = 0; i < kObjects; ++i) {
            ShowCtl(m_pMark[i], true);
            EnableCtl(m_pObject[i], true);
        }
        ShowCtl(m_pMouse, true);
        m_phase = PHASE_CHOOSE;
        // Replaces the game-clock stamp set just above, since the countdown reads the local clock.
        m_stamp = LocalNow();
    }
}

void CPartnerGameDlg::OnGameClick(int, Ctl2D::ICtlInput* sender, int)
{
    // One pick per game: a prize pick leaves the phase at CHOOSE while the server's answer is
    // awaited, so the phase test alone would let further clicks through.
    if (m_phase != PHASE_CHOOSE || m_picked >= 0)
        return;
    // The number at the end of the control's name is the object's own index, which the swaps do
    // not change.
    const int object = TrailingNumber(sender);
    if (object < 0 || object >= kObjects)
        return;
    m_picked = object;
    // A prize pick is not yet a win. It is reported, and the reward message sets m_won and starts
    // the reveal; a wrong pick is settled here without the server.
    if (object == kPrizeObject) {
        CMsg msg(kMsgPicked);
        msg.Write(m_gameByte);
        partnergamedlg::Send(msg);
        return;
    }
    m_won = 0;
    m_phase = PHASE_REVEAL;
}

// Runs for one frame, as it moves on to RESULT itself. It opens the place of the picked object, or
// none if the countdown ran out without a pick.
void CPartnerGameDlg::Reveal()
{
    for (int i = 0; i < kObjects; ++i) {
        ShowCtl(m_pMark[i], false);
        EnableCtl(m_pObject[i], false);
    }
    ShowCtl(m_pMouse, false);
    if (m_picked == kPrizeObject) {
        ShowCtl(PositionLabel(m_pMark, kPrizeObject), true);
        partnergamedlg::ShowAndRestart(PositionLabel(m_pOpened, kPrizeObject));
    } else if (m_picked >= 0) {
        partnergamedlg::ShowAndRestart(PositionLabel(m_pOpenedEmpty, m_picked));
    }
    m_phase = PHASE_RESULT;
}

void CPartnerGameDlg::ShowResult()
{
    if (m_picked < 0) {
        ShowCtl(m_pGiveUp, true);
    } else if (m_won) {
        if (!partnergamedlg::AnimationDone(PositionLabel(m_pOpened, kPrizeObject)))
            return;
        ShowReward();
    } else {
        // A pick of the prize that the server did not confirm in time opened the prize's place.
        Ctl2D::CCtlStatic* opened = m_picked == kPrizeObject ? PositionLabel(m_pOpened, kPrizeObject)
                                                             : PositionLabel(m_pOpenedEmpty, m_picked);
        if (!partnergamedlg::AnimationDone(opened))
            return;
        ShowCtl(m_pSorry, true);
        ShowCtl(PositionLabel(m_pMark, kPrizeObject), true);
        partnergamedlg::ShowAndRestart(PositionLabel(m_pOpened, kPrizeObject));
    }
    m_resultShown = 1;
    // The hold time starts when the result appears, not when the reveal began.
    m_stamp = LocalNow();
}

void CPartnerGameDlg::ShowReward()
{
    const char* format = m_rewardKind == 1 ? "恭喜您获得%d个钻石" : m_rewardKind == 2 ? "恭喜您获得%d个彩钻"
                                              : m_rewardKind == 3 ? "恭喜您获得%dG币" : nullptr;
    if (CQelUIMgr* ui = CQelUIMgr::Get()) {
        // The box must be shown before its text is set, because showing a new box deletes the old
        // one.
        ui->ShowNotice(1, 1, 0, 0);
        if (format)
            ui->SetNoticeTextF(format, m_rewardAmount);
        else
            ui->SetNoticeText("");
    }
}

void CPartnerGameDlg::AfterResult()
{
    if (LocalNow() - m_stamp <= kResultHoldMs)
        return;
    // Clients other than the captain's stay in this phase and come here every frame, so the flag
    // keeps the report to a single one. It is sent by the player in the host's seat, who need not
    // be the captain.
    if (m_firstReport) {
        m_firstReport = 0;
        const CRoomSession* room = CRoomSession::Get();
        if (room && room->localSeat == room->hostSeat) {
            CMsg report(kMsgReport);
            partnergamedlg::Send(report);
        }
    }
    if (!IsCaptain())
        return;
    if (CQelUIMgr* ui = CQelUIMgr::Get()) {
        ui->ShowNotice(6, 1, 0, 0);
        ui->SetNoticeText("要继续挑战吗？");
        // AddListener belongs to the concrete box and not to the interface, hence the cast. It has
        // to follow ShowNotice so that the listener joins the new box.
        if (auto* notice = dynamic_cast<CNoticeDlg*>(ui->GetNoticeDlg()))
            notice->AddListener([this](int code) { OnContinueAnswer(code); });
    }
    m_phase = PHASE_ANSWER;
    m_stamp = LocalNow();
}

void CPartnerGameDlg::OnContinueAnswer(int code)
{
    // Kind 6 shows Yes and No, whose codes are 3 and 4; any other code is no answer.
    if (code != 3 && code != 4)
        return;
    // Keeps the timeout in Update from sending a refusal after the player has answered.
    m_answered = 1;
    SendAgain(code == 3 ? 1 : 0);
}

void CPartnerGameDlg::SendAgain(int32_t again)
{
    CMsg msg(kMsgAgain);
    msg.Write(again);
    partnergamedlg::Send(msg);
}

bool CPartnerGameDlg::IsCaptain() const
{
    const CPartnerTeamMgr* team = CPartnerTeamMgr::Get();
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    const CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
    // The captain is known by name. An own name that is still empty is ruled out first, or it
    // would match an empty captain name.
    return team && own && own->m_name[0] && std::string(own->m_name) == team->GetTeam().captain;
}

void CPartnerGameDlg::Finish(int32_t exitState)
{
    // Stored before Close(), so the exit state is in place by the time the dialog counts as
    // closed.
    m_exitState = exitState;
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->StartFadeOut(partnergamedlg::kFadeMs);
    Close();
}

void CPartnerGameDlg::OnNetMsg(CMsg* msg)
{
    if (!msg)
        return;
    switch (msg->GetID()) {
    case kMsgReward: {
        // Both values are read into locals first, so a message cut short cannot leave a new kind
        // beside an old amount.
        int32_t kind = 0, amount = 0;
        msg->Read(kind).Read(amount);
        if (msg->HasError()) {
            if (CLogMgr* log = CLogMgr::Get())
                log->Write(LOG_WARNING, partnergamedlg::kSource, __LINE__, "CPartnerGameDlg::OnNetMsg",
                           "a reward answer cut short changes nothing");
            return;
        }
        m_rewardKind = kind;
        m_rewardAmount = amount;
        // A reward that comes after the countdown ran out, but before the result is shown, still
        // wins: the reveal runs again and ShowResult then takes the winning branch.
        m_won = 1;
        // After the result was shown the game is over: the reward is only told.
        if (m_resultShown)
            ShowReward();
        else
            m_phase = PHASE_REVEAL;
        break;
    }
    case kMsgClosed: Finish(4); break;
    case kMsgLoginLeave: Finish(2); break;
    default: break;
    }
}
