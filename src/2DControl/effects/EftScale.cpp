/*
 * Moves an element's two scale ratios between a start and an end pair, with the timing left to
 * StepByRule and the arithmetic to StepPair. The current ratios are kept on the element, so each
 * step continues from the values found there.
 */
#include "2DControl/effects/EftScale.h"

#include "2DControl/batch/2DElement.h"
#include "2DControl/effects/EftPass.h"

namespace Ctl2D {

CEftScale::CEftScale(const SEftScaleParam& p)
    : CEftBase(p.target, p.startTime, p.repeatTimes), m_start{p.startRatioX, p.startRatioY},
      m_end{p.endRatioX, p.endRatioY}, m_duration(p.duration), m_backward(p.backward ? 1 : 0),
      m_centre{p.centreX, p.centreY} {
    SetInterval(p.interval);
}

void CEftScale::SetInterval(uint32_t ms) {
    CEftBase::SetInterval(ms);
    const bool doubled = !m_backward;
    // Both components get the same number of steps and so arrive together: one way over 20
    // intervals, 1 to 3 steps by 0.2 and 1 to 2 by 0.1.
    m_step.x = EftPass::Step(m_start.x, m_end.x, m_duration, m_interval, doubled);
    m_step.y = EftPass::Step(m_start.y, m_end.y, m_duration, m_interval, doubled);
}

void CEftScale::Reset() {
    if (m_target) {
        m_target->m_scaleX = m_start.x;
        m_target->m_scaleY = m_start.y;
    }
    CEftBase::Reset();
}

void CEftScale::Play() {
    if (m_target) {
        m_target->m_scaleX = m_start.x;
        m_target->m_scaleY = m_start.y;
    }
    Reset();
    Start();
}

void CEftScale::Update() {
    // From its start time on the scale acts about the effect's centre.
    if (m_running && m_target && m_target->m_elapsed >= m_startTime) {
        m_target->m_scaleCentreX = m_centre.x;
        m_target->m_scaleCentreY = m_centre.y;
    }
    StepByRule(false, false);
}

void CEftScale::FirstStep() {
    m_target->m_scaleX = m_start.x;
    m_target->m_scaleY = m_start.y;
}

void CEftScale::OneStep() {
    // The pass is counted here directly; raising the loop list as well would count it twice,
    // because its first handler is CountPass.
    if (StepPair(m_target->m_scaleX, m_target->m_scaleY, m_start, m_end, m_step, m_backward != 0, m_forward))
        ++m_repeatCount;
}

} // namespace Ctl2D
