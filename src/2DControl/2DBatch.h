#pragma once
// The single drawing back end of the 2D interface: textured quads, coloured primitives, texts
// and 3D objects inside a screen rectangle, each with a depth and a world matrix. Elements reach
// it through Get2DBatch(); the UI manager creates it and fills the slot.
#include <cstdint>

#include "2DControl/MatrixPool.h"

namespace plat::math {
struct Matrix;
}

namespace Ctl2D {

struct SRectF {
    float left, top, right, bottom;
};
struct SRectI {
    int32_t left, top, right, bottom;
};
struct SPoint3 {
    float x, y, z;
};

enum EPrimitiveKind : uint32_t {
    kPrimLine = 0,
    kPrimTriangle = 1,
    kPrimTriangleOutline = 2,
    kPrimFilledRect = 3,
};

// A 3D object drawn inside a rectangle: it draws itself and carries a camera mode.
class I2DObject3D {
public:
    virtual ~I2DObject3D() = default;
    virtual void Render() = 0;
    uint8_t cameraMode = 0;
};

class C2DBatch {
public:
    C2DBatch() = default;
    virtual ~C2DBatch() = default;
    C2DBatch(const C2DBatch&) = delete;
    C2DBatch& operator=(const C2DBatch&) = delete;

    virtual void SetDeferred(bool deferred) = 0;
    // Colours of the corners: top-left, top-right, bottom-left, bottom-right.
    virtual void DrawPicEx(const SRectF& dest, uint32_t depth, const SRectF& uv, uint32_t texture,
                           const uint32_t colours[4], const plat::math::Matrix* world) = 0;
    virtual void DrawPic(const SRectF& dest, uint32_t depth, const SRectF& uv, uint32_t texture,
                         uint32_t colour, const plat::math::Matrix* world) = 0;
    // points: up to three (x, y) pairs; a filled rectangle uses the first four floats as
    // left, top, right, bottom.
    virtual void DrawPrimitive(const float points[6], uint32_t depth, uint32_t colour,
                               const plat::math::Matrix* world, uint32_t kind) = 0;
    virtual void Draw3D(const SRectI& rect, uint32_t depth, I2DObject3D* object, int lightChoice) = 0;
    virtual void DrawString(const SRectI& rect, uint32_t depth, uint32_t font, const char* text,
                            int32_t count, uint32_t format, uint32_t colour, int32_t shadowMode,
                            uint32_t shadowColour, const plat::math::Matrix* world) = 0;
    virtual void Clear() = 0;
    virtual void Flush() = 0;
    // Always drawn at once: a quad with explicit corners (top-left, top-right, bottom-left,
    // bottom-right); z is not used.
    virtual void DrawQuadCorners(const SPoint3 corners[4], const SRectF& uv, uint32_t texture,
                                 const uint32_t colours[4], const plat::math::Matrix* world) = 0;

    CMatrixPool& GetMatrixPool() { return m_matrixPool; }

private:
    CMatrixPool m_matrixPool;
};

// The process-wide batch (null before the UI manager's initialisation and after its shutdown).
C2DBatch* Get2DBatch();
// Installs the batch in the slot (the caller keeps ownership); returns the previous one.
C2DBatch* Set2DBatch(C2DBatch* batch);

} // namespace Ctl2D
