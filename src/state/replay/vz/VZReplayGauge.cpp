// The crazy gauge of a recorded crazy round: the recording player's judgements fill it, the
// recorded full-gauge move drains it and the recorded reset empties it. The frame step animates
// what these leave (the level blink, the full gauge, the redraw after a bonus).
#include <algorithm>
#include <climits>

#include "2DControl/CtlStatic.h"
#include "2DControl/bars/CtlProgressBar.h"
#include "2DControl/effects/EftAnimation.h"
#include "2DControl/effects/EftBase.h"
#include "2DControl/labels/CtlNumLabel.h"
#include "sound/SoundMgr.h"
#include "state/gameplay/screen/GameplayScreenFind.h"
#include "state/replay/vz/StateReplayVZ.h"
#include "state/vz/mode/VZMode.h"
#include "state/vz/play/VZPlayJudgeTables.h"

namespace vzreplaygauge {

constexpr int32_t kCrazyRounds[2] = {10, 11};
constexpr int32_t kBarTop = 99;
constexpr int32_t kPointsPerStep = 220;
constexpr int32_t kFullFrom = 22201;
constexpr int32_t kDrainStep = 4;
constexpr uint8_t kResetValue = 4;
constexpr int kSoundFullMove = 226;

void RewindGaugeEffect(Ctl2D::CEftBase* e)
{
    if (e)
        e->Reset();
}

void RestartGaugeEffect(Ctl2D::CEftBase* e)
{
    if (e) {
        e->Reset();
        e->Start();
    }
}

} // namespace vzreplaygauge

using namespace vzreplaygauge;
using gameplay::screen::Show;

void CStateReplay_VZ::ShowJudgementWithGauge(int32_t kind, uint8_t combo, uint8_t count, uint8_t row)
{
    ShowJudgement(kind, combo, count, row);
    const int32_t round = m_pMode ? m_pMode->GetLevel() : 0;
    if (round != kCrazyRounds[0] && round != kCrazyRounds[1])
        return;
    SVZReplayEventTargets& t = m_targets;
    Show(t.crazyMain, true);
    RewindGaugeEffect(t.crazyMoveMain);
    if (m_nSkillGauge == 0 && t.gaugeLine) {
        t.gaugeLine->SetRange(0, kBarTop);
        t.gaugeLine->SetStep(1);
        if (kind == vzplay::kGradeMiss)
            t.gaugeLine->SetPos(t.gaugeLine->m_minimum);
    }
    // A kind outside the table adds nothing.
    // Saturates: a file of endless perfects cannot wrap it.
    m_nSkillGauge = int32_t(std::min<int64_t>(int64_t(m_nSkillGauge) + vzplay::GaugePoints(kind), INT32_MAX));
    if (kind >= vzplay::kGradePerfect && kind <= vzplay::kGradeCool)
        if (auto* blue = dynamic_cast<Ctl2D::CCtlStatic*>(t.lightningBlue[1])) {
            RestartGaugeEffect(blue->GetAnimation());
            blue->SetVisible(true);
        }
    switch (vzplay::GaugeLevel(m_nSkillGauge)) {
    case 1:
        Show(t.levelPicture[1], true);
        Show(t.levelPicture[0], false);
        Show(t.levelPicture[2], false);
        m_nSkillLevel = 1;
        break;
    case 2:
        Show(t.levelPicture[2], true);
        Show(t.levelPicture[0], false);
        Show(t.levelPicture[1], false);
        m_nSkillLevel = 2;
        break;
    case 3:
        m_bSkillFull = 1;
        Show(t.fontLevel, false);
        for (Ctl2D::CCtlBase* p : t.levelPicture)
            Show(p, false);
        m_nSkillLevel = 3;
        break;
    default: break;
    }
    if (t.gaugeLine && m_nSkillGauge > 0) {
        // Whole 220ths of the value (exactly: 5500 fills 25), within the bar's range.
        int32_t fill = m_nSkillGauge < kFullFrom ? m_nSkillGauge / kPointsPerStep : kBarTop;
        fill = std::clamp(fill, t.gaugeLine->m_minimum, std::max(t.gaugeLine->m_minimum, t.gaugeLine->m_maximum));
        t.gaugeLine->MoveTo(fill);
    }
    if (t.bonusSmall)
        t.bonusSmall->RollTo(m_nSkillGauge);
    const int letters = vzplay::GaugeLetters(m_nSkillGauge);
    for (int i = 0; i < 5; ++i)
        Show(t.crazy.letters[i], false);
    for (int i = 0; i < letters; ++i)
        Show(t.crazy.letters[i], true);
}

void CStateReplay_VZ::OnGaugeEvent(uint8_t value)
{
    if (value == kResetValue) {
        ResetGauge();
        return;
    }
    SVZReplayEventTargets& t = m_targets;
    Show(t.crazy.winCrazyIn, true);
    Show(t.crazy.crazy, true);
    for (Ctl2D::CEftBase* e : t.crazy.crazyIn)
        RestartGaugeEffect(e);
    Show(t.crazy.winMoveIn, true);
    Show(t.crazy.move, true);
    for (Ctl2D::CEftBase* e : t.crazy.moveIn)
        RestartGaugeEffect(e);
    Show(t.barLight, false);
    if (t.gaugeLine) {
        // Drains from the minimum towards -1 by four a frame.
        t.gaugeLine->SetStep(kDrainStep);
        t.gaugeLine->SetPos(t.gaugeLine->m_minimum);
        t.gaugeLine->MoveTo(-1);
    }
    m_bSkillUsed = 1;
    if (t.bonusSmall)
        t.bonusSmall->RollTo(0);
    if (CSoundMgr* sound = CSoundMgr::Get())
        sound->PlayEffect(kSoundFullMove, 1, false);
}

void CStateReplay_VZ::ResetGauge()
{
    SVZReplayEventTargets& t = m_targets;
    for (Ctl2D::CCtlBase* c : {static_cast<Ctl2D::CCtlBase*>(t.bonusLarge), t.bonusLargeAdd, t.barLight})
        Show(c, false);
    m_nSkillGauge = 0;
    Show(t.crazyMain, false);
    if (t.gaugeLine) {
        t.gaugeLine->SetPos(t.gaugeLine->m_minimum);
        t.gaugeLine->m_target = 0;
    }
    if (t.bonusSmall)
        t.bonusSmall->SetSignedNumber(0);
    for (Ctl2D::CCtlBase* c : t.crazy.letters)
        Show(c, false);
    Show(t.fontLevel, true);
    Show(t.levelPicture[0], true);
    Show(t.fontCrazy, false);
    Show(t.fontCrazy3, false);
    for (Ctl2D::CCtlBase* c : {t.lightningBlue[0], t.lightningBlue[1], t.lightningYellow[0], t.lightningYellow[1]})
        Show(c, false);
    for (Ctl2D::CEftBase* e : t.crazy.crazyMove)
        RewindGaugeEffect(e);
}
