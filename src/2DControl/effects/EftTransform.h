#pragma once
// Moves an element from a start point to an end point, optionally back again.
#include "2DControl/effects/EftBase.h"
#include "2DControl/effects/EftPair.h"

namespace Ctl2D {

struct SEftTransformParam {
    C2DElement* target = nullptr;
    uint32_t interval = 50;
    // The start point; the layout parser fills in the target's position.
    float startX = 0.0f, startY = 0.0f;
    float endX = 0.0f, endY = 0.0f;
    uint32_t startTime = 0;
    uint32_t duration = 1000;
    bool backward = false;
    int32_t repeatTimes = 1;
};

class CEftTransform : public CEftBase {
public:
    explicit CEftTransform(const SEftTransformParam& param);

    void Update() override;
    const char* GetKindName() const override { return "Transform"; }
    void Reset() override;
    void SetInterval(uint32_t ms) override;
    // Target to the start point, reset, start.
    void Play();

    SEftPair m_start;
    SEftPair m_end;
    uint32_t m_duration;
    SEftPair m_step;
    uint8_t m_backward;
    uint8_t m_forward = 1;
    uint32_t m_givenInterval;

protected:
    void FirstStep() override;
    void OneStep() override;
};

} // namespace Ctl2D
