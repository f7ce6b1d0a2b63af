// The crazy modes' gauge on the screen: the level change's blink (650 ms, then two 50 ms steps),
// the bonus's end (30 ms), the blue lightning, the full gauge's light and the released gauge's
// bonus, each on the local clock.
#include <algorithm>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/effects/EftAnimation.h"
#include "2DControl/bars/CtlProgressBar.h"
#include "2DControl/effects/EftBase.h"
#include "2DControl/labels/CtlNumLabel.h"
#include "state/gameplay/screen/GameplayScreenFind.h"
#include "state/vz/play/StateGamePlayVZ.h"

namespace vzplaycrazygauge {

void SetLine(Ctl2D::CCtlProgressBar* bar, int32_t value)
{
    if (bar)
        bar->SetPos(value);
}

} // namespace vzplaycrazygauge

using gameplay::screen::Show;
using vzplaycrazygauge::SetLine;

// Made to be called again and again with the current time: each block tests its own timer or flag
// and does what is due. A zero m_gaugeBlinkTime or m_gaugeBonusTime means that timer is off.
void CStateGamePlay_VZ::StepCrazyGauge(uint32_t now)
{
    vzplay::SScreenRefs& r = m_ui;
    const bool three = m_nSkillLevel == 3;
    // Level picture L (level 3 has no picture of its own: its blink shows 1, its rest 2).
    auto showLevel = [&](int picture) {
        // A number outside 0 to 2 shows no picture, which keeps the index inside the array; at
        // level 3 the calls pass 1 or 2 instead of the level.
        if (picture >= 0 && picture < 3)
            Show(r.levelPicture[picture], true);
    };
    // One 220th of the gauge, kept inside the bar's 0..99 as the judgements' own moves are (a full
    // gauge of 22,500 would be 102).
    const int32_t line = std::clamp(m_nSkillGauge / 220, 0, 99);
    // The steps are tested from last to first in one else-if chain, so a call advances the blink
    // by one step at most. Level 2 begun at 1000 and called every millisecond: level picture 2
    // alone from 1651, pictures 1 and 2 hidden and the line drawn from 1702, picture 2 back and
    // the line at 0 from 1753.
    if (m_gaugeBlinkTime && m_gaugeBlinkStep == 2 && now - m_gaugeBlinkTime > 50) {
        if (three) {
            Show(r.levelPicture[2], false);
            showLevel(1);
        } else {
            showLevel(m_nSkillLevel);
        }
        Show(r.fontCrazy, false);
        Show(r.fontCrazy3, false);
        Show(r.fontLevel, true);
        Show(r.barLight, false);
        SetLine(r.gaugeLine, 0);
        m_gaugeBlinkTime = 0;
        m_gaugeBlinkStep = 0;
    } else if (m_gaugeBlinkTime && m_gaugeBlinkStep == 1 && now - m_gaugeBlinkTime > 50) {
        Show(r.levelPicture[2], false);
        Show(r.levelPicture[1], false);
        if (three) {
            Show(r.fontCrazy, true);
            Show(r.fontCrazy3, true);
            Show(r.fontLevel, false);
            Show(r.barLight, true);
        }
        // A gauge of 11,000 puts the line at 11,000 / 220 = 50 until the next step sets it back to
        // 0.
        SetLine(r.gaugeLine, line);
        m_gaugeBlinkStep = 2;
        m_gaugeBlinkTime = now;
    } else if (m_gaugeBlinkTime && m_gaugeBlinkStep == 0 && now - m_gaugeBlinkTime > 650) {
        for (Ctl2D::CCtlBase* p : r.levelPicture)
            Show(p, false);
        showLevel(three ? 1 : m_nSkillLevel);
        m_gaugeBlinkStep = 1;
        m_gaugeBlinkTime = now;
    }
    // The release block at the end of this method sets this timer, so the bonus ends in a later
    // call, more than 30 ms on.
    if (m_gaugeBonusTime && now - m_gaugeBonusTime > 30) {
        Show(r.lightningYellow[1], false);
        Show(r.lightningYellow[0], false);
        if (three) {
            Show(r.lightningYellow[0], true);
            Show(r.levelPicture[2], true);
            Show(r.fontLevel, true);
        } else {
            showLevel(m_nSkillLevel);
        }
        Show(r.barLight, false);
        Show(r.fontCrazy, false);
        Show(r.fontCrazy3, false);
        SetLine(r.gaugeLine, 0);
        m_gaugeBonusTime = 0;
    }
    if (auto* blue = dynamic_cast<Ctl2D::CCtlStatic*>(r.lightningBlue[1]))
        if (Ctl2D::CEftAnimation* anim = blue->GetAnimation(); anim && anim->IsFinished())
            Show(blue, false);
    // The full gauge's light waits until the bar has finished moving; clearing the flag makes it
    // happen once, not on every call.
    if (r.gaugeLine && r.gaugeLine->IsDone() && m_bSkillFull) {
        for (Ctl2D::CCtlBase* c : {r.barLight, r.fontCrazy, r.fontCrazy3, r.lightningYellow[1], r.lightningYellow[0]})
            Show(c, true);
        m_bSkillFull = 0;
    }
    // While the small bonus number rolls, the flag stays set and each call hides the lights and
    // shows the level again. Once the roll ends, or with no such label, the large bonus number
    // takes over and the flag is cleared.
    if (m_bSkillUsed) {
        for (Ctl2D::CCtlBase* c : {r.barLight, r.fontCrazy, r.fontCrazy3, r.lightningYellow[1], r.levelPicture[2],
                                   r.levelPicture[0]})
            Show(c, false);
        Show(r.fontLevel, true);
        showLevel(three ? 2 : m_nSkillLevel);
        if (!r.bonusSmall || !r.bonusSmall->IsRolling()) {
            if (three) {
                for (Ctl2D::CCtlBase* c : {r.barLight, r.fontCrazy, r.fontCrazy3, r.lightningYellow[1]})
                    Show(c, true);
                Show(r.fontLevel, false);
                for (Ctl2D::CCtlBase* p : r.levelPicture)
                    Show(p, false);
            } else {
                showLevel(m_nSkillLevel);
            }
            if (r.bonusLarge) {
                r.bonusLarge->SetSignedNumber(m_nSkillGauge);
                r.bonusLarge->SetVisible(true);
            }
            Show(r.bonusLargeAdd, true);
            for (Ctl2D::CEftBase* e : {r.largeMove, r.scaleSmall1})
                if (e) {
                    // Reset comes first, so an effect that has run before plays from its
                    // beginning.
                    e->Reset();
                    e->Start();
                }
            m_gaugeBonusTime = now;
            if (r.gaugeLine) {
                r.gaugeLine->SetPos(line); // the bar's own animation starts over from here
            }
            m_bSkillUsed = 0;
        }
    }
}
