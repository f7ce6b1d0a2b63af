#pragma once
// 16- or 32-bit index data in memory, mirrored by the back end on first use after a change.
#include <vector>

#include "platform/gfx/Resource.h"

namespace plat::gfx {

class IndexBuffer : public Resource {
public:
    Result Lock(uint32_t offset, uint32_t size, void** data, uint32_t flags);
    Result Unlock();
    Result GetDesc(IndexBufferDesc* desc) const;

    uint32_t Size() const { return uint32_t(m_bytes.size()); }
    Format GetFormat() const { return m_format; }
    uint32_t IndexSize() const { return m_format == FMT_INDEX32 ? 4 : 2; }
    const uint8_t* Data() const { return m_bytes.data(); }
    bool IsLocked() const { return m_locked; }
    // Flags of the last lock (tests of the engine's lock kinds).
    uint32_t LastLockFlags() const { return m_lastLockFlags; }
    void TakeDirtyRange(uint32_t* begin, uint32_t* end);

    IndexBuffer(std::shared_ptr<Backend> backend, uint32_t length, uint32_t usage, Format format, Pool pool);
    ~IndexBuffer() override;

private:
    std::vector<uint8_t> m_bytes;
    Format m_format;
    bool m_locked = false;
    uint32_t m_lastLockFlags = 0;
    uint32_t m_dirtyBegin = 0;
    uint32_t m_dirtyEnd = 0;
    uint32_t m_lockBegin = 0;
    uint32_t m_lockEnd = 0;
};

} // namespace plat::gfx
