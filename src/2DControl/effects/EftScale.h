#pragma once
// Scales an element about a centre from a start ratio to an end ratio, optionally back again.
#include "2DControl/effects/EftBase.h"
#include "2DControl/effects/EftPair.h"

namespace Ctl2D {

struct SEftScaleParam {
    C2DElement* target = nullptr;
    uint32_t interval = 50;
    float centreX = 0.0f, centreY = 0.0f;
    float startRatioX = 1.0f, startRatioY = 1.0f;
    float endRatioX = 1.0f, endRatioY = 1.0f;
    uint32_t startTime = 0;
    uint32_t duration = 1000;
    bool backward = false;
    int32_t repeatTimes = 1;
};

class CEftScale : public CEftBase {
public:
    explicit CEftScale(const SEftScaleParam& param);

    void Update() override;
    const char* GetKindName() const override { return "Scale"; }
    void Reset() override;
    void SetInterval(uint32_t ms) override;
    // Start ratio, reset, start.
    void Play();

    SEftPair m_start;
    SEftPair m_end;
    uint32_t m_duration;
    SEftPair m_step;
    uint8_t m_backward;
    uint8_t m_forward = 1;
    SEftPair m_centre;

protected:
    void FirstStep() override;
    void OneStep() override;
};

} // namespace Ctl2D
