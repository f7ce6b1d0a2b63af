/*
 * Fades an element's alpha in equal steps, timed by StepByRule in the base class. FirstStep puts
 * the alpha at its start value and OneStep then moves it once per due step, so progress lives in
 * the element's own alpha plus the direction flag. A completed pass raises the loop list, whose
 * first handler counts it towards the repeat limit.
 */
#include "2DControl/effects/EftAlphaBlend.h"

#include "2DControl/batch/2DElement.h"
#include "2DControl/effects/EftPass.h"

namespace Ctl2D {

CEftAlphaBlend::CEftAlphaBlend(const SEftAlphaBlendParam& p)
    : CEftBase(p.target, p.startTime, p.repeatTimes), m_startAlpha(p.startAlpha), m_endAlpha(p.endAlpha),
      m_duration(p.duration), m_backward(p.backward ? 1 : 0) {
    SetInterval(p.interval);
}

void CEftAlphaBlend::SetInterval(uint32_t ms) {
    CEftBase::SetInterval(ms);
    // The base call must come first because it stores the interval used here. From 0 to 1 over
    // 1000 ms at 50 ms gives 20 steps of 0.05, doubled to 0.1 for a one-way fade.
    m_step = EftPass::Step(m_startAlpha, m_endAlpha, m_duration, m_interval, !m_backward);
}

void CEftAlphaBlend::Reset() {
    if (m_target)
        m_target->m_alpha = m_startAlpha;
    CEftBase::Reset();
}

void CEftAlphaBlend::Play() {
    if (m_target)
        m_target->m_alpha = m_startAlpha;
    // Reset clears the running flag, so it has to come before Start.
    Reset();
    Start();
}

bool AttachFadeEffect(C2DElement* target) {
    SEftAlphaBlendParam p;
    p.target = target;
    p.startAlpha = 0.65f;
    p.endAlpha = 0.65f;
    new CEftAlphaBlend(p); // the element owns it
    return true;
}

void CEftAlphaBlend::Update() { StepByRule(false, false); }

// Needs no null check, since StepByRule returns early without a target.
void CEftAlphaBlend::FirstStep() { m_target->m_alpha = m_startAlpha; }

void CEftAlphaBlend::OneStep() {
    float& a = m_target->m_alpha;
    if (m_forward) {
        // At the end value a new pass begins from the start (with or without the way back).
        if (a == m_endAlpha) {
            a = m_startAlpha;
            return;
        }
        a += m_step;
        if (EftPass::AtBound(a, m_startAlpha, m_endAlpha)) {
            a = m_endAlpha;
            if (m_backward)
                m_forward = 0;
            else
                InvokeEffectDelegates(LoopList(), this);
        }
        return;
    }
    a -= m_step;
    if (EftPass::AtBound(a, m_startAlpha, m_endAlpha)) {
        a = m_startAlpha;
        m_forward = 1;
        InvokeEffectDelegates(LoopList(), this);
    }
}

} // namespace Ctl2D
