/*
 * Keeps the playback clock of one skeleton and drives the motion's sampling from it. Play sets the
 * range, direction and fade state, and each later Advance moves the clock, wraps it into the
 * motion's length and has the motion write the pose into the skeleton. The flags in m_flags carry
 * state between the two calls.
 */
#include "system/motion/AnimController.h"

#include <cmath>

#include "system/motion/Hierarchy.h"
#include "system/motion/Motion.h"

void CAnimController::Play(const CMotion* motion, bool blend, float start, float end,
                           const plat::math::Matrix* baseMatrices)
{
    if (!motion)
        return;
    // The first-update bit makes the next Advance count as 0 ms, so the start pose is shown
    // however long that frame took.
    m_flags |= ANIM_PLAYING | ANIM_FIRST_UPDATE;
    m_start = start;
    m_end = end;
    m_motion = motion;
    if (start == 0.0f && end == 0.0f)
        m_end = motion->GetLength();
    if (m_start <= m_end)
        m_flags &= ~ANIM_REVERSE;
    else
        m_flags |= ANIM_REVERSE;
    m_current = m_start;
    m_wrapped = WrapTime(m_start);
    if (blend && m_skeleton && m_skeleton->IsAnimated()) {
        m_skeleton->SavePose();
        m_flags |= ANIM_BLENDING;
        m_weight = 1.0f;
    }
    if (m_skeleton)
        m_skeleton->SetBasePose(baseMatrices);
}

float CAnimController::WrapTime(float time) const
{
    if (!m_motion)
        return 0.0f;
    const float length = m_motion->GetLength();
    if (length == 0.0f)
        return 0.0f;
    if (!(time > length) || !(length > 0.0f) || !std::isfinite(time))
        return time;
    // The remainder of whole lengths, exact in floating point (subtracting one length at a time
    // would take forever for a far time, and stops changing once the time is large).
    double r = std::fmod(double(time), double(length));
    // A whole multiple maps to the end, not to 0: with length 30, time 75 gives 15 and time 60
    // gives 30.
    return r == 0.0 ? length : float(r);
}

void CAnimController::Advance(float ms)
{
    if (!m_motion)
        return;
    if (m_flags & ANIM_PLAYING) {
        if (m_flags & ANIM_FIRST_UPDATE) {
            m_flags &= ~ANIM_FIRST_UPDATE;
            ms = 0.0f;
        }
        const float step = ms * speed;
        bool wrapped;
        if (m_flags & ANIM_REVERSE) {
            m_current -= step;
            wrapped = m_current < m_end;
        } else {
            m_current += step;
            wrapped = m_current > m_end;
        }
        if (wrapped) {
            if (loop) {
                // The overshoot is discarded, so each loop begins exactly at m_start.
                m_current = m_start;
            } else {
                m_current = m_end;
                m_flags &= ~ANIM_PLAYING;
            }
        }
        m_wrapped = WrapTime(m_current);
        if (m_flags & ANIM_BLENDING) {
            // The fade uses raw milliseconds, not the speed-scaled step: at rate 0.002, 100 ms
            // lowers the weight from 1 to 0.8 at any playback speed.
            m_weight -= ms * m_motion->GetBlendRate();
            if (m_weight < 0.0f) {
                m_weight = 0.0f;
                m_flags &= ~ANIM_BLENDING;
            }
        }
    }
    m_motion->Apply(m_wrapped, m_weight, m_skeleton, mirror != 0);
}
