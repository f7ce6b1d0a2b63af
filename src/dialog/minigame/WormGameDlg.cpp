/*
 * Runs the worm game as a state machine that Update advances one state per call. Button and effect
 * callbacks mostly just set m_state, and Update does the work on its next call. A round goes from
 * kLogo0 through kIdle to the start button, then kBuild, kLogo1, kIdle, kStartPlay and kPlaying to
 * kEvaluate; the end of each logo effect is what leads out of kIdle. While playing, the callbacks
 * of m_pNote change the hit points and the points, and Update watches for the end through IsDead.
 * A win waits in kWon and then reports itself through SendResult, which also closes the dialog.
 */
#include "dialog/minigame/WormGameDlg.h"

#include <algorithm>
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/Delegate.h"
#include "2DControl/buttons/CtlButton.h"
#include "2DControl/effects/EftBase.h"
#include "2DControl/worm/CtlBeatupNote.h"
#include "dialog/DlgControls.h"
#include "dialog/baby/CoupleDlgUi.h"
#include "dialog/minigame/MiniGameResult.h"
#include "dialog/minigame/MiniGameUi.h"
#include "dialog/minigame/WormField.h"
#include "platform/clock/TimeSource.h"
#include "sound/SoundMgr.h"
#include "system/options/GameOption.h"

namespace wormgamedlg {

// Borrowed, not owned: a clock set here has to live until it is replaced. It is shared by all
// dialogs of this class.
const plat::clock::ITimeSource* g_clock = nullptr;

// timeGetTime: the system's millisecond clock.
uint32_t SystemNow() { return (g_clock ? *g_clock : plat::clock::GetSteadyTimeSource()).NowMs(); }

const char* const kDifficultyBoxes[3] = {"BNDiffEasy", "BNDiffNomal", "BNDiffHard"};
const char* const kLaneMarkers[CWormGameDlg::kLanes] = {"LT", "L", "LB", "RT", "R", "RB"};
constexpr int32_t kBugsMin = 0, kBugsMax = 99;

// A null control, or one that is not a button, fails the cast and is left as it is.
void ClickSoundOff(Ctl2D::CCtlBase* control)
{
    if (auto* button = dynamic_cast<Ctl2D::CCtlButton*>(control))
        button->m_clickSoundOn = 0;
}

void Sound(int effect)
{
    if (CSoundMgr* sound = CSoundMgr::Get())
        sound->PlayEffect(effect, 0, false);
}

} // namespace wormgamedlg

void CWormGameDlg::SetClock(const plat::clock::ITimeSource* clock) { wormgamedlg::g_clock = clock; }

CWormGameDlg::CWormGameDlg(uint8_t pot, uint8_t together) : m_pot(pot), m_together(together)
{
    minigame::SetMiniGameFlag(true);
}

CWormGameDlg::~CWormGameDlg()
{
    minigame::SetMiniGameFlag(false);
    // Counterpart of the end of Create, which starts the ambient loop and stops the music.
    if (CSoundMgr* sound = CSoundMgr::Get()) {
        sound->PlayMusic(0, true);
        sound->StopAmbient();
    }
    m_field.clear();
    if (IsCreated())
        ReleaseOwnDialogLayer();
}

void CWormGameDlg::Create()
{
    using namespace wormgamedlg;
    m_bClosed = 0;
    LoadDialogLayout(kLayoutFile);
    m_pClose = FindDlgCtl("BNclose");
    coupledlg::Bind(m_pClose, Ctl2D::kOnClick, Ctl2D::MakeDelegate(this, &CWormGameDlg::OnClose));
    ClickSoundOff(m_pClose);
    m_pPlayAgain = FindDlgCtl("BNplayAgain");
    coupledlg::Bind(m_pPlayAgain, Ctl2D::kOnClick, Ctl2D::MakeDelegate(this, &CWormGameDlg::OnPlayAgain));
    ClickSoundOff(m_pPlayAgain);
    EnableCtl(m_pPlayAgain, false);
    for (int i = 0; i < 3; ++i) {
        m_pDiff[i] = FindDlgCtl(kDifficultyBoxes[i]);
        coupledlg::Bind(m_pDiff[i], Ctl2D::kOnClick, Ctl2D::MakeDelegate(this, &CWormGameDlg::OnDifficulty));
        // The first box is shown as chosen to match the starting m_difficulty of 1.
        minigame::SetChosen(m_pDiff[i], i == 0);
    }
    for (int i = 0; i < kHitPoints; ++i) {
        // The layout counts from 1: entry 0 is LBHP1 and entry 5 is LBHP6.
        m_pHp[i] = coupledlg::Ctl("LBHP%d", i + 1);
        ShowCtl(m_pHp[i], false);
    }
    m_pStart = FindDlgCtl("BNStartGame");
    coupledlg::Bind(m_pStart, Ctl2D::kOnClick, Ctl2D::MakeDelegate(this, &CWormGameDlg::OnStartGame));
    ClickSoundOff(m_pStart);
    ShowCtl(m_pStart, false);
    m_pWin = FindDlgCtl("LBWin");
    m_pLose = FindDlgCtl("LBLose");
    ShowCtl(m_pWin, false);
    ShowCtl(m_pLose, false);
    m_pNote = dynamic_cast<Ctl2D::CCtlBeatupNote*>(FindDlgCtl("BUNote"));
    if (m_pNote) {
        ShowCtl(m_pNote, false);
        m_pNote->m_hitHandlers.Add(Ctl2D::MakeDelegate(this, &CWormGameDlg::OnWormsHit));
        m_pNote->m_reachedHandlers.Add(Ctl2D::MakeDelegate(this, &CWormGameDlg::OnWormEscaped));
        m_pNote->m_keyHandlers.Add(Ctl2D::MakeDelegate(this, &CWormGameDlg::OnLaneKey));
        m_pNote->m_frameHandlers.Add(Ctl2D::MakeDelegate(this, &CWormGameDlg::OnPoints));
    } else {
        minigame::Log("CWormGameDlg::Create", "the layout has no worm field BUNote");
    }
    m_pBugs = FindDlgCtl("pro_bugs");
    coupledlg::SetRange(m_pBugs, kBugsMin, kBugsMax);
    coupledlg::SetBar(m_pBugs, kBugsMax);
    for (int i = 0; i < kLanes; ++i) {
        m_pMarkers[i] = FindDlgCtl(kLaneMarkers[i]);
        if (Ctl2D::CEftBase* effect = minigame::OwnEffect(m_pMarkers[i])) {
            effect->Reset();
            // The marker's effect runs once for each restart, so a lane key gives a single flash
            // instead of a loop.
            const int32_t once = 1;
            effect->SetRepeatTimes(once);
        }
    }
    for (int i = 0; i < 2; ++i) {
        m_pLogo[i] = minigame::FindEffect(i == 0 ? "TransformLogo0" : "TransformLogo1");
        // Without this handler nothing would move the state on after a logo, since Update goes to
        // kIdle as soon as it has started one.
        if (m_pLogo[i])
            m_pLogo[i]->EndList().Add(Ctl2D::MakeDelegate(this, &CWormGameDlg::OnLogoEnd));
    }
    m_pWinDifficult = FindDlgCtl("win_difficult");
    m_pWinBoard = FindDlgCtl("win_nboard");
    m_pWinHp = FindDlgCtl("win_hp");
    m_pWinTips = FindDlgCtl("win_tips");
    ShowCtl(m_pWinTips, false);
    if (CGameOption* options = CGameOption::Get())
        options->BindNumPadKeys();
    if (CSoundMgr* sound = CSoundMgr::Get()) {
        sound->PlayAmbientLoop(kSoundMusic);
        sound->StopMusic();
    }
}

void CWormGameDlg::Update()
{
    switch (m_state) {
    case kBuild:
        BuildField();
        m_hitPoints = kHitPoints;
        if (m_pNote)
            m_pNote->ResetTime();
        m_state = kLogo1;
        break;
    case kLogo0:
        minigame::Restart(m_pLogo[0]);
        ShowCtl(m_pWinDifficult, false);
        ShowCtl(m_pWinHp, false);
        ShowCtl(m_pWinBoard, false);
        // Going idle at once keeps the next Update from restarting the logo before it has played.
        m_state = kIdle;
        break;
    case kLogo1:
        minigame::Restart(m_pLogo[1]);
        ShowCtl(m_pWinDifficult, false);
        ShowCtl(m_pStart, false);
        ShowCtl(m_pWinTips, false);
        m_state = kIdle;
        break;
    case kStartPlay:
        if (m_pNote) {
            m_pNote->Start();
            ShowCtl(m_pNote, true);
        }
        // Counts rounds that really began; SendResult reports nothing while it is 0.
        ++m_plays;
        m_state = kPlaying;
        break;
    case kPlaying:
        if (IsDead()) {
            ShowCtl(m_pNote, false);
            m_state = kEvaluate;
        }
        break;
    case kEvaluate:
        ShowCtl(m_pWin, false);
        ShowCtl(m_pLose, false);
        // Hit points are tested before anything else, so if the last worm to pass also takes the
        // last point, the round is lost although the field is empty.
        if (m_hitPoints <= 0) {
            ShowCtl(m_pLose, true);
            EnableCtl(m_pPlayAgain, true);
            m_state = kIdle;
        } else {
            ShowCtl(m_pWin, true);
            // A won round ends with the dialog closing, so it offers no replay; only a loss
            // enables the button.
            EnableCtl(m_pPlayAgain, false);
            m_wonTime = wormgamedlg::SystemNow();
            m_state = kWon;
        }
        break;
    case kWon:
        // Unsigned subtraction holds over the clock's wrap: won at 0xFFFFFF00 and now at 0x1200
        // gives 4864 ms, so the wait goes on.
        if (wormgamedlg::SystemNow() - m_wonTime >= kWonWaitMs) {
            SendResult();
            m_state = kIdle;
        }
        break;
    default: break;
    }
}

// A missing field control counts as finished, so Update does not stay in kPlaying for ever.
bool CWormGameDlg::IsDead() const { return !m_pNote || m_pNote->IsEmpty() || m_hitPoints <= 0; }

void CWormGameDlg::BuildField()
{
    const wormfield::SDifficulty& d = wormfield::ForDifficulty(m_difficulty);
    const uint32_t seed = wormgamedlg::SystemNow();
    // The field scrolls at the difficulty's speed.
    if (m_pNote && m_pNote->GetManager())
        m_pNote->GetManager()->m_speed = d.speed;
    wormfield::SField field = wormfield::Build(d, seed);
    const int32_t columnWidth = m_pNote && m_pNote->GetManager() ? m_pNote->GetManager()->m_columnWidth : 0;
    // Measured to the last column with a worm, not to the end of the field: a column width of 39
    // and a last worm in column 80 give 40 * 80 = 3200.
    m_pointsMax = (columnWidth + 1) * field.lastColumn;
    m_points = 0.0f;
    // The cells are kept in the member, so they outlive this call and Field() can show them.
    m_field = std::move(field.cells);
    if (m_pNote && !m_pNote->InitNotes(m_field.data(), m_field.size(), wormfield::kRows, d.columns))
        minigame::Log("CWormGameDlg::BuildField", "the worm field took no worms");
}

// Stores the clicked box as 1 to 3. BuildField reads the value when it runs, so a choice counts
// for fields built afterwards. A sender that matches no box leaves the difficulty unchanged.
void CWormGameDlg::OnDifficulty(int, Ctl2D::ICtlInput* sender, int)
{
    Ctl2D::CCtlBase* clicked = Ctl2D::CtlFromInput(sender);
    for (int i = 0; i < 3; ++i)
        if (clicked && clicked == m_pDiff[i])
            m_difficulty = uint8_t(i + 1);
    for (int i = 0; i < 3; ++i)
        minigame::SetChosen(m_pDiff[i], m_pDiff[i] == clicked);
}

void CWormGameDlg::OnStartGame(int, Ctl2D::ICtlInput*, int)
{
    if (m_difficulty == 0)
        return;
    // Hidden at once, so a second click cannot ask for another build.
    ShowCtl(m_pStart, false);
    m_hitPoints = kHitPoints;
    m_state = kBuild;
}

void CWormGameDlg::OnPlayAgain(int, Ctl2D::ICtlInput*, int)
{
    ShowCtl(m_pWin, false);
    ShowCtl(m_pLose, false);
    EnableCtl(m_pPlayAgain, false);
    // OnLogoEnd holds a finished logo at its end, so both are reset before the sequence is played
    // again.
    for (Ctl2D::CEftBase* logo : m_pLogo)
        if (logo)
            logo->Reset();
    for (int i = 0; i < 3; ++i)
        minigame::SetChosen(m_pDiff[i], i == 0);
    // The sequence starts over at the first logo, with the difficulty back at 1 to agree with the
    // box chosen above.
    m_state = kLogo0;
    m_difficulty = 1;
}

void CWormGameDlg::OnClose(int, Ctl2D::ICtlInput*, int) { SendResult(); }

void CWormGameDlg::OnLogoEnd(Ctl2D::CEftBase* effect)
{
    minigame::HoldAtEnd(effect);
    // The null test matters because a logo the layout lacks is null too and would equal a null
    // effect.
    if (effect && effect == m_pLogo[0]) {
        ShowCtl(m_pWinDifficult, true);
        ShowCtl(m_pStart, true);
        ShowCtl(m_pWinTips, true);
        m_state = kIdle;
    } else if (effect && effect == m_pLogo[1]) {
        ShowCtl(m_pWinHp, true);
        ShowCtl(m_pWinBoard, true);
        // The icons hidden one by one during an earlier round come back here, before the next one
        // starts.
        for (Ctl2D::CCtlBase* icon : m_pHp)
            ShowCtl(icon, true);
        m_state = kStartPlay;
    }
}

// Only plays sounds, one for each entry that is not negative. The count is capped at both the
// manager's list size and kLanes, so the array is not read beyond either.
void CWormGameDlg::OnWormsHit(Ctl2D::ICtlInput*, Ctl2D::CBeatupNoteMgr* mgr, const int32_t* lanes)
{
    if (!lanes || !mgr)
        return;
    const size_t count = std::min<size_t>(mgr->GetHitLanes().size(), size_t(kLanes));
    for (size_t i = 0; i < count; ++i)
        if (lanes[i] >= 0)
            wormgamedlg::Sound(kSoundHit);
}

void CWormGameDlg::OnWormEscaped(Ctl2D::ICtlInput*, Ctl2D::CBeatupNoteMgr*, int32_t)
{
    --m_hitPoints;
    // The lowered count is the index of the icon to hide: going from 6 to 5 hides LBHP6. Further
    // escapes after 0 make it negative, and the check keeps them out of the array.
    if (m_hitPoints >= 0 && m_hitPoints <= kHitPoints - 1)
        ShowCtl(m_pHp[m_hitPoints], false);
    wormgamedlg::Sound(kSoundMiss);
}

void CWormGameDlg::OnLaneKey(Ctl2D::ICtlInput*, Ctl2D::CBeatupNoteMgr*, int32_t lane)
{
    // The lane indexes m_pMarkers, in the order of kLaneMarkers: 0 is LT and 5 is RB.
    if (lane < 0 || lane >= kLanes)
        return;
    minigame::Restart(minigame::OwnEffect(m_pMarkers[lane]));
    wormgamedlg::Sound(kSoundLaneKey);
}

void CWormGameDlg::OnPoints(Ctl2D::ICtlInput*, Ctl2D::CBeatupNoteMgr*, const float* points)
{
    if (!points)
        return;
    // Adds to a running total, capped at the maximum. With a maximum of 3200, a total of 1600 sets
    // the bar to 50, and 3200 gives 100, which is clamped to 99.
    m_points = std::min(m_points + *points, float(m_pointsMax));
    // A field without worms has no maximum: the bar then stays where it is.
    if (m_pointsMax <= 0)
        return;
    const int32_t value = int32_t(m_points / float(m_pointsMax) * 100.0f);
    SetBugsBar(std::clamp(value, wormgamedlg::kBugsMin, wormgamedlg::kBugsMax));
}

void CWormGameDlg::SetBugsBar(int32_t value) { coupledlg::SetBar(m_pBugs, value); }

void CWormGameDlg::SendResult()
{
    if (m_difficulty != 0 && m_plays > 0) {
        // A win needs both hit points left and an empty field, so closing in the middle of a round
        // with worms still to come reports 0.
        const uint8_t won = m_hitPoints > 0 && m_pNote && m_pNote->IsEmpty() ? 1 : 0;
        minigame::SendResult({m_pot, minigame::kWormGame, m_together, won, m_difficulty});
    }
    Close();
}
