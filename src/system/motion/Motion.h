#pragma once
// A motion read from a `.mot` file: one key track per animated frame, either whole local
// matrices or rotation, scale and translation keys, with times in the controller's units.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/math/Math.h"
#include "system/files/Resource.h"

class CHierarchy;

class CMotion : public IResource {
public:
    struct STrack {
        uint32_t frame = 0;
        std::vector<plat::math::Matrix> matrices;
        std::vector<plat::math::Quaternion> rotations;
        std::vector<plat::math::Vector3> translations;
        std::vector<plat::math::Vector3> scales;
        std::vector<float> matrixTimes, rotationTimes, translationTimes, scaleTimes;
    };

    // Reads a whole `.mot` image; a damaged file raises the program exception.
    void Load(const void* data, size_t size);
    void Load(const uint8_t* data, size_t size, int mode, float extra) override { Load(static_cast<const void*>(data), size); }
    // Samples every track at `time` into the skeleton's frames, blending with the saved pose by
    // `weight` (1 = all saved pose). Tracks of frames the skeleton lacks are skipped.
    void Apply(float time, float weight, CHierarchy* skeleton, bool mirror) const;

    float GetLength() const { return m_length; }
    float GetBlendRate() const { return m_blendRate; }
    uint32_t GetTrackCount() const { return uint32_t(m_tracks.size()); }
    const STrack& GetTrack(uint32_t i) const { return m_tracks[i]; }

    // Finds the keys around `t`: lo, hi and the fraction between them (negative before the
    // first key, 0 for a single key).
    static void FindKeys(float t, const float* times, uint32_t count, uint32_t* lo, uint32_t* hi, float* fraction);

private:
    float m_length = 0.0f;
    float m_blendRate = 0.002f; // per millisecond: a cross-fade lasts 500 ms
    std::vector<STrack> m_tracks;
};
