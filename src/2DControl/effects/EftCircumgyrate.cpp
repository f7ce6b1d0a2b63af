/*
 * Turns an element by adding a step to an angle for each interval passed and writing the result to
 * the element as a quaternion. Begin sets the angle and the time to count from. Update then either
 * hands over to the ease, which works out the angle from the time alone, or adjusts m_step by
 * m_accel and makes the due steps. SetStart and StopAt act only through these shared fields, so
 * their effect shows in later updates.
 */
#include "2DControl/effects/EftCircumgyrate.h"

#include <algorithm>
#include <cmath>

#include "2DControl/batch/2DElement.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector.h"

namespace Ctl2D {

namespace {
constexpr float kTwoPi = 6.2831855f;
// Within this much of the stop distance (modulo a full turn) the spin-down begins.
constexpr float kStopWindow = 0.1f;
constexpr float kCurrentAngle = 10000.0f;
} // namespace

CEftCircumgyrate::CEftCircumgyrate(const SEftCircumgyrateParam& p)
    : CEftBase(p.target, p.startTime, p.repeatTimes), m_startAngle(p.startAngle * kEftDegToRad),
      m_endAngle(p.endAngle * kEftDegToRad), m_duration(p.duration), m_backward(p.backward ? 1 : 0),
      m_axis{p.axisX, p.axisY, p.axisZ}, m_centreX(p.centreX), m_centreY(p.centreY) {
    m_angle = m_startAngle;
    SetInterval(p.interval);
}

void CEftCircumgyrate::SetInterval(uint32_t ms) {
    CEftBase::SetInterval(ms);
    // From 0 to 360 degrees over 1000 ms at 50 ms gives 20 steps of about 0.314 radians. With a
    // way back the step is doubled, so that both ways fit into the duration. A zero duration
    // becomes a single step over the whole way.
    float steps = static_cast<float>(m_duration) / static_cast<float>(m_interval);
    if (!(steps > 0.0f))
        steps = 1.0f;
    m_step = (m_endAngle - m_startAngle) / steps;
    if (m_backward)
        m_step *= 2.0f;
    m_baseStep = m_step;
    // A new interval also sets the top speed and cancels any speed change under way, so SetStart
    // has to be called after it.
    m_maxStep = m_step;
    m_accel = 0.0f;
}

// The rotation is built from the whole angle each time, so it replaces the element's rotation and
// does not add to it.
void CEftCircumgyrate::ApplyRotation() {
    if (!m_target)
        return;
    const plat::math::Vector3 axis{m_axis[0], m_axis[1], m_axis[2]};
    plat::math::Quaternion q;
    plat::math::QuaternionRotationAxis(&q, &axis, m_angle);
    m_target->m_rot[0] = q.x;
    m_target->m_rot[1] = q.y;
    m_target->m_rot[2] = q.z;
    m_target->m_rot[3] = q.w;
}

// The speed fields are left alone, so a spin-up set before Play still holds.
void CEftCircumgyrate::Begin() {
    m_running = 1;
    m_ease = kEaseOff;
    m_lastStep = EftNow();
    m_angle = m_startAngle;
    m_paused = 0;
    ApplyRotation();
    InvokeEffectDelegates(StartList(), this);
}

void CEftCircumgyrate::Play() { Begin(); }

void CEftCircumgyrate::RotateTo(float targetDegrees, float, float startAngle, int32_t repeatTimes) {
    m_stopAtLimit = 1;
    m_startAngle = startAngle == kCurrentAngle ? m_angle : startAngle;
    m_endAngle = targetDegrees * kEftDegToRad;
    m_duration = 20;
    m_step = (m_endAngle - m_startAngle) / (20.0f / static_cast<float>(m_interval));
    m_maxStep = m_step;
    m_baseStep = m_step;
    m_accel = 0.0f;
    m_backward = 0;
    m_repeatTimes = repeatTimes;
    m_repeatCount = 0;
    Begin();
}

void CEftCircumgyrate::SetStart(uint32_t steps, float firstStep) {
    m_spinUpSteps = steps;
    m_step = firstStep;
    // From a first step of 0.1 to a maximum of 0.3 over 10 steps, each step adds 0.02. A count of
    // zero is taken as one to avoid dividing by zero.
    m_accel = (m_maxStep - firstStep) / static_cast<float>(std::max<uint32_t>(steps, 1));
}

// Only records the request; Update starts the slowing down when the angle comes into the stop
// window.
void CEftCircumgyrate::StopAt(uint32_t steps, float angle) {
    m_spinDownSteps = steps;
    m_minStep = 0.0f;
    m_stopAngle = angle;
    m_stopPending = 1;
}

// Needs a running effect, because Update returns before the ease otherwise.
void CEftCircumgyrate::EaseTo(uint32_t ms, float angle) {
    float to = std::fmod(angle, kTwoPi);
    if (to < 0.0f)
        to += kTwoPi;
    // The way is always taken forwards: from 5.0 to 1.0 the difference of -4.0 becomes about 2.28,
    // and the extra turn below makes it about 8.57.
    float way = to - m_angle;
    if (way < 0.0f)
        way += kTwoPi;
    m_stopAngle = angle;
    m_stopPending = 0;
    m_easeFrom = m_angle;
    m_easeWay = way + kTwoPi;
    m_easeMs = std::max<uint32_t>(ms, 1);
    m_easeStart = EftNow();
    // From now on Update runs only the ease, and no passes are counted until Begin switches it
    // off.
    m_ease = kEaseRunning;
}

void CEftCircumgyrate::UpdateEase() {
    if (m_ease != kEaseRunning)
        return;
    const uint32_t now = EftNow();
    const float u = std::min(1.0f, static_cast<float>(now - m_easeStart) / static_cast<float>(m_easeMs));
    // Quadratic ease-out: the speed falls evenly to nothing at the end.
    const float done = 1.0f - (1.0f - u) * (1.0f - u);
    // At half the time u is 0.5 and done is 0.75, so three quarters of the way is already covered.
    m_angle = std::fmod(m_easeFrom + m_easeWay * done, kTwoPi);
    if (u >= 1.0f) {
        m_angle = std::fmod(m_easeFrom + m_easeWay, kTwoPi);
        m_step = 0.0f;
        m_accel = 0.0f;
        m_ease = kEaseRested;
    }
    m_lastStep = now;
    if (m_target) {
        m_target->m_rotCentreX = m_centreX;
        m_target->m_rotCentreY = m_centreY;
    }
    ApplyRotation();
}

void CEftCircumgyrate::Update() {
    if (!m_running)
        return;
    if (m_ease != kEaseOff) {
        UpdateEase();
        return;
    }
    // A zero step count would make the distances infinite; one step is the shortest spin-down.
    const float n = static_cast<float>(std::max<uint32_t>(m_spinDownSteps, 1));
    if (m_stopPending) {
        float d = m_angle + m_step * m_step / n - m_stopAngle;
        if (d < 0.0f)
            d += kTwoPi;
        if (d >= kTwoPi)
            d = std::fmod(d, kTwoPi);
        // The distance is wrapped into one turn, so an angle just short of the target reads as
        // nearly a full turn. Both 0.05 and 6.25 therefore pass.
        if (d <= kStopWindow || d >= kTwoPi - kStopWindow) {
            // Brings the step to zero in n steps: 0.3 over 30 steps loses 0.01 each time.
            m_accel = -m_step / n;
            m_stopPending = 0;
        }
    }
    if (m_stopAtLimit && LimitReached())
        return;
    const uint32_t now = EftNow();
    const uint32_t steps = (now - m_lastStep) / SafeInterval(m_interval);
    if (m_accel > 0.0f) {
        if (m_step < m_maxStep) {
            // The change for all due steps is made at once, before the angle moves. If it
            // overshoots the maximum, the branch below cuts it back in a later update.
            m_step += static_cast<float>(steps) * m_accel;
        } else {
            m_step = m_maxStep;
            m_accel = 0.0f;
        }
    } else if (m_accel < 0.0f) {
        if (m_step <= m_minStep) {
            m_step = m_minStep;
            m_accel = 0.0f;
        } else {
            m_step += static_cast<float>(steps) * m_accel;
        }
    }
    if (LimitReached())
        InvokeEffectDelegates(EndList(), this);
    if (!m_target)
        return;
    m_target->m_rotCentreX = m_centreX;
    m_target->m_rotCentreY = m_centreY;
    // While waiting for the start time the last step stays put, so the waiting time's steps
    // are made at once when it comes.
    if (m_target->m_elapsed < m_startTime)
        return;
    const float lo = std::min(m_startAngle, m_endAngle);
    const float hi = std::max(m_startAngle, m_endAngle);
    for (uint32_t i = 0; i < steps; ++i) {
        if (LimitReached()) {
            InvokeEffectDelegates(EndList(), this);
            return;
        }
        if (m_forward) {
            m_angle += m_step;
            // This test must come before the wrap: with a bound at a full turn, 6.40 counts as a
            // pass, but wrapped to about 0.12 it would not.
            if (m_angle >= hi || m_angle <= lo) {
                if (m_backward)
                    m_forward = 0;
                else
                    ++m_repeatCount;
            }
            if (m_angle >= kTwoPi)
                m_angle = std::fmod(m_angle, kTwoPi);
            ApplyRotation();
        } else {
            m_angle -= m_step;
            ApplyRotation();
            if (m_angle > hi || m_angle < lo) {
                ++m_repeatCount;
                m_forward = 1;
            }
        }
        m_lastStep = EftNow();
    }
}

} // namespace Ctl2D
