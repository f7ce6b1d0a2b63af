#include "2DControl/effects/EftTransform.h"

#include "2DControl/batch/2DElement.h"
#include "2DControl/effects/EftPass.h"

namespace Ctl2D {

CEftTransform::CEftTransform(const SEftTransformParam& p)
    : CEftBase(p.target, p.startTime, p.repeatTimes), m_start{p.startX, p.startY}, m_end{p.endX, p.endY},
      m_duration(p.duration), m_backward(p.backward ? 1 : 0), m_givenInterval(p.interval) {
    SetInterval(p.interval);
}

void CEftTransform::SetInterval(uint32_t ms) {
    CEftBase::SetInterval(ms);
    const bool doubled = !m_backward;
    m_step.x = EftPass::Step(m_start.x, m_end.x, m_duration, m_interval, doubled);
    m_step.y = EftPass::Step(m_start.y, m_end.y, m_duration, m_interval, doubled);
}

void CEftTransform::Reset() {
    if (m_target) {
        m_target->m_x = m_start.x;
        m_target->m_y = m_start.y;
    }
    CEftBase::Reset();
}

void CEftTransform::Play() {
    if (m_target) {
        m_target->m_x = m_start.x;
        m_target->m_y = m_start.y;
    }
    Reset();
    Start();
}

// The move ends at once when its passes are done, and pauses itself when it completes them.
void CEftTransform::Update() { StepByRule(true, true); }

void CEftTransform::FirstStep() {
    // The move starts from wherever the element stands when it begins.
    m_start = {m_target->m_x, m_target->m_y};
    SetInterval(m_givenInterval);
}

void CEftTransform::OneStep() {
    if (StepPair(m_target->m_x, m_target->m_y, m_start, m_end, m_step, m_backward != 0, m_forward))
        ++m_repeatCount;
}

} // namespace Ctl2D
