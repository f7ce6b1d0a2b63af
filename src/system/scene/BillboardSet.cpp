/*
 * Draws sets of textured quads, one draw call per set. Billboards are borrowed from a pool shared
 * by all sets, filled when the first set is created and freed with the last. Update builds the
 * world matrix from the set's scale and position, Submit computes a sort key and queues the set
 * with the scene, and Render writes four vertices and six indices per billboard into shared
 * buffers. Update has to follow a change of scale or position for Render to show it.
 */
#include "system/scene/BillboardSet.h"

#include <memory>
#include <vector>

#include "platform/gfx/Device.h"
#include "system/scene/CameraMgr.h"
#include "system/render/HwBufferMgrD3D.h"
#include "system/base/LogMgr.h"
#include "system/render/RenderSysD3D.h"
#include "system/scene/SceneMgr.h"
#include "system/render/TextureMgr.h"
#include "system/render/TextureStages.h"

using namespace plat::math;

namespace {
// The free billboards. The list is never destroyed: a set kept for the whole process (a state
// held until exit) may still give its billboards back, and they must stay reachable after the
// static destructors have run.
std::vector<SBillboard*>& Pool()
{
    static auto* pool = new std::vector<SBillboard*>;
    return *pool;
}
// Live sets: raised in Create and lowered in the destructor, so a set made any other way would
// upset the life of the pool.
uint32_t g_setCount = 0;
} // namespace

void CBillboardSet::FillPool()
{
    Pool().reserve(kPoolSize);
    for (uint32_t i = 0; i < kPoolSize; ++i)
        Pool().push_back(new SBillboard);
}

CBillboardSet* CBillboardSet::Create()
{
    if (g_setCount++ == 0)
        FillPool();
    return new CBillboardSet;
}

CBillboardSet::CBillboardSet()
{
    m_lighting = 0; // billboards are unlit
}

CBillboardSet::~CBillboardSet()
{
    // The billboards go back first, so that the last set's own are in the pool when it is deleted
    // below.
    ClearBillboards();
    if (g_setCount && --g_setCount == 0) {
        for (SBillboard* b : Pool())
            delete b;
        Pool().clear();
        Pool().shrink_to_fit();
    }
}

uint32_t CBillboardSet::GetPoolFree()
{
    return uint32_t(Pool().size());
}

uint32_t CBillboardSet::GetSetCount()
{
    return g_setCount;
}

SBillboard* CBillboardSet::CreateBillboard(const Vector3& position, float width, float height)
{
    // The pool does not grow: once all sets together have taken kPoolSize billboards, callers get
    // null and must check for it.
    if (Pool().empty()) {
        if (CLogMgr* log = CLogMgr::Get())
            log->Write(LOG_ERROR, "system\\BillboardSet", 227, "CBillboardSet::CreateBillboard",
                       "Billboard pool exhausted!");
        return nullptr;
    }
    SBillboard* b = Pool().back();
    Pool().pop_back();
    // A pooled billboard still carries the values of its last use, so they are set again here.
    b->position = position;
    b->width = width;
    b->height = height;
    b->rotation = 0.0f;
    b->colour = 0xFFFFFFFF;
    // The set keeps the pointer, and the caller may use it only until ClearBillboards or the end
    // of the set.
    m_billboards.push_back(b);
    return b;
}

void CBillboardSet::ShowFrame(const STexRect& frame)
{
    texture = frame.handle;
    rectLeft = uint32_t(frame.left);
    rectTop = uint32_t(frame.top);
    rectRight = uint32_t(frame.right);
    rectBottom = uint32_t(frame.bottom);
    useRect = 1;
}

void CBillboardSet::ClearBillboards()
{
    for (SBillboard* b : m_billboards)
        Pool().push_back(b);
    m_billboards.clear();
}

void CBillboardSet::Update()
{
    MatrixScaling(&m_world, worldScale.x, worldScale.y, worldScale.z);
    // The translation goes into the fourth row, as row vectors need, after MatrixScaling has
    // written the whole matrix.
    m_world._41 = worldPosition.x;
    m_world._42 = worldPosition.y;
    m_world._43 = worldPosition.z;
}

void CBillboardSet::BuildVertices(const Matrix& cameraRotation, uint32_t surfaceWidth, uint32_t surfaceHeight,
                                  SVertex* out) const
{
    // Corner order is lower left, lower right, upper left, upper right. Texture v runs downwards,
    // so the lower corners take v = 1.
    static const Vector2 kCorners[4] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}};
    float uv[4][2] = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};
    if (useRect) {
        const float w = surfaceWidth ? float(surfaceWidth) : 0.0f;
        const float h = surfaceHeight ? float(surfaceHeight) : 0.0f;
        // Texels become fractions of the surface: edges 64 and 128 on a 256-wide surface give 0.25
        // and 0.5. An unknown size of 0 gives 0 instead of a division by zero.
        const float l = w ? rectLeft / w : 0.0f, r = w ? rectRight / w : 0.0f;
        const float t = h ? rectTop / h : 0.0f, b = h ? rectBottom / h : 0.0f;
        const float rect[4][2] = {{l, b}, {r, b}, {l, t}, {r, t}};
        for (int i = 0; i < 4; ++i)
            uv[i][0] = rect[i][0], uv[i][1] = rect[i][1];
    }
    for (const SBillboard* bb : m_billboards) {
        Matrix m;
        MatrixRotationZ(&m, bb->rotation);
        // The order decides what the camera turns. In mode 1 the position is set before the
        // product, so offsets turn with the camera; in mode 0 it is set after, so only the quad
        // turns and its place in the set stays. Any other mode applies neither position nor
        // camera.
        if (mode == 1) {
            m._41 = bb->position.x;
            m._42 = bb->position.y;
            m._43 = bb->position.z;
            m *= cameraRotation;
        } else if (mode == 0) {
            m *= cameraRotation;
            m._41 = bb->position.x;
            m._42 = bb->position.y;
            m._43 = bb->position.z;
        }
        for (int c = 0; c < 4; ++c) {
            // Scaling the first two rows equals scaling the corner before it is rotated, and
            // leaves the position row alone: width 4 turns the corners at -0.5 and 0.5 into -2 and
            // 2.
            m.m[0][c] *= bb->width;
            m.m[1][c] *= bb->height;
        }
        Vector4 corners[4];
        Vec2TransformArray(corners, sizeof(Vector4), kCorners, sizeof(Vector2), &m, 4);
        for (int i = 0; i < 4; ++i) {
            out->x = corners[i].x;
            out->y = corners[i].y;
            out->z = corners[i].z;
            out->colour = bb->colour;
            out->u = uv[i][0];
            out->v = uv[i][1];
            ++out;
        }
    }
}

void CBillboardSet::BuildIndices(uint32_t count, uint16_t* out)
{
    for (uint32_t q = 0; q < count; ++q) {
        // Quad 1 gives 4, 6, 5 and 5, 6, 7. Indices are 16 bits wide, so count may be at most
        // 16384.
        const uint16_t b = uint16_t(4 * q);
        const uint16_t six[6] = {b, uint16_t(b + 2), uint16_t(b + 1), uint16_t(b + 1), uint16_t(b + 2), uint16_t(b + 3)};
        for (int i = 0; i < 6; ++i)
            *out++ = six[i];
    }
}

void CBillboardSet::Submit()
{
    if (!m_visible)
        return;
    if (CCameraMgr* cameras = CCameraMgr::Get()) {
        Vector3 d = worldPosition - cameras->GetCurrentCamera()->GetEyePosition();
        // Squared distance orders sets just as distance does and saves the root. It is measured to
        // the set's position, not to single billboards.
        m_sortKey = Vec3LengthSq(&d);
    }
    if (CSceneMgr* scene = CSceneMgr::Get())
        scene->Enqueue(this);
}

void CBillboardSet::Render()
{
    CRenderSysD3D* rs = CRenderSysD3D::Get();
    CHwBufferMgrD3D* buffers = CHwBufferMgrD3D::Get();
    CCameraMgr* cameras = CCameraMgr::Get();
    if (m_billboards.empty() || !rs || !rs->GetDevice() || !buffers || !cameras)
        return;
    ApplyRenderState();
    rs->SetWorldTransform(&m_world);
    const uint32_t n = uint32_t(m_billboards.size());
    CHwVtxBufferD3D* vb = buffers->GetSharedVertexBuffer(g_vfTextured);
    CHwIdxBufferD3D* ib = buffers->GetSharedIndexBuffer();
    if (!vb || !ib)
        return;
    uint32_t surfaceWidth = 0, surfaceHeight = 0;
    if (CTextureMgr* tm = CTextureMgr::Get()) {
        surfaceWidth = tm->GetSurfaceWidth(texture);
        surfaceHeight = tm->GetSurfaceHeight(texture);
    }
    uint32_t baseVertex = 0, startIndex = 0;
    // The lock reports where in the shared buffer the vertices start. The indices count from 0, so
    // the draw call has to add baseVertex; three billboards take 12 vertices, 18 indices and 6
    // triangles.
    auto* v = static_cast<SVertex*>(vb->LockElements(&baseVertex, 4 * n));
    if (!v)
        return;
    BuildVertices(cameras->GetInverseView(), surfaceWidth, surfaceHeight, v);
    vb->Unlock();
    auto* idx = static_cast<uint16_t*>(ib->LockElements(&startIndex, 6 * n));
    if (!idx)
        return;
    BuildIndices(n, idx);
    ib->Unlock();
    plat::gfx::Device* dev = rs->GetDevice();
    // The picture in its own colours, whatever the draw before left on the stage.
    SetStage0Modulate(dev, true);
    rs->SetTexture(0, texture);
    dev->SetFVF(plat::gfx::FVF_XYZ | plat::gfx::FVF_DIFFUSE | plat::gfx::FVF_TEX1);
    rs->SetStreamSource(0, vb);
    rs->SetIndices(ib);
    dev->DrawIndexedPrimitive(plat::gfx::PT_TRIANGLELIST, int32_t(baseVertex), 0, 4 * n, startIndex, 2 * n);
}
