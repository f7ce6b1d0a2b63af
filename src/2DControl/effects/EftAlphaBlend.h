#pragma once
// Fades an element's alpha from a start value to an end value, optionally back again.
#include "2DControl/effects/EftBase.h"

namespace Ctl2D {

struct SEftAlphaBlendParam {
    C2DElement* target = nullptr;
    uint32_t interval = 50;
    float startAlpha = 0.0f;
    float endAlpha = 1.0f;
    uint32_t startTime = 0;
    uint32_t duration = 1000;
    bool backward = false;
    int32_t repeatTimes = 1;
};

class CEftAlphaBlend : public CEftBase {
public:
    explicit CEftAlphaBlend(const SEftAlphaBlendParam& param);

    void Update() override;
    const char* GetKindName() const override { return "AlphaBlend"; }
    void Reset() override;
    void SetInterval(uint32_t ms) override;
    // Start alpha, reset, start.
    void Play();

    float m_startAlpha;
    float m_endAlpha;
    uint32_t m_duration;
    float m_step = 0.0f;
    uint8_t m_backward;
    uint8_t m_forward = 1;

protected:
    void FirstStep() override;
    void OneStep() override;
};

// Attaches to an element the fade that tip windows carry: alpha 0.65 held, stepping every 50 ms
// over 1000 ms, once; it is made stopped. True when made.
bool AttachFadeEffect(C2DElement* target);

} // namespace Ctl2D
