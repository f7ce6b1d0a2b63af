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
#include "state/vz/play/VZPlayScreenParts.h"

namespace vzreplaygauge {

// The gauge reacts to judgements only while the mode's level equals one of these two; in other
// rounds they show the word alone.
constexpr int32_t kCrazyRounds[2] = {10, 11};
constexpr int32_t kBarTop = 99;
constexpr int32_t kPointsPerStep = 220;
// From this value the bar is sent straight to kBarTop; below it the value is divided by
// kPointsPerStep.
constexpr int32_t kFullFrom = 22201;
constexpr int32_t kDrainStep = 4;
constexpr uint8_t kResetValue = 4;
constexpr int kSoundFullMove = 226;

void RewindGaugeEffect(Ctl2D::CEftBase* e)
{
    if (e)
        e->Reset();
}

} // namespace vzreplaygauge

using namespace vzreplaygauge;
using gameplay::screen::Show;

// Shows the central word as ShowJudgement does, then adds the judgement's points and redraws the
// gauge from the new total. Without a mode the round counts as 0, so the gauge is left alone.
void CStateReplay_VZ::ShowJudgementWithGauge(int32_t kind, uint8_t combo, uint8_t count, uint8_t row)
{
    ShowJudgement(kind, combo, count, row);
    const int32_t round = m_pMode ? m_pMode->GetLevel() : 0;
    if (round != kCrazyRounds[0] && round != kCrazyRounds[1])
        return;
    vzplay::SScreenRefs& r = m_ui;
    Show(r.crazyMain, true);
    RewindGaugeEffect(r.crazyMoveMain);
    // An empty gauge means a new filling starts. The step has to go back to 1 here because the
    // drain in OnGaugeEvent leaves it at 4.
    if (m_nSkillGauge == 0 && r.gaugeLine) {
        r.gaugeLine->SetRange(0, kBarTop);
        r.gaugeLine->SetStep(1);
        if (kind == vzplay::kGradeMiss)
            r.gaugeLine->SetPos(r.gaugeLine->m_minimum);
    }
    // A kind outside the table adds nothing.
    // Saturates: a file of endless perfects cannot wrap it.
    m_nSkillGauge = int32_t(std::min<int64_t>(int64_t(m_nSkillGauge) + vzplay::GaugePoints(kind), INT32_MAX));
    // Relies on the grades from perfect to cool being consecutive numbers. The cast yields null
    // for a missing control or one that isn't a CCtlStatic, and the flash is then left out.
    if (kind >= vzplay::kGradePerfect && kind <= vzplay::kGradeCool)
        if (auto* blue = dynamic_cast<Ctl2D::CCtlStatic*>(r.lightningBlue[1])) {
            vzplay::RestartGaugeEffect(blue->GetAnimation());
            blue->SetVisible(true);
        }
    // Takes the total after this judgement's points were added. A result below 1 leaves the
    // earlier m_nSkillLevel standing.
    const int32_t level = vzplay::ShowGaugeLevel(r, m_nSkillGauge);
    if (level >= 1)
        m_nSkillLevel = level;
    if (level == 3)
        m_bSkillFull = 1;
    if (r.gaugeLine && m_nSkillGauge > 0) {
        // Whole 220ths of the value (exactly: 5500 fills 25), within the bar's range.
        int32_t fill = m_nSkillGauge < kFullFrom ? m_nSkillGauge / kPointsPerStep : kBarTop;
        // 22100 divides to 100 and is cut to 99 on a bar of 0 to 99. The inner max keeps the upper
        // bound from falling below the lower one, which std::clamp requires.
        fill = std::clamp(fill, r.gaugeLine->m_minimum, std::max(r.gaugeLine->m_minimum, r.gaugeLine->m_maximum));
        r.gaugeLine->MoveTo(fill);
    }
    if (r.bonusSmall)
        r.bonusSmall->RollTo(m_nSkillGauge);
}

// A value of 4 empties the gauge at once; other values play the full-gauge move with its banners,
// drain and sound.
void CStateReplay_VZ::OnGaugeEvent(uint8_t value)
{
    if (value == kResetValue) {
        ResetGauge();
        return;
    }
    vzplay::SScreenRefs& r = m_ui;
    Show(r.crazy.winCrazyIn, true);
    Show(r.crazy.crazy, true);
    for (Ctl2D::CEftBase* e : r.crazy.crazyIn)
        vzplay::RestartGaugeEffect(e);
    Show(r.crazy.winMoveIn, true);
    Show(r.crazy.move, true);
    for (Ctl2D::CEftBase* e : r.crazy.moveIn)
        vzplay::RestartGaugeEffect(e);
    Show(r.barLight, false);
    if (r.gaugeLine) {
        // Drains from the minimum towards -1 by four a frame.
        r.gaugeLine->SetStep(kDrainStep);
        r.gaugeLine->SetPos(r.gaugeLine->m_minimum);
        r.gaugeLine->MoveTo(-1);
    }
    // m_nSkillGauge keeps its total through the move, although the small label rolls down to 0;
    // ResetGauge is what zeroes it.
    m_bSkillUsed = 1;
    if (r.bonusSmall)
        r.bonusSmall->RollTo(0);
    if (CSoundMgr* sound = CSoundMgr::Get())
        sound->PlayEffect(kSoundFullMove, 1, false);
}

void CStateReplay_VZ::ResetGauge()
{
    vzplay::SScreenRefs& r = m_ui;
    // A braced list in a range-for needs one element type, so the number label is cast to the base
    // class.
    for (Ctl2D::CCtlBase* c : {static_cast<Ctl2D::CCtlBase*>(r.bonusLarge), r.bonusLargeAdd, r.barLight})
        Show(c, false);
    m_nSkillGauge = 0;
    Show(r.crazyMain, false);
    if (r.gaugeLine) {
        // Position and target are put back together, so that the bar isn't left with an old target
        // to run to.
        r.gaugeLine->SetPos(r.gaugeLine->m_minimum);
        r.gaugeLine->m_target = 0;
    }
    if (r.bonusSmall)
        r.bonusSmall->SetSignedNumber(0);
    for (Ctl2D::CCtlBase* c : r.crazy.letters)
        Show(c, false);
    // The level lettering and its first picture are made visible inside the hidden gauge, ready
    // for when the next judgement shows crazyMain again.
    Show(r.fontLevel, true);
    Show(r.levelPicture[0], true);
    Show(r.fontCrazy, false);
    Show(r.fontCrazy3, false);
    for (Ctl2D::CCtlBase* c : {r.lightningBlue[0], r.lightningBlue[1], r.lightningYellow[0], r.lightningYellow[1]})
        Show(c, false);
    for (Ctl2D::CEftBase* e : r.crazy.crazyMove)
        RewindGaugeEffect(e);
}
