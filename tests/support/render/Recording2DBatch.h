#pragma once
// A 2D batch for tests: records every call in submission order and installs itself in the
// process-wide batch slot for its lifetime.
#include <cstdint>
#include <string>
#include <vector>

#include "2DControl/batch/2DBatch.h"
#include "platform/math/Matrix.h"

namespace testsupport {

struct SBatchCall {
    enum Kind { kPic, kPicEx, kQuadCorners, kPrimitive, k3D, kString };
    Kind kind = kPic;
    Ctl2D::SRectF dest{};
    Ctl2D::SRectF uv{};
    Ctl2D::SPoint3 corners[4]{};
    uint32_t depth = 0;
    uint32_t texture = 0;
    // Pictures and corner quads fill all four; a primitive or a string sets only the first and
    // leaves the rest 0.
    uint32_t colours[4]{};
    float points[6]{};
    uint32_t primKind = 0;
    Ctl2D::SRectI rect{};
    std::string text;
    uint32_t font = 0;
    int32_t shadowMode = 0;
    uint32_t shadowColour = 0;
    // The caller's pointer, good for telling null from non-null or comparing addresses; the matrix
    // behind it may be gone by the time a test looks.
    const void* world = nullptr;
    plat::math::Matrix worldValue = plat::math::Matrix::Identity(); // the world matrix when the call was made
    const Ctl2D::I2DObject3D* object = nullptr;
    int lightChoice = 0;
};

class CRecording2DBatch : public Ctl2D::C2DBatch {
public:
    CRecording2DBatch();
    ~CRecording2DBatch() override;

    void SetDeferred(bool deferred) override { m_deferred = deferred; }
    void DrawPicEx(const Ctl2D::SRectF& dest, uint32_t depth, const Ctl2D::SRectF& uv, uint32_t texture,
                   const uint32_t colours[4], const plat::math::Matrix* world) override;
    void DrawPic(const Ctl2D::SRectF& dest, uint32_t depth, const Ctl2D::SRectF& uv, uint32_t texture,
                 uint32_t colour, const plat::math::Matrix* world) override;
    void DrawPrimitive(const float points[6], uint32_t depth, uint32_t colour, const plat::math::Matrix* world,
                       uint32_t kind) override;
    void Draw3D(const Ctl2D::SRectI& rect, uint32_t depth, Ctl2D::I2DObject3D* object, int lightChoice) override;
    void DrawString(const Ctl2D::SRectI& rect, uint32_t depth, uint32_t font, const char* text, int32_t count,
                    uint32_t format, uint32_t colour, int32_t shadowMode, uint32_t shadowColour,
                    const plat::math::Matrix* world) override;
    // Code that clears the batch before drawing also drops what was recorded earlier, while Flush
    // keeps the list for the test to read.
    void Clear() override { calls.clear(); }
    void Flush() override {}
    void DrawQuadCorners(const Ctl2D::SPoint3 corners[4], const Ctl2D::SRectF& uv, uint32_t texture,
                         const uint32_t colours[4], const plat::math::Matrix* world) override;

    std::vector<SBatchCall> calls;

private:
    bool m_deferred = false;
    // Not owned: it goes back into the slot on destruction, so it must still be alive then.
    Ctl2D::C2DBatch* m_previous = nullptr;
};

} // namespace testsupport
