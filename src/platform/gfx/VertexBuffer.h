#pragma once
// Vertex data in memory, mirrored by the back end on first use after a change.
#include <vector>

#include "platform/gfx/Resource.h"

namespace plat::gfx {

class VertexBuffer : public Resource {
public:
    // Locks `size` bytes from `offset` (size 0: to the end). LOCK_DISCARD and LOCK_NOOVERWRITE
    // are accepted on dynamic buffers; the content is kept in both cases.
    Result Lock(uint32_t offset, uint32_t size, void** data, uint32_t flags);
    Result Unlock();
    Result GetDesc(VertexBufferDesc* desc) const;

    uint32_t Size() const { return uint32_t(m_bytes.size()); }
    uint32_t Fvf() const { return m_fvf; }
    const uint8_t* Data() const { return m_bytes.data(); }
    bool IsLocked() const { return m_locked; }
    // Flags of the last lock (tests of the engine's lock kinds).
    uint32_t LastLockFlags() const { return m_lastLockFlags; }
    // The byte range written since the back end last mirrored the buffer.
    void TakeDirtyRange(uint32_t* begin, uint32_t* end);

    VertexBuffer(std::shared_ptr<Backend> backend, uint32_t length, uint32_t usage, uint32_t fvf, Pool pool);
    ~VertexBuffer() override;

private:
    std::vector<uint8_t> m_bytes;
    uint32_t m_fvf;
    bool m_locked = false;
    uint32_t m_lastLockFlags = 0;
    uint32_t m_dirtyBegin = 0;
    uint32_t m_dirtyEnd = 0;
    uint32_t m_lockBegin = 0;
    uint32_t m_lockEnd = 0;
};

} // namespace plat::gfx
