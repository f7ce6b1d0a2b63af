#pragma once
// Turns an element about an axis through a centre. The angle is never clamped: it keeps
// turning, wrapped into [0, 2 pi), and passes are only counted. A wheel can spin up to its
// maximum step (SetStart) and spin down to a stop near a given angle (StopAt). This kind runs
// on real milliseconds (EftNow), not on the element's clock; the element's clock only decides
// when it may begin.
#include "2DControl/effects/EftBase.h"

namespace Ctl2D {

// Degrees to radians as the layout files and callers give angles.
constexpr float kEftDegToRad = 0.017453292f;

struct SEftCircumgyrateParam {
    C2DElement* target = nullptr;
    uint32_t interval = 50;
    float centreX = 0.0f, centreY = 0.0f;
    float axisX = 0.0f, axisY = 0.0f, axisZ = 1.0f;
    float startAngle = 0.0f;   // degrees
    float endAngle = 360.0f;   // degrees
    uint32_t startTime = 0;
    uint32_t duration = 1000;
    bool backward = false;
    int32_t repeatTimes = 1;
};

class CEftCircumgyrate : public CEftBase {
public:
    explicit CEftCircumgyrate(const SEftCircumgyrateParam& param);

    void Update() override;
    const char* GetKindName() const override { return "Circumgyrate"; }
    void SetInterval(uint32_t ms) override;

    void Play();
    // Turns from `startAngle` (radians; 10000.0 means the current angle) to `targetDegrees` in
    // 20 ms nominal and stops after `repeatTimes` passes. The second value is not used.
    void RotateTo(float targetDegrees, float unused, float startAngle, int32_t repeatTimes);
    // Spin-up from `firstStep` to the maximum step over `steps` steps.
    void SetStart(uint32_t steps, float firstStep);
    // Spin-down to a stop near `angle` (radians) over `steps` steps.
    void StopAt(uint32_t steps, float angle);
    // Comes to rest exactly on `angle` (radians) `ms` milliseconds from now, slowing down all the
    // way over one more turn than the way to it: for a wheel that must show a chosen sector.
    // It then stays there until played again.
    void EaseTo(uint32_t ms, float angle);
    bool IsAtRest() const { return m_ease == kEaseRested; }

    float m_startAngle;
    float m_endAngle;
    float m_angle = 0.0f;
    uint32_t m_duration;
    float m_step = 0.0f;
    uint8_t m_backward;
    uint8_t m_forward = 1;
    float m_axis[3];
    float m_centreX, m_centreY;
    float m_baseStep = 0.0f;
    uint32_t m_spinUpSteps = 0;
    uint32_t m_spinDownSteps = 0;
    float m_minStep = 0.0f;
    float m_maxStep = 0.0f;
    float m_accel = 0.0f;
    float m_stopAngle = 0.0f;
    uint8_t m_stopPending = 0;
    uint8_t m_stopAtLimit = 0;
    static constexpr uint8_t kEaseOff = 0, kEaseRunning = 1, kEaseRested = 2;
    uint8_t m_ease = kEaseOff;
    uint32_t m_easeStart = 0;
    uint32_t m_easeMs = 0;
    float m_easeFrom = 0.0f;
    float m_easeWay = 0.0f;

private:
    // Running from the start angle now; raises the start list.
    void Begin();
    void ApplyRotation();
    void UpdateEase();
};

} // namespace Ctl2D
