/*
 * Animates a value as the position of one of three effects. SetValue gives each range its own
 * target position on the same low-to-high track, and Render moves all three together, playing the
 * one whose position lies on the track. The shown value is computed back from the first range's
 * position, so it follows the animation rather than the target.
 */
#include "system/effect/EffectMeter.h"

#include <cmath>

#include "platform/clock/LocalTime.h"
#include "system/InstanceMgr.h"
#include "system/effect/EffectInstance.h"

namespace {
// The meter's effects belong to no option group: a gauge stays when effects are switched off.
constexpr int32_t kMeterCategory = 2;
constexpr uint8_t kMeterPass = 0;
constexpr float kEyeZ = -1000.0f;
constexpr float kNear = 800.0f;
constexpr float kFar = 1200.0f;
// At z = 0 a pixel spans 1000 / 800 world units; half the rectangle is its middle.
constexpr float kHalfSpan = -0.625f;

// Without an instance manager or clock the time stays 0.
uint32_t Now()
{
    CInstanceMgr* inst = CInstanceMgr::Get();
    ILocalTime* clock = inst ? inst->GetLocalTime() : nullptr;
    return clock ? clock->GetTime() : 0;
}

int32_t ClampToI32(double value)
{
    // Only NaN differs from itself. It and out-of-range values are caught first because casting
    // them to an integer is undefined.
    if (!(value == value))
        return 0;
    if (value >= 2147483647.0)
        return INT32_MAX;
    if (value <= -2147483648.0)
        return INT32_MIN;
    return static_cast<int32_t>(value);
}
} // namespace

// Defined here because unique_ptr needs the complete CEffectInstance type to delete it.
CEffectMeter::~CEffectMeter() = default;

CEffectMeter* CEffectMeter::Create(const int32_t effectIds[kRanges], const plat::gfx::Rect& rect, int32_t p0,
                                   const int32_t points[kRanges], float scale, bool vertical)
{
    auto* meter = new CEffectMeter();
    meter->m_length = kTransitionLength;
    meter->m_visible = 0;
    meter->m_rect = rect;
    meter->m_vertical = vertical ? 1 : 0;
    meter->m_scale = scale;
    meter->m_p0 = p0;
    for (int k = 0; k < kRanges; ++k) {
        meter->m_effectIds[k] = effectIds[k];
        meter->m_points[k] = points[k];
    }
    const plat::math::Vector3 eye{0.0f, 0.0f, kEyeZ}, at{0.0f, 0.0f, 0.0f}, up{0.0f, 1.0f, 0.0f};
    plat::math::MatrixLookAtLH(&meter->m_view, &eye, &at, &up);
    const float width = static_cast<float>(rect.right - rect.left);
    const float height = static_cast<float>(rect.bottom - rect.top);
    plat::math::MatrixPerspectiveLH(&meter->m_projection, width, height, kNear, kFar);
    meter->m_high = 0.0f;
    if (vertical) {
        // The low end is negative and the high end 0: a height of 200 gives -125.
        meter->m_low = height * kHalfSpan;
    } else {
        meter->m_projection._22 = -meter->m_projection._22; // upside down
        meter->m_low = width * kHalfSpan;
    }
    meter->m_instance = std::make_unique<CEffectInstance>();
    // Both matrices must be set by now, since Play hands their addresses to the effect.
    meter->Play(0);
    meter->PlaceHidden();
    const uint32_t now = Now();
    // Equal start and end times make a transition of length 0, so Render treats the meter as
    // settled until SetValue is called.
    meter->m_startTime = meter->m_endTime = now;
    meter->m_playing = 0;
    meter->m_shown = meter->m_previous = meter->m_target = p0;
    for (int k = 0; k < kRanges; ++k)
        meter->m_start[k] = meter->m_current[k] = meter->m_targetPos[k] = meter->m_low;
    return meter;
}

void CEffectMeter::Play(int range)
{
    m_instance->Play(m_effectIds[range], kMeterCategory, kMeterPass, 1, &m_view, &m_projection);
    // Comes after Play, which obtains the slot that the rectangle is stored under.
    m_instance->SetViewportRect(m_rect);
}

void CEffectMeter::Place(float position)
{
    const plat::math::Vector3 scale{m_scale, m_scale, m_scale};
    if (m_vertical)
        m_instance->SetTransform({0.0f, position, 0.0f}, {-90.0f, 90.0f, 0.0f}, scale);
    else
        m_instance->SetTransform({position, 0.0f, 0.0f}, {0.0f, 90.0f, 0.0f}, scale);
}

void CEffectMeter::PlaceHidden() { Place(kHiddenPlace); }

void CEffectMeter::SetValue(int32_t value)
{
    if (value < m_p0 || value > m_points[kRanges - 1])
        return;
    m_previous = m_shown;
    m_target = value;
    // Starting from the current positions lets a new value arrive in mid-transition without a
    // jump.
    for (int k = 0; k < kRanges; ++k)
        m_start[k] = m_current[k];
    m_startTime = Now();
    m_endTime = m_startTime + m_length;
    for (int k = 0; k < kRanges; ++k) {
        // Doubles keep the subtraction from overflowing. Shares may leave 0..1: with points 0,
        // 100, 200, 300 and a low end of -125, value 150 gives shares 1.5, 0.5 and -0.5, so
        // positions 62.5, -62.5 and -187.5. Only the second lies on the track.
        const double span = static_cast<double>(Point(k + 1)) - Point(k);
        const double share = span != 0.0 ? (static_cast<double>(value) - Point(k)) / span : 0.0;
        m_targetPos[k] = static_cast<float>(m_low + (m_high - m_low) * share);
    }
}

void CEffectMeter::Render()
{
    if (!m_instance)
        return;
    const uint32_t now = Now();
    // Times are compared as differences from the start, so the clock may wrap.
    const uint32_t elapsed = now - m_startTime;
    // Taken from the stored end time rather than m_length, so that SetEndTime has effect.
    const uint32_t length = m_endTime - m_startTime;
    if (elapsed < length) {
        const float t = static_cast<float>(elapsed) / static_cast<float>(length);
        for (int k = 0; k < kRanges; ++k)
            m_current[k] = m_start[k] + (m_targetPos[k] - m_start[k]) * t;
        // The test for -1 must come first, as it guards the array index.
        const bool outside = m_playing < 0 || m_current[m_playing] < m_low || m_current[m_playing] > m_high;
        if (outside) {
            // Stop also clears the handle's stored id; without that, Play would ignore a range
            // that uses the same effect id.
            m_instance->Stop();
            m_playing = -1;
            for (int k = 0; k < kRanges; ++k) {
                // The low end is excluded and the high end included, so a value exactly on a break
                // point belongs to the lower range only.
                if (m_current[k] > m_low && m_current[k] <= m_high) {
                    m_playing = k;
                    Play(k);
                    break;
                }
            }
        }
    } else {
        for (int k = 0; k < kRanges; ++k)
            m_current[k] = m_targetPos[k];
    }
    const double span = static_cast<double>(m_high) - m_low;
    // The first range's position runs on past the high end, so it covers all values: 62.5 in the
    // example above gives share 1.5008 and, truncated, 150. The added 0.1 keeps float rounding
    // from dropping the result to 149.
    const double share = span != 0.0 ? (m_current[0] + 0.1 - m_low) / span : 0.0;
    m_shown = ClampToI32(m_p0 + std::trunc((static_cast<double>(m_points[0]) - m_p0) * share));
    Place(m_playing >= 0 ? m_current[m_playing] : kHiddenPlace);
    // A hidden meter still advances its transition and swaps effects; only the placement is
    // overridden.
    if (!m_visible)
        PlaceHidden();
}

void CEffectMeter::Reset()
{
    if (!m_instance)
        return;
    // Destroying the handle does not remove its nodes, so Stop must come first. Afterwards Render
    // and a second Reset return early.
    m_instance->Stop();
    m_instance.reset();
}
