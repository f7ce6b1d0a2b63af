#pragma once
// A scene node that draws a list of camera-facing textured quads in one draw, with one texture
// and one render state. Billboards come from one pool of 256 records shared by all sets; the
// pool lives while at least one set exists.
#include <cstdint>
#include <list>

#include "platform/math/Math.h"
#include "system/scene/Renderable.h"
#include "system/scene/SceneNode.h"

struct SBillboard {
    plat::math::Vector3 position; // in the set's space, or along the camera's axes in mode 1
    float width = 0.0f;
    float height = 0.0f;
    float rotation = 0.0f; // about the view axis, radians
    uint32_t colour = 0xFFFFFFFF;
};

struct STexRect;

class CBillboardSet : public CSceneNode, public IRenderable {
public:
    // Layout XYZ | DIFFUSE | TEX1, 24 bytes.
    struct SVertex {
        float x, y, z;
        uint32_t colour;
        float u, v;
    };
    static constexpr uint32_t kPoolSize = 256;

    // Raises the set count (the first set fills the pool) and makes a set.
    static CBillboardSet* Create();
    ~CBillboardSet() override;

    // Takes a record from the pool; null (and an error in the run-time log) when it is empty.
    SBillboard* CreateBillboard(const plat::math::Vector3& position, float width, float height);
    // Returns every billboard of the set to the pool.
    void ClearBillboards();
    // The set's picture becomes one frame of a UI picture (its texture and rectangle).
    void ShowFrame(const STexRect& frame);

    // World matrix = scaling by the world scale with the world position as translation row.
    void Update() override;
    // Queues the set while visible, keyed by the squared distance to the camera's eye.
    void Submit() override;
    // One lock, one index fill and one draw for all billboards of the set.
    void Render() override;

    // Fills 4 vertices per billboard for a camera whose rotation (inverse view without
    // translation) is `cameraRotation`; `surfaceWidth` and `surfaceHeight` are the padded sizes
    // of the texture (used with the texture rectangle).
    void BuildVertices(const plat::math::Matrix& cameraRotation, uint32_t surfaceWidth, uint32_t surfaceHeight,
                       SVertex* out) const;
    // 6 indices per billboard from `base`: 4q, 4q+2, 4q+1, 4q+1, 4q+2, 4q+3.
    static void BuildIndices(uint32_t count, uint16_t* out);

    uint32_t GetBillboardCount() const { return uint32_t(m_billboards.size()); }
    const plat::math::Matrix& GetWorldMatrix() const { return m_world; }
    static uint32_t GetPoolFree();
    static uint32_t GetSetCount();

    uint32_t texture = 0;
    uint32_t rectLeft = 0, rectTop = 0, rectRight = 0, rectBottom = 0;
    uint8_t useRect = 0;
    uint32_t mode = 0; // 0 facing the camera at set positions; 1 positions along the camera's axes

private:
    CBillboardSet();
    static void FillPool();

    std::list<SBillboard*> m_billboards;
    plat::math::Matrix m_world = plat::math::Matrix::Identity();
};
