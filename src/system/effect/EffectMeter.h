#pragma once
// A gauge drawn with 3D particle effects: a value moves an effect inside a screen rectangle
// between the rectangle's edge (low end) and its middle (high end). Four break points split the
// values into three ranges, each with its own effect; every change of value is animated over the
// transition time (500 ms unless the owner overwrites the end time), and the effect of another
// range takes over when the value leaves the playing one. The effect manager draws the effect
// in pass 0 with the meter's own camera, inside the rectangle.
#include <cstdint>
#include <memory>

#include "platform/gfx/Types.h"
#include "platform/math/Matrix.h"

class CEffectInstance;

class CEffectMeter {
public:
    static constexpr int kRanges = 3;
    static constexpr uint32_t kTransitionLength = 500;
    static constexpr float kHiddenPlace = -10000.0f;

    ~CEffectMeter();
    CEffectMeter(const CEffectMeter&) = delete;
    CEffectMeter& operator=(const CEffectMeter&) = delete;

    // Effect ids by range, the screen rectangle, P0 and P1 to P3 (P0 < P1 < P2 < P3), the scale
    // on all axes, vertical (true) or horizontal. The first range's effect starts, hidden.
    static CEffectMeter* Create(const int32_t effectIds[kRanges], const plat::gfx::Rect& rect, int32_t p0,
                                const int32_t points[kRanges], float scale, bool vertical);

    // Starts a transition towards a value; values below P0 or above P3 are ignored.
    void SetValue(int32_t value);
    // The frame step: advances the transition, swaps effects and places the effect.
    void Render();
    // Stops and releases the effect (before the owner deletes the meter).
    void Reset();

    int32_t GetShownValue() const { return m_shown; }
    int32_t GetTargetValue() const { return m_target; }
    uint32_t GetStartTime() const { return m_startTime; }
    uint32_t GetEndTime() const { return m_endTime; }
    // Right after SetValue, to lengthen or shorten the transition (start + 1 finishes at once).
    void SetEndTime(uint32_t ms) { m_endTime = ms; }
    void SetVisible(bool on) { m_visible = on ? 1 : 0; }
    bool IsVisible() const { return m_visible != 0; }
    int GetPlayingRange() const { return m_playing; }
    float GetLowEnd() const { return m_low; }
    float GetHighEnd() const { return m_high; }
    float GetCurrentPosition(int range) const { return m_current[range]; }
    float GetTargetPosition(int range) const { return m_targetPos[range]; }
    const CEffectInstance* GetInstance() const { return m_instance.get(); }
    const plat::math::Matrix& GetView() const { return m_view; }
    const plat::math::Matrix& GetProjection() const { return m_projection; }

private:
    CEffectMeter() = default;
    void Play(int range);
    void Place(float position);
    void PlaceHidden();
    int32_t Point(int k) const { return k == 0 ? m_p0 : m_points[k - 1]; }

    std::unique_ptr<CEffectInstance> m_instance;
    plat::math::Matrix m_view;
    plat::math::Matrix m_projection;
    plat::gfx::Rect m_rect;
    uint8_t m_vertical = 1;
    float m_scale = 1.0f;
    int32_t m_effectIds[kRanges] = {};
    int32_t m_p0 = 0;
    int32_t m_points[kRanges] = {};
    float m_low = 0.0f;
    float m_high = 0.0f;
    float m_start[kRanges] = {};
    float m_current[kRanges] = {};
    float m_targetPos[kRanges] = {};
    int32_t m_previous = 0;
    int32_t m_shown = 0;
    int32_t m_target = 0;
    uint32_t m_startTime = 0;
    uint32_t m_endTime = 0;
    uint32_t m_length = kTransitionLength;
    int m_playing = 0; // -1: none plays
    uint8_t m_visible = 0;
};
