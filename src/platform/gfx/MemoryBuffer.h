#pragma once
// The part that vertex and index buffers share: bytes in memory, locks over byte ranges, and the
// range written since the back end last mirrored the buffer.
#include <vector>

#include "platform/gfx/Resource.h"

namespace plat::gfx {

class MemoryBuffer : public Resource {
public:
    // Locks `size` bytes from `offset` (size 0: to the end). LOCK_DISCARD and LOCK_NOOVERWRITE
    // are accepted on dynamic buffers; the content is kept in both cases.
    Result Lock(uint32_t offset, uint32_t size, void** data, uint32_t flags);
    Result Unlock();

    uint32_t Size() const { return uint32_t(m_bytes.size()); }
    const uint8_t* Data() const { return m_bytes.data(); }
    bool IsLocked() const { return m_locked; }
    // Flags of the last lock (tests of the engine's lock kinds).
    uint32_t LastLockFlags() const { return m_lastLockFlags; }
    // The byte range written since the back end last mirrored the buffer.
    void TakeDirtyRange(uint32_t* begin, uint32_t* end);

protected:
    MemoryBuffer(std::shared_ptr<Backend> backend, ResourceType type, uint32_t length, uint32_t usage, Pool pool);

private:
    std::vector<uint8_t> m_bytes;
    bool m_locked = false;
    uint32_t m_lastLockFlags = 0;
    uint32_t m_dirtyBegin = 0;
    uint32_t m_dirtyEnd = 0;
    uint32_t m_lockBegin = 0;
    uint32_t m_lockEnd = 0;
};

} // namespace plat::gfx
