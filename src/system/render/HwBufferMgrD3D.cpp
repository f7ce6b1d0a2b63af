#include "system/render/HwBufferMgrD3D.h"

#include <algorithm>

#include "platform/gfx/Device.h"
#include "system/base/QelException.h"
#include "system/render/RenderSysD3D.h"

using namespace plat::gfx;

namespace {

const char kHwBufferMgrD3DSource[] = ".\\system\\HwBufferMgrD3D";

SVertexFormat g_formats[kMaxVertexFormats];
uint32_t g_formatCount = 0;
IHwBufferMgr* g_bufferMgr = nullptr;

} // namespace

uint32_t RegisterVertexFormat(uint32_t size, uint32_t fvf)
{
    if (g_formatCount >= kMaxVertexFormats) return kMaxVertexFormats - 1;
    g_formats[g_formatCount] = {size, fvf};
    return g_formatCount++;
}

uint32_t GetVertexFormatCount() { return g_formatCount; }

const SVertexFormat& GetVertexFormat(uint32_t index) { return g_formats[index < g_formatCount ? index : 0]; }

// Registered at start-up in this order; drawing code names its shared buffer by these indices.
const uint32_t g_vfColorLine = RegisterVertexFormat(16, FVF_XYZ | FVF_DIFFUSE);
const uint32_t g_vfTextured = RegisterVertexFormat(24, FVF_XYZ | FVF_DIFFUSE | FVF_TEX1);
const uint32_t g_vfScreenTextured = RegisterVertexFormat(28, FVF_XYZRHW | FVF_DIFFUSE | FVF_TEX1);

// ---- buffers ----

IHwBuffer::IHwBuffer(uint32_t size, uint32_t usage, bool managed, bool software)
    : m_size(size), m_usage(usage), m_managed(managed && !(usage & HWBUF_DYNAMIC)), m_software(software)
{
}

IHwBuffer::~IHwBuffer() = default;

void* IHwBuffer::Lock(uint32_t offset, uint32_t size, uint32_t kind)
{
    void* p = LockImp(offset, size, kind);
    m_locked = true;
    return p;
}

void IHwBuffer::Unlock()
{
    UnlockImp();
    m_locked = false;
}

IHwVtxBuffer::IHwVtxBuffer(uint32_t vertexSize, uint32_t vertexCount, uint32_t usage, bool managed, bool software)
    : IHwBuffer(vertexSize * vertexCount, usage, managed, software), m_vertexSize(vertexSize), m_vertexCount(vertexCount)
{
}

IHwVtxBuffer::~IHwVtxBuffer()
{
    if (IHwBufferMgr* mgr = IHwBufferMgr::Get()) mgr->UnregisterVertexBuffer(this);
}

IHwIdxBuffer::IHwIdxBuffer(uint32_t indexSize, uint32_t indexCount, uint32_t usage, bool managed, bool software)
    : IHwBuffer(indexSize * indexCount, usage, managed, software), m_indexSize(indexSize), m_elementSize(indexSize),
      m_indexCount(indexCount)
{
}

IHwIdxBuffer::~IHwIdxBuffer()
{
    if (IHwBufferMgr* mgr = IHwBufferMgr::Get()) mgr->UnregisterIndexBuffer(this);
}

namespace {

uint32_t UsageOf(const IHwBuffer& b)
{
    uint32_t u = 0;
    if (b.IsDynamic()) u |= USAGE_DYNAMIC;
    if (b.IsWriteOnly()) u |= USAGE_WRITEONLY;
    if (b.IsSoftware()) u |= USAGE_SOFTWAREPROCESSING;
    return u;
}

uint32_t LockFlagsOf(const IHwBuffer& b, uint32_t kind)
{
    switch (kind) {
    case HWLOCK_READONLY: return b.IsWriteOnly() ? 0u : uint32_t(LOCK_READONLY);
    case HWLOCK_DISCARD: return b.IsDynamic() ? uint32_t(LOCK_DISCARD) : 0u;
    case HWLOCK_NOOVERWRITE: return b.IsDynamic() ? uint32_t(LOCK_NOOVERWRITE) : 0u;
    default: return 0;
    }
}

} // namespace

CHwVtxBufferD3D::CHwVtxBufferD3D(Device* device, uint32_t vertexSize, uint32_t vertexCount, uint32_t usage,
                                 bool managed, bool software)
    : IHwVtxBuffer(vertexSize, vertexCount, usage, managed, software), m_device(device)
{
}

CHwVtxBufferD3D::~CHwVtxBufferD3D() { ReleaseD3DVertexBuffer(); }

void CHwVtxBufferD3D::CreateD3DVertexBuffer()
{
    Result r = m_device ? m_device->CreateVertexBuffer(m_size, UsageOf(*this), 0, m_managed ? POOL_MANAGED : POOL_DEFAULT,
                                                       &m_buffer)
                        : ERR_INVALIDCALL;
    if (Failed(r))
        ThrowQelException(kHwBufferMgrD3DSource, __LINE__, "CHwVtxBufferD3D::CreateD3DVertexBuffer", "Can't create vertex buffer\n%s",
                          ErrorDescription(r));
}

void CHwVtxBufferD3D::ReleaseD3DVertexBuffer() { SafeRelease(m_buffer); }

void* CHwVtxBufferD3D::LockImp(uint32_t offset, uint32_t size, uint32_t kind)
{
    void* p = nullptr;
    Result r = m_buffer ? m_buffer->Lock(offset, size, &p, LockFlagsOf(*this, kind)) : ERR_INVALIDCALL;
    if (Failed(r))
        ThrowQelException(kHwBufferMgrD3DSource, __LINE__, "CHwVtxBufferD3D::LockImp", "Can't lock vertex buffer\n%s",
                          ErrorDescription(r));
    return p;
}

void CHwVtxBufferD3D::UnlockImp()
{
    Result r = m_buffer ? m_buffer->Unlock() : ERR_INVALIDCALL;
    if (Failed(r))
        ThrowQelException(kHwBufferMgrD3DSource, __LINE__, "CHwVtxBufferD3D::UnlockImp", "Can't unlock vertex buffer\n%s",
                          ErrorDescription(r));
}

void* CHwVtxBufferD3D::LockElements(uint32_t* first, uint32_t count)
{
    return Lock(*first * m_vertexSize, count * m_vertexSize, HWLOCK_NORMAL);
}

void* CHwDynVtxBufferD3D::LockAppend(uint32_t* first, uint32_t count)
{
    uint32_t kind = HWLOCK_NOOVERWRITE;
    if (m_position + count > m_vertexCount) {
        m_position = 0;
        kind = HWLOCK_DISCARD;
    }
    void* p = Lock(m_position * m_vertexSize, count * m_vertexSize, kind);
    *first = m_position;
    m_position += count;
    return p;
}

CHwIdxBufferD3D::CHwIdxBufferD3D(Device* device, uint32_t indexSize, uint32_t indexCount, uint32_t usage, bool managed,
                                 bool software)
    : IHwIdxBuffer(indexSize, indexCount, usage, managed, software), m_device(device)
{
}

CHwIdxBufferD3D::~CHwIdxBufferD3D() { ReleaseD3DIndexBuffer(); }

void CHwIdxBufferD3D::CreateD3DIndexBuffer()
{
    Format f = m_indexSize == 2 ? FMT_INDEX16 : m_indexSize == 4 ? FMT_INDEX32 : FMT_UNKNOWN;
    Result r = m_device ? m_device->CreateIndexBuffer(m_size, UsageOf(*this), f, m_managed ? POOL_MANAGED : POOL_DEFAULT,
                                                      &m_buffer)
                        : ERR_INVALIDCALL;
    if (Failed(r))
        ThrowQelException(kHwBufferMgrD3DSource, __LINE__, "CHwIdxBufferD3D::CreateD3DIndexBuffer", "Can't create index buffer\n%s",
                          ErrorDescription(r));
}

void CHwIdxBufferD3D::ReleaseD3DIndexBuffer() { SafeRelease(m_buffer); }

void* CHwIdxBufferD3D::LockImp(uint32_t offset, uint32_t size, uint32_t kind)
{
    void* p = nullptr;
    Result r = m_buffer ? m_buffer->Lock(offset, size, &p, LockFlagsOf(*this, kind)) : ERR_INVALIDCALL;
    if (Failed(r))
        ThrowQelException(kHwBufferMgrD3DSource, __LINE__, "CHwIdxBufferD3D::LockImp", "Can't lock index buffer\n%s",
                          ErrorDescription(r));
    return p;
}

void CHwIdxBufferD3D::UnlockImp()
{
    Result r = m_buffer ? m_buffer->Unlock() : ERR_INVALIDCALL;
    if (Failed(r))
        ThrowQelException(kHwBufferMgrD3DSource, __LINE__, "CHwIdxBufferD3D::UnlockImp", "Can't unlock index buffer\n%s",
                          ErrorDescription(r));
}

void* CHwIdxBufferD3D::LockElements(uint32_t* first, uint32_t count)
{
    return Lock(*first * m_elementSize, count * m_elementSize, HWLOCK_NORMAL);
}

void* CHwDynIdxBufferD3D::LockAppend(uint32_t* first, uint32_t count)
{
    uint32_t kind = HWLOCK_NOOVERWRITE;
    if (m_position + count > m_indexCount) {
        m_position = 0;
        kind = HWLOCK_DISCARD;
    }
    void* p = Lock(m_position * m_elementSize, count * m_elementSize, kind);
    *first = m_position;
    m_position += count;
    return p;
}

// ---- managers ----

IHwBufferMgr::IHwBufferMgr() { g_bufferMgr = this; }

IHwBufferMgr::~IHwBufferMgr()
{
    // Each deletion unregisters the buffer, so the lists are copied first.
    std::list<IHwVtxBuffer*> vertex = m_vertexBuffers;
    for (IHwVtxBuffer* b : vertex) delete b;
    std::list<IHwIdxBuffer*> index = m_indexBuffers;
    for (IHwIdxBuffer* b : index) delete b;
    m_vertexBuffers.clear();
    m_indexBuffers.clear();
    if (g_bufferMgr == this) g_bufferMgr = nullptr;
}

IHwBufferMgr* IHwBufferMgr::Get() { return g_bufferMgr; }

CHwBufferMgrD3D::CHwBufferMgrD3D() = default;

bool IHwBufferMgr::HasVertexBuffer(const IHwVtxBuffer* buffer) const
{
    return buffer && std::find(m_vertexBuffers.begin(), m_vertexBuffers.end(), buffer) != m_vertexBuffers.end();
}

CHwBufferMgrD3D::~CHwBufferMgrD3D() = default;

CHwBufferMgrD3D* CHwBufferMgrD3D::Get() { return dynamic_cast<CHwBufferMgrD3D*>(IHwBufferMgr::Get()); }

IHwVtxBuffer* CHwBufferMgrD3D::NewVertexBuffer(uint32_t vertexSize, uint32_t vertexCount, uint32_t usage, bool managed,
                                               bool software)
{
    if (usage & HWBUF_DYNAMIC) return new CHwDynVtxBufferD3D(m_device, vertexSize, vertexCount, usage, managed, software);
    return new CHwVtxBufferD3D(m_device, vertexSize, vertexCount, usage, managed, software);
}

IHwIdxBuffer* CHwBufferMgrD3D::NewIndexBuffer(uint32_t indexSize, uint32_t indexCount, uint32_t usage, bool managed,
                                              bool software)
{
    if (usage & HWBUF_DYNAMIC) return new CHwDynIdxBufferD3D(m_device, indexSize, indexCount, usage, managed, software);
    return new CHwIdxBufferD3D(m_device, indexSize, indexCount, usage, managed, software);
}

CHwVtxBufferD3D* CHwBufferMgrD3D::CreateVertexBuffer(uint32_t vertexSize, uint32_t vertexCount, uint32_t usage,
                                                     bool managed, bool software)
{
    auto* b = static_cast<CHwVtxBufferD3D*>(NewVertexBuffer(vertexSize, vertexCount, usage, managed, software));
    try {
        b->CreateD3DVertexBuffer();
    } catch (...) {
        delete b;
        throw;
    }
    m_vertexBuffers.push_back(b);
    return b;
}

CHwIdxBufferD3D* CHwBufferMgrD3D::CreateIndexBuffer(uint32_t indexSize, uint32_t indexCount, uint32_t usage,
                                                    bool managed, bool software)
{
    auto* b = static_cast<CHwIdxBufferD3D*>(NewIndexBuffer(indexSize, indexCount, usage, managed, software));
    try {
        b->CreateD3DIndexBuffer();
    } catch (...) {
        delete b;
        throw;
    }
    m_indexBuffers.push_back(b);
    return b;
}

void CHwBufferMgrD3D::UnregisterVertexBuffer(IHwVtxBuffer* buffer) { IHwBufferMgr::UnregisterVertexBuffer(buffer); }

void CHwBufferMgrD3D::UnregisterIndexBuffer(IHwIdxBuffer* buffer) { IHwBufferMgr::UnregisterIndexBuffer(buffer); }

void IHwBufferMgr::UnregisterVertexBuffer(IHwVtxBuffer* buffer)
{
    for (auto it = m_vertexBuffers.begin(); it != m_vertexBuffers.end(); ++it)
        if (*it == buffer) {
            m_vertexBuffers.erase(it);
            return;
        }
}

void IHwBufferMgr::UnregisterIndexBuffer(IHwIdxBuffer* buffer)
{
    for (auto it = m_indexBuffers.begin(); it != m_indexBuffers.end(); ++it)
        if (*it == buffer) {
            m_indexBuffers.erase(it);
            return;
        }
}

void CHwBufferMgrD3D::Initialize()
{
    IRenderSys* rs = IRenderSys::Get();
    m_device = rs ? rs->GetDevice() : nullptr;
    for (uint32_t i = 0; i < GetVertexFormatCount(); ++i)
        m_sharedVertex.push_back(
            CreateVertexBuffer(GetVertexFormat(i).size, kSharedElements, HWBUF_DYNAMIC | HWBUF_WRITEONLY, true, false));
    m_sharedIndex = CreateIndexBuffer(2, kSharedElements, HWBUF_DYNAMIC | HWBUF_WRITEONLY, true, false);
}

void CHwBufferMgrD3D::ReleaseSharedBuffers()
{
    for (CHwVtxBufferD3D* b : m_sharedVertex) delete b;
    m_sharedVertex.clear();
    delete m_sharedIndex;
    m_sharedIndex = nullptr;
}

CHwVtxBufferD3D* CHwBufferMgrD3D::GetSharedVertexBuffer(uint32_t format)
{
    return format < m_sharedVertex.size() ? m_sharedVertex[format] : nullptr;
}

CHwIdxBufferD3D* CHwBufferMgrD3D::GetSharedIndexBuffer() { return m_sharedIndex; }

void CHwBufferMgrD3D::OnLostDevice()
{
    for (IHwVtxBuffer* b : m_vertexBuffers)
        if (!b->IsManaged()) static_cast<CHwVtxBufferD3D*>(b)->ReleaseD3DVertexBuffer();
    for (IHwIdxBuffer* b : m_indexBuffers)
        if (!b->IsManaged()) static_cast<CHwIdxBufferD3D*>(b)->ReleaseD3DIndexBuffer();
}

void CHwBufferMgrD3D::OnResetDevice()
{
    for (IHwVtxBuffer* b : m_vertexBuffers)
        if (!b->IsManaged()) static_cast<CHwVtxBufferD3D*>(b)->CreateD3DVertexBuffer();
    for (IHwIdxBuffer* b : m_indexBuffers)
        if (!b->IsManaged()) static_cast<CHwIdxBufferD3D*>(b)->CreateD3DIndexBuffer();
}
