#pragma once
// Plays one motion on a skeleton between a start and an end time, forwards or backwards, once
// or looping, cross-fading from the previous pose when asked.
#include <cstdint>

#include "platform/math/Matrix.h"

class CHierarchy;
class CMotion;

enum EAnimFlags : uint32_t {
    ANIM_PLAYING = 0x01,
    ANIM_BLENDING = 0x02,
    ANIM_FIRST_UPDATE = 0x04,
    ANIM_REVERSE = 0x10,
};

class CAnimController {
public:
    explicit CAnimController(CHierarchy* skeleton) : m_skeleton(skeleton) {}

    // Plays `motion` from `start` to `end` (both 0: the whole motion; start above end: backwards).
    // With `blend` and an already animated skeleton the current pose fades out over the
    // motion's blend time. `baseMatrices` (one per frame, or null) set the base pose.
    void Play(const CMotion* motion, bool blend, float start, float end, const plat::math::Matrix* baseMatrices);
    // Advances by `ms` milliseconds and samples the motion into the skeleton (also when
    // stopped, so the last pose holds).
    void Advance(float ms);
    // `time` brought into (0, length] by whole lengths; 0 without a motion or a length; a
    // negative time unchanged.
    float WrapTime(float time) const;
    // Ends the play; the pose holds where it is.
    void Stop() { m_flags &= ~ANIM_PLAYING; }
    // Sets or clears the playing bit alone (a screen that pauses or resumes a shown model).
    void SetPlaying(bool playing) { playing ? m_flags |= ANIM_PLAYING : m_flags &= ~ANIM_PLAYING; }

    uint32_t loop = 1;
    float speed = 0.03f; // time units per millisecond: 30 per second
    uint8_t mirror = 0;

    const CMotion* GetMotion() const { return m_motion; }
    float GetCurrentTime() const { return m_current; }
    float GetWrappedTime() const { return m_wrapped; }
    float GetStartTime() const { return m_start; }
    float GetEndTime() const { return m_end; }
    float GetBlendWeight() const { return m_weight; }
    uint32_t GetFlags() const { return m_flags; }
    bool IsPlaying() const { return (m_flags & ANIM_PLAYING) != 0; }

private:
    const CMotion* m_motion = nullptr;
    CHierarchy* m_skeleton;
    float m_current = 0.0f;
    float m_wrapped = 0.0f;
    float m_start = 0.0f;
    float m_end = 0.0f;
    float m_weight = 0.0f;
    uint32_t m_flags = 0;
};
