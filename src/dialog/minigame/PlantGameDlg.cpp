/*
 * Runs a timing game in which a flower drops, slides left and is filled while space is held.
 * Create wires up the layout, OnStart calls NextPot, and NextPot sets up each round or declares
 * the game won or lost. Update then moves the round along by m_phase, with m_phaseStart as the
 * clock of the current phase. A key press plays an effect whose end judges the flower's position,
 * and releasing the key or overfilling ends the fill. m_track selects which of two sets of
 * controls the round uses.
 */
#include "dialog/minigame/PlantGameDlg.h"

#include <cmath>
#include <initializer_list>
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/Delegate.h"
#include "2DControl/bars/CtlProgressBar.h"
#include "2DControl/effects/EftBase.h"
#include "2DControl/effects/EftTransform.h"
#include "data/room/GardenData.h"
#include "dialog/DlgControls.h"
#include "dialog/baby/CoupleDlgUi.h"
#include "dialog/minigame/MiniGameResult.h"
#include "dialog/minigame/MiniGameUi.h"
#include "sound/SoundMgr.h"
#include "system/base/RuntimeRand.h"

namespace plantgamedlg {

const char* const kDifficultyBoxes[3] = {"easy", "normal", "hard"};
constexpr int32_t kSpeeds[3] = {20, 30, 50};
constexpr int kDifficultyMusic[3] = {277, 278, 279};
// Pictures outside the playing field are cut off.
constexpr Ctl2D::SRectI kClip{67, 52, 705, 557};
// Slide distance is milliseconds times speed divided by this: at speed 30, 1500 ms move a flower
// 1500 * 30 / 150 = 300 to the left.
constexpr float kSpeedDivisor = 150.0f;
// The fill is milliseconds times the track's rate times this: at a rate of 2, 1000 ms give 1000 *
// 2 * 0.02 = 40.
constexpr double kFillFactor = 0.02;
constexpr int32_t kBarStep = 3, kBarMax = 100;

void Clip(Ctl2D::CCtlBase* control)
{
    if (!control)
        return;
    control->m_clip = 1;
    control->m_clipRect = kClip;
}

// A filling bar: 0 to 100 in steps of 3, a blank text, empty and hidden.
void SetUpBar(Ctl2D::CCtlBase* control)
{
    auto* bar = dynamic_cast<Ctl2D::CCtlProgressBar*>(control);
    if (!bar)
        return;
    bar->SetRange(0, kBarMax);
    bar->SetStep(kBarStep);
    bar->SetText(" ");
    bar->SetPos(0);
    ShowCtl(bar, false);
}

void MoveTo(Ctl2D::CCtlBase* control, float x, float y)
{
    if (control) {
        control->m_x = x;
        control->m_y = y;
    }
}

void PlayOnce(int effect)
{
    if (CSoundMgr* sound = CSoundMgr::Get())
        sound->PlayEffect(effect, 0, false);
}

void StopCurrentEffect()
{
    if (CSoundMgr* sound = CSoundMgr::Get())
        sound->StopEffects(0);
}

void RestartPicture(Ctl2D::CCtlBase* control)
{
    if (auto* picture = dynamic_cast<Ctl2D::CCtlStatic*>(control))
        picture->RestartAnimation();
}

uint32_t Now() { return coupledlg::Now(); }

} // namespace plantgamedlg

CPlantGameDlg::CPlantGameDlg(uint8_t pot, uint8_t together) : m_pot(pot), m_together(together)
{
    SetEffects(1, 1, 1);
    minigame::SetMiniGameFlag(true);
}

CPlantGameDlg::~CPlantGameDlg()
{
    minigame::SetMiniGameFlag(false);
    // The room's own music comes back with the next track.
    if (CSoundMgr* sound = CSoundMgr::Get()) {
        sound->SetRestartFlag(true);
        sound->SetMusicOff(false);
        sound->StopAmbient();
    }
    if (IsCreated())
        ReleaseOwnDialogLayer();
}

void CPlantGameDlg::Create()
{
    using namespace plantgamedlg;
    m_bClosed = 0;
    LoadDialogLayout(kLayoutFile);
    m_pClose = FindDlgCtl("BNclose");
    coupledlg::Bind(m_pClose, Ctl2D::kOnClick, Ctl2D::MakeDelegate(this, &CPlantGameDlg::OnClose));
    m_pPlayAgain = FindDlgCtl("BNplayAgain");
    coupledlg::Bind(m_pPlayAgain, Ctl2D::kOnClick, Ctl2D::MakeDelegate(this, &CPlantGameDlg::OnPlayAgain));
    // Stays disabled until NextPot declares a loss.
    EnableCtl(m_pPlayAgain, false);
    m_pWin = FindDlgCtl("Win");
    m_pLose = FindDlgCtl("Lose");
    ShowCtl(m_pWin, false);
    ShowCtl(m_pLose, false);
    for (int i = 0; i < 3; ++i) {
        m_pDiff[i] = FindDlgCtl(kDifficultyBoxes[i]);
        coupledlg::Bind(m_pDiff[i], Ctl2D::kOnClick, Ctl2D::MakeDelegate(this, &CPlantGameDlg::OnDifficulty));
        minigame::SetChosen(m_pDiff[i], i == 0);
    }
    m_pWinNormal = FindDlgCtl("winnormal");
    m_pStart = FindDlgCtl("start");
    coupledlg::Bind(m_pStart, Ctl2D::kOnClick, Ctl2D::MakeDelegate(this, &CPlantGameDlg::OnStart));
    m_pTrack = FindDlgCtl("track");
    for (int i = 0; i < 3; ++i) {
        // The names count from 1. Index 0 and 2 are the press effects of the two tracks; index 1
        // is the one that runs while space is up.
        m_pTrans[i] = minigame::FindEffect(coupledlg::Named("TransColor%d", i + 1).c_str());
        if (m_pTrans[i])
            m_pTrans[i]->EndList().Add(Ctl2D::MakeDelegate(this, &CPlantGameDlg::OnPressEffectEnd));
    }
    m_pShortcut = FindDlgCtl("shortcut");
    coupledlg::Bind(m_pShortcut, Ctl2D::kOnKeyDown, Ctl2D::MakeDelegate(this, &CPlantGameDlg::OnKeyDown));
    coupledlg::Bind(m_pShortcut, Ctl2D::kOnKeyUp, Ctl2D::MakeDelegate(this, &CPlantGameDlg::OnKeyUp));
    m_pWinGame = FindDlgCtl("wingame");
    ShowCtl(m_pWinGame, false);
    m_pLifeBack = FindDlgCtl("lifeback");
    for (int i = 0; i < kLives; ++i)
        m_pLife[i] = coupledlg::Ctl("life%d", i);
    for (int i = 0; i < 2; ++i) {
        m_pProgress[i] = coupledlg::Ctl("Flower_progress%d", i);
        SetUpBar(m_pProgress[i]);
        m_pNotFull[i] = coupledlg::Ctl("Notfull_progress%d", i);
        SetUpBar(m_pNotFull[i]);
        if (m_pProgress[i]) {
            // Saved before anything moves. NextPot puts both the bar and the flower back here, so
            // the flower's own layout position is not used.
            m_startX[i] = m_pProgress[i]->m_x;
            m_startY[i] = m_pProgress[i]->m_y;
        }
        // Each row pairs a member with its layout name, so one loop finds, hides and clips all six
        // pictures of a track.
        struct {
            Ctl2D::CCtlBase** slot;
            const char* format;
        } const pictures[] = {{&m_pFlowerStart[i], "flowerstart%d"}, {&m_pFlowerGood[i], "flowergood%d"},
                              {&m_pPerfect[i], "perfect%d"},         {&m_pFull[i], "Full%d"},
                              {&m_pHuapen[i], "Huapen%d"},           {&m_pBad[i], "Bad%d"}};
        for (const auto& p : pictures) {
            *p.slot = coupledlg::Ctl(p.format, i);
            ShowCtl(*p.slot, false);
            Clip(*p.slot);
        }
    }
    m_pLabelStart = FindDlgCtl("LabelGamestart");
    m_pLabelStop = FindDlgCtl("LabelGamestop");
    for (Ctl2D::CCtlBase* label : {m_pLabelStart, m_pLabelStop}) {
        ShowCtl(label, false);
        Clip(label);
    }
    // The target is the middle of the label: an x of 300 with a local rectangle from 0 to 80 gives
    // 340.
    if (m_pLabelStart)
        m_targetX = m_pLabelStart->m_x + float(m_pLabelStart->m_localRect.right - m_pLabelStart->m_localRect.left) / 2.0f;
    else
        minigame::Log("CPlantGameDlg::Create", "the layout has no target LabelGamestart");
    if (CSoundMgr* sound = CSoundMgr::Get()) {
        sound->PlayAmbientLoop(kSoundMusic);
        sound->StopMusic();
    }
}

void CPlantGameDlg::OnDifficulty(int, Ctl2D::ICtlInput* sender, int)
{
    Ctl2D::CCtlBase* clicked = Ctl2D::CtlFromInput(sender);
    for (Ctl2D::CCtlBase* box : m_pDiff)
        minigame::SetChosen(box, false);
    for (int i = 0; i < 3; ++i) {
        // The null test keeps an unresolved sender from matching a box that the layout lacks, as
        // both would be null.
        if (!clicked || clicked != m_pDiff[i])
            continue;
        minigame::SetChosen(clicked, true);
        m_speed = plantgamedlg::kSpeeds[i];
        m_difficulty = uint8_t(i + 1);
        if (CSoundMgr* sound = CSoundMgr::Get()) {
            sound->StopAmbient();
            sound->PlayAmbientLoop(plantgamedlg::kDifficultyMusic[i]);
        }
    }
}

void CPlantGameDlg::OnStart(int, Ctl2D::ICtlInput*, int)
{
    for (Ctl2D::CCtlBase* c : {m_pWinNormal, m_pLabelStart, m_pWin, m_pLose})
        ShowCtl(c, false);
    ShowCtl(m_pWinGame, true);
    ShowCtl(m_pLabelStop, true);
    // NextPot takes a life as soon as it starts a pot, so the count must be full before the call.
    m_lives = kLives;
    NextPot();
}

void CPlantGameDlg::OnPlayAgain(int, Ctl2D::ICtlInput*, int)
{
    EnableCtl(m_pPlayAgain, false);
    ShowCtl(m_pWinNormal, true);
    for (Ctl2D::CCtlBase* c : {m_pWinGame, m_pLabelStop, m_pLabelStart, m_pWin, m_pLose})
        ShowCtl(c, false);
    m_goodFills[0] = m_goodFills[1] = 0;
    // OnStart does not reset this count; left standing, it would make the next game reach kPots
    // too early.
    m_potsStarted = 0;
    m_wonWait = false;
}

// Leaves the same way as a won game, with m_won as it stands: a solo game not won sends nothing,
// but the dialog still closes.
void CPlantGameDlg::OnClose(int, Ctl2D::ICtlInput*, int) { SendResult(); }

void CPlantGameDlg::OnKeyDown(uint32_t key, uint32_t, Ctl2D::ICtlInput*)
{
    if (key != kSpaceKey)
        return;
    // Set before the press effect plays, because the judgement at the effect's end requires space
    // to be still held.
    m_spaceHeld = true;
    if (m_pTrans[1])
        m_pTrans[1]->Reset();
    if (auto* press = dynamic_cast<Ctl2D::CEftTransform*>(m_pTrans[m_track == 0 ? 0 : 2]))
        press->Play();
}

void CPlantGameDlg::OnKeyUp(uint32_t key, uint32_t, Ctl2D::ICtlInput*)
{
    // Update clears m_spaceHeld on an overfill, so the release that follows is ignored.
    if (key != kSpaceKey || !m_spaceHeld)
        return;
    m_spaceHeld = false;
    minigame::Restart(m_pTrans[1]);
    ShowCtl(m_pLabelStop, true);
    ShowCtl(m_pLabelStart, false);
    if (m_phase == kFilling) {
        // EndFill needs the time since the fill began, so the clock is restarted for the slide
        // only afterwards.
        EndFill(plantgamedlg::Now() - m_phaseStart);
        m_phaseStart = plantgamedlg::Now();
    }
}

void CPlantGameDlg::OnPressEffectEnd(Ctl2D::CEftBase* effect)
{
    // The end delegate is bound to all three effects, but only the two press effects lead to a
    // judgement.
    if (!effect || (effect != m_pTrans[0] && effect != m_pTrans[2]))
        return;
    // A press is judged once, when its effect ends.
    minigame::HoldAtEnd(effect);
    if (!m_running)
        return;
    Ctl2D::CCtlBase* flower = Of(m_pFlowerStart);
    if (!flower)
        return;
    const int32_t a = int32_t(flower->m_x + m_judgeOffsetX[m_track & 1]);
    const float d = std::fabs(float(a) - m_targetX);
    // A press too far from the target is ignored without being used up, so the player can try
    // again. Within the range, m_judged allows one verdict per pot.
    if (d >= float(kJudgeRange) || m_judged)
        return;
    ShowCtl(m_pLabelStop, false);
    ShowCtl(m_pLabelStart, true);
    m_judged = true;
    // Being close is not enough: if space was released before the effect ended, the press counts
    // as a miss.
    if (d <= float(kHitRange) && m_spaceHeld) {
        m_phase = kFilling;
        if (CSoundMgr* sound = CSoundMgr::Get())
            sound->PlayEffect(kSoundFill, 0, true);
        // The slide out starts from here, as the flower stands still while it fills.
        m_hitX = flower->m_x;
        plantgamedlg::MoveTo(Of(m_pProgress), flower->m_x, flower->m_y);
        ShowCtl(Of(m_pProgress), true);
        ShowCtl(flower, false);
        // Restarts the clock so that the fill begins at 0.
        m_phaseStart = plantgamedlg::Now();
        if (d <= float(kPerfectRange))
            m_perfect = true;
        return;
    }
    // A miss leaves the phase alone: the hidden flower keeps sliding, Update drags the Bad picture
    // along with it, and the round ends at the left edge without the life coming back.
    plantgamedlg::PlayOnce(kSoundFail);
    for (Ctl2D::CCtlBase* c : {Of(m_pProgress), flower, Of(m_pFlowerGood), Of(m_pPerfect)})
        ShowCtl(c, false);
    plantgamedlg::MoveTo(Of(m_pBad), flower->m_x, flower->m_y);
    ShowCtl(Of(m_pBad), true);
}

// Judges a fill that ended by releasing the key after `t` milliseconds; an overfill noticed by
// Update does not come through here.
void CPlantGameDlg::EndFill(uint32_t t)
{
    plantgamedlg::StopCurrentEffect();
    m_phase = kSlidingOut;
    const double v = double(t) * double(m_fillRate[m_track & 1]) * plantgamedlg::kFillFactor;
    Ctl2D::CCtlBase* bar = Of(m_pProgress);
    // The lower bound is included and the upper one is not: a value equal to kGoodFrom is good,
    // one equal to kOverfill is not.
    if (v >= kGoodFrom && v < double(kOverfill)) {
        ++m_goodFills[m_track & 1];
        plantgamedlg::PlayOnce(kSoundGood);
        ShowCtl(bar, false);
        // The perfect picture needs both a fill in the narrower window and a press judged perfect
        // by position; either one alone gives the good picture.
        Ctl2D::CCtlBase* picture = v >= kPerfectFrom && v < kPerfectBelow && m_perfect ? Of(m_pPerfect) : Of(m_pFlowerGood);
        ShowCtl(picture, true);
        plantgamedlg::RestartPicture(picture);
        // Gives back the life NextPot took for this pot.
        ++m_lives;
        return;
    }
    // The picture takes the bar's place before the bar is hidden. No life is returned on this
    // path.
    if (bar)
        plantgamedlg::MoveTo(Of(m_pNotFull), bar->m_x, bar->m_y);
    ShowCtl(Of(m_pNotFull), true);
    ShowCtl(bar, false);
    plantgamedlg::PlayOnce(kSoundFail);
}

void CPlantGameDlg::NextPot()
{
    for (Ctl2D::CCtlBase* life : m_pLife)
        ShowCtl(life, false);
    // Drawn before a life is taken, so the display still includes the one about to be staked on
    // the next pot.
    for (int i = 0; i < kLives && i < m_lives; ++i)
        ShowCtl(m_pLife[i], true);
    // Tested before the pot count, so failing the last pot on the last life is a loss: 1 drops to
    // 0 when the pot starts and stays there unless the fill is good.
    if (m_lives == 0) {
        m_won = false;
        ShowCtl(m_pLose, true);
        m_phase = kOver;
        EnableCtl(m_pPlayAgain, true);
        return;
    }
    // Pots are counted when they start, but this is reached only after the previous one has ended,
    // so the last pot is played out before the win.
    if (m_potsStarted == kPots) {
        m_won = true;
        ShowCtl(m_pWin, true);
        m_wonWait = true;
        m_wonTime = plantgamedlg::Now();
        // A won game offers no replay; Update reports it and closes the dialog after the wait.
        EnableCtl(m_pPlayAgain, false);
        m_phase = kOver;
        return;
    }
    m_track = RuntimeRand() % 2 == 0 ? 0 : 1;
    m_running = true;
    m_phaseStart = plantgamedlg::Now();
    const int t = m_track;
    plantgamedlg::MoveTo(m_pProgress[t], m_startX[t], m_startY[t]);
    ShowCtl(m_pProgress[t], false);
    coupledlg::SetBar(m_pProgress[t], 0);
    coupledlg::SetBar(m_pNotFull[t], 0);
    plantgamedlg::MoveTo(m_pFlowerStart[t], m_startX[t], m_startY[t]);
    ShowCtl(m_pFlowerStart[t], true);
    ShowCtl(m_pHuapen[t], true);
    m_phase = kDropping;
    m_spaceHeld = m_judged = m_perfect = false;
    m_hitX = 0.0f;
    ++m_potsStarted;
    minigame::Restart(m_pTrans[1]);
    m_wonWait = false;
    // The life is taken in advance, so a failed pot needs no code of its own to cost one.
    --m_lives;
}

// Covers both tracks but leaves m_pFlowerStart alone; that one is hidden where a hit, a miss or
// the left edge calls for it.
void CPlantGameDlg::HidePictures()
{
    for (int i = 0; i < 2; ++i) {
        coupledlg::SetBar(m_pProgress[i], 0);
        for (Ctl2D::CCtlBase* c : {m_pProgress[i], m_pFlowerGood[i], m_pPerfect[i], m_pFull[i], m_pHuapen[i], m_pBad[i], m_pNotFull[i]})
            ShowCtl(c, false);
    }
}

void CPlantGameDlg::Follow(Ctl2D::CCtlBase* leader, std::initializer_list<Ctl2D::CCtlBase*> followers)
{
    if (!leader)
        return;
    for (Ctl2D::CCtlBase* c : followers)
        plantgamedlg::MoveTo(c, leader->m_x, leader->m_y);
}

// The pot keeps the leader's x and hangs below or above it by the track's own offset.
void CPlantGameDlg::PotUnder(Ctl2D::CCtlBase* leader)
{
    if (leader)
        plantgamedlg::MoveTo(Of(m_pHuapen), leader->m_x, leader->m_y + m_potOffsetY[m_track & 1]);
}

void CPlantGameDlg::Update()
{
    if (!m_running)
        return;
    const uint32_t now = plantgamedlg::Now();
    // Unsigned subtraction stays right when the millisecond counter wraps around.
    const uint32_t t = now - m_phaseStart;
    const int k = m_track & 1;
    Ctl2D::CCtlBase* flower = m_pFlowerStart[k];
    Ctl2D::CCtlBase* bar = m_pProgress[k];
    const float slid = float(t) * float(m_speed) / plantgamedlg::kSpeedDivisor;
    switch (m_phase) {
    case kDropping:
        if (t < kDropMs) {
            plantgamedlg::MoveTo(flower, m_startX[k], m_startY[k] + kDropSpeed * float(t));
        } else {
            // A late frame may overshoot kDropMs, so the flower is set to the exact landing
            // height, and the slide starts with a fresh clock.
            plantgamedlg::MoveTo(flower, m_startX[k], m_startY[k] + kDropSpeed * float(kDropMs));
            m_phase = kSliding;
            m_phaseStart = now;
        }
        Follow(flower, {bar});
        PotUnder(flower);
        break;
    case kSliding:
        // The edge is tested before moving, so a round ends on the frame after the flower reaches
        // it.
        if (flower && flower->m_x <= kLeftEdge) {
            HidePictures();
            ShowCtl(flower, false);
            // Nothing may be moved after this call: it may switch m_track, while `k`, `flower` and
            // `bar` still belong to the old track.
            NextPot();
            break;
        }
        // Computed from the start position each time, not added up, so the frame rate does not
        // affect the speed.
        if (flower)
            flower->m_x = m_startX[k] - slid;
        // The hidden bar is carried along so that it is in place if a press hits.
        Follow(flower, {bar, m_pFlowerGood[k], m_pPerfect[k], m_pBad[k]});
        PotUnder(flower);
        break;
    case kFilling: {
        // Cut to a whole number for the bars: 33 ms at a rate of 2 give 1.32, shown as 1.
        const int32_t v = int32_t(double(t) * double(m_fillRate[k]) * plantgamedlg::kFillFactor);
        coupledlg::SetBar(bar, v);
        coupledlg::SetBar(m_pNotFull[k], v);
        if (v >= kOverfill) {
            plantgamedlg::StopCurrentEffect();
            ShowCtl(bar, false);
            Follow(bar, {m_pFull[k]});
            ShowCtl(m_pFull[k], true);
            ShowCtl(m_pLabelStop, true);
            ShowCtl(m_pLabelStart, false);
            minigame::Restart(m_pTrans[1]);
            plantgamedlg::PlayOnce(kSoundFail);
            m_phase = kSlidingOut;
            m_phaseStart = now;
            // Makes OnKeyUp ignore the release still to come, which would otherwise restart the
            // effect a second time.
            m_spaceHeld = false;
        }
        break;
    }
    case kSlidingOut:
        // The bar leads here even when hidden, because the flower stopped moving at the hit and
        // now follows it.
        if (bar)
            bar->m_x = m_hitX - slid;
        Follow(bar, {flower, m_pFlowerGood[k], m_pPerfect[k], m_pFull[k], m_pBad[k], m_pNotFull[k]});
        PotUnder(flower);
        if (bar && bar->m_x <= kLeftEdge) {
            // Set before NextPot, which replaces it with kDropping if another pot follows.
            m_phase = kOver;
            HidePictures();
            NextPot();
        }
        break;
    case kOver:
        // After a loss m_wonWait is false, so this phase idles until the player acts.
        if (m_wonWait && now - m_wonTime > kWonWaitMs) {
            // Reported once, however long the closing takes.
            m_wonWait = false;
            SendResult();
        }
        break;
    default: break;
    }
}

void CPlantGameDlg::SendResult()
{
    // The message reads the garden's together flag, so it has to be built before that flag is
    // cleared below.
    minigame::SendResult({m_pot, minigame::kPlantGame, m_together, uint8_t(m_won ? 1 : 0), m_difficulty});
    if (CGardenData* garden = CGardenData::Get())
        garden->together = 0;
    Close();
}
