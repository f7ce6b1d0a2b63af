#pragma once
// Hardware vertex and index buffers over the graphics device, and their manager: it creates and
// lists every buffer, keeps one shared dynamic vertex buffer per registered vertex format and
// one shared dynamic index buffer for the many small batches of a frame, and releases and
// re-creates the default-pool buffers around a device reset.
#include <cstddef>
#include <cstdint>
#include <list>
#include <vector>

namespace plat::gfx {
class Device;
class IndexBuffer;
class VertexBuffer;
} // namespace plat::gfx

// Usage flags of a hardware buffer.
enum EHwBufferUsage : uint32_t { HWBUF_DYNAMIC = 2, HWBUF_WRITEONLY = 4 };
// Lock kinds: 0 plain, 1 read-only, 2 discard, 3 no-overwrite.
enum EHwLockKind : uint32_t { HWLOCK_NORMAL = 0, HWLOCK_READONLY = 1, HWLOCK_DISCARD = 2, HWLOCK_NOOVERWRITE = 3 };

// The registered vertex formats: {vertex size, vertex-format code}, registered in this order.
struct SVertexFormat {
    uint32_t size;
    uint32_t fvf;
};
constexpr uint32_t kMaxVertexFormats = 32;
// Registers a format and returns its index (start-up only; the table holds 32).
uint32_t RegisterVertexFormat(uint32_t size, uint32_t fvf);
uint32_t GetVertexFormatCount();
const SVertexFormat& GetVertexFormat(uint32_t index);
// Indices of the three formats the engine registers.
extern const uint32_t g_vfColorLine;      // 16 bytes, XYZ | DIFFUSE
extern const uint32_t g_vfTextured;       // 24 bytes, XYZ | DIFFUSE | TEX1
extern const uint32_t g_vfScreenTextured; // 28 bytes, XYZRHW | DIFFUSE | TEX1

class IHwBuffer {
public:
    IHwBuffer(uint32_t size, uint32_t usage, bool managed, bool software);
    virtual void* LockImp(uint32_t offset, uint32_t size, uint32_t kind) = 0;
    virtual void UnlockImp() = 0;
    virtual ~IHwBuffer();
    // Returns the writable address of the locked range, or null.
    virtual void* Lock(uint32_t offset, uint32_t size, uint32_t kind);
    virtual void Unlock();
    // Locks `count` elements: from *first (plain buffers) or appended in a ring (dynamic
    // buffers, which write the first element's index to *first).
    virtual void* LockElements(uint32_t* first, uint32_t count) = 0;

    uint32_t GetSize() const { return m_size; }
    uint32_t GetUsage() const { return m_usage; }
    bool IsLocked() const { return m_locked; }
    bool IsManaged() const { return m_managed; }
    bool IsSoftware() const { return m_software; }
    bool IsDynamic() const { return (m_usage & HWBUF_DYNAMIC) != 0; }
    bool IsWriteOnly() const { return (m_usage & HWBUF_WRITEONLY) != 0; }

protected:
    uint32_t m_size;
    uint32_t m_usage;
    bool m_locked = false;
    bool m_managed;
    bool m_software;
};

class IHwVtxBuffer : public IHwBuffer {
public:
    IHwVtxBuffer(uint32_t vertexSize, uint32_t vertexCount, uint32_t usage, bool managed, bool software);
    ~IHwVtxBuffer() override;
    uint32_t GetVertexSize() const { return m_vertexSize; }
    uint32_t GetVertexCount() const { return m_vertexCount; }

protected:
    uint32_t m_vertexSize;
    uint32_t m_vertexCount;
};

class IHwIdxBuffer : public IHwBuffer {
public:
    IHwIdxBuffer(uint32_t indexSize, uint32_t indexCount, uint32_t usage, bool managed, bool software);
    ~IHwIdxBuffer() override;
    uint32_t GetIndexSize() const { return m_indexSize; }
    uint32_t GetElementSize() const { return m_elementSize; }
    uint32_t GetIndexCount() const { return m_indexCount; }

protected:
    uint32_t m_indexSize;
    uint32_t m_elementSize;
    uint32_t m_indexCount;
};

class CHwVtxBufferD3D : public IHwVtxBuffer {
public:
    CHwVtxBufferD3D(plat::gfx::Device* device, uint32_t vertexSize, uint32_t vertexCount, uint32_t usage, bool managed,
                    bool software);
    ~CHwVtxBufferD3D() override;
    void* LockImp(uint32_t offset, uint32_t size, uint32_t kind) override;
    void UnlockImp() override;
    void* LockElements(uint32_t* first, uint32_t count) override;
    void CreateD3DVertexBuffer();
    void ReleaseD3DVertexBuffer();
    plat::gfx::VertexBuffer* GetD3DBuffer() const { return m_buffer; }

protected:
    plat::gfx::Device* m_device;
    plat::gfx::VertexBuffer* m_buffer = nullptr;
};

class CHwDynVtxBufferD3D : public CHwVtxBufferD3D {
public:
    using CHwVtxBufferD3D::CHwVtxBufferD3D;
    void* LockElements(uint32_t* first, uint32_t count) override { return LockAppend(first, count); }
    void* LockAppend(uint32_t* first, uint32_t count);
    uint32_t GetWritePosition() const { return m_position; }

private:
    uint32_t m_position = 0;
};

class CHwIdxBufferD3D : public IHwIdxBuffer {
public:
    CHwIdxBufferD3D(plat::gfx::Device* device, uint32_t indexSize, uint32_t indexCount, uint32_t usage, bool managed,
                    bool software);
    ~CHwIdxBufferD3D() override;
    void* LockImp(uint32_t offset, uint32_t size, uint32_t kind) override;
    void UnlockImp() override;
    void* LockElements(uint32_t* first, uint32_t count) override;
    void CreateD3DIndexBuffer();
    void ReleaseD3DIndexBuffer();
    plat::gfx::IndexBuffer* GetD3DBuffer() const { return m_buffer; }

protected:
    plat::gfx::Device* m_device;
    plat::gfx::IndexBuffer* m_buffer = nullptr;
};

class CHwDynIdxBufferD3D : public CHwIdxBufferD3D {
public:
    using CHwIdxBufferD3D::CHwIdxBufferD3D;
    void* LockElements(uint32_t* first, uint32_t count) override { return LockAppend(first, count); }
    void* LockAppend(uint32_t* first, uint32_t count);
    uint32_t GetWritePosition() const { return m_position; }

private:
    uint32_t m_position = 0;
};

class IHwBufferMgr {
public:
    IHwBufferMgr();
    virtual ~IHwBufferMgr();
    static IHwBufferMgr* Get();

    virtual IHwVtxBuffer* NewVertexBuffer(uint32_t vertexSize, uint32_t vertexCount, uint32_t usage, bool managed,
                                          bool software) = 0;
    virtual IHwIdxBuffer* NewIndexBuffer(uint32_t indexSize, uint32_t indexCount, uint32_t usage, bool managed,
                                         bool software) = 0;
    // Unlink the first node of the list that holds the buffer (also while the manager is
    // destroyed).
    virtual void UnregisterVertexBuffer(IHwVtxBuffer* buffer);
    virtual void UnregisterIndexBuffer(IHwIdxBuffer* buffer);
    // Whether the buffer is registered (still alive and owned by this manager).
    bool HasVertexBuffer(const IHwVtxBuffer* buffer) const;

protected:
    std::list<IHwVtxBuffer*> m_vertexBuffers;
    std::list<IHwIdxBuffer*> m_indexBuffers;
};

class CHwBufferMgrD3D : public IHwBufferMgr {
public:
    static constexpr uint32_t kSharedElements = 2048;

    CHwBufferMgrD3D();
    ~CHwBufferMgrD3D() override;
    static CHwBufferMgrD3D* Get();

    IHwVtxBuffer* NewVertexBuffer(uint32_t vertexSize, uint32_t vertexCount, uint32_t usage, bool managed,
                                  bool software) override;
    IHwIdxBuffer* NewIndexBuffer(uint32_t indexSize, uint32_t indexCount, uint32_t usage, bool managed,
                                 bool software) override;
    virtual void Initialize();
    virtual void ReleaseSharedBuffers();
    virtual CHwVtxBufferD3D* CreateVertexBuffer(uint32_t vertexSize, uint32_t vertexCount, uint32_t usage, bool managed,
                                                bool software);
    virtual CHwIdxBufferD3D* CreateIndexBuffer(uint32_t indexSize, uint32_t indexCount, uint32_t usage, bool managed,
                                               bool software);
    void UnregisterVertexBuffer(IHwVtxBuffer* buffer) override;
    void UnregisterIndexBuffer(IHwIdxBuffer* buffer) override;
    virtual CHwVtxBufferD3D* GetSharedVertexBuffer(uint32_t format);
    virtual CHwIdxBufferD3D* GetSharedIndexBuffer();

    void OnLostDevice();
    void OnResetDevice();
    size_t GetVertexBufferCount() const { return m_vertexBuffers.size(); }
    size_t GetIndexBufferCount() const { return m_indexBuffers.size(); }

private:
    plat::gfx::Device* m_device = nullptr;
    std::vector<CHwVtxBufferD3D*> m_sharedVertex;
    CHwIdxBufferD3D* m_sharedIndex = nullptr;
};
