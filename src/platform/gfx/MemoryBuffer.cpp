/*
 * Lends out pointers into a byte vector and gathers the written parts into a single dirty range.
 * Lock checks and notes the range, Unlock merges it and raises the version, and TakeDirtyRange
 * hands it over and empties it.
 */
#include "platform/gfx/MemoryBuffer.h"

#include <algorithm>

#include "platform/gfx/Backend.h"

namespace plat::gfx {

MemoryBuffer::MemoryBuffer(std::shared_ptr<Backend> backend, ResourceType type, uint32_t length, uint32_t usage,
                           Pool pool)
    : Resource(std::move(backend), type, pool, usage), m_bytes(length)
{
}

Result MemoryBuffer::Lock(uint32_t offset, uint32_t size, void** data, uint32_t flags)
{
    if (!data || m_locked) return ERR_INVALIDCALL;
    *data = nullptr;
    uint32_t total = uint32_t(m_bytes.size());
    if (offset > total) return ERR_INVALIDCALL;
    if (size == 0) size = total - offset;
    // Compared by subtraction, since offset + size could wrap around; offset is already known not
    // to exceed total.
    if (size > total - offset) return ERR_INVALIDCALL;
    m_locked = true;
    m_lastLockFlags = flags;
    *data = m_bytes.data() + offset;
    m_lockBegin = offset;
    // A read-only lock notes an empty range, so Unlock changes neither dirty range nor version.
    m_lockEnd = (flags & LOCK_READONLY) ? offset : offset + size;
    return OK;
}

Result MemoryBuffer::Unlock()
{
    if (!m_locked) return ERR_INVALIDCALL;
    m_locked = false;
    if (m_lockEnd > m_lockBegin) {
        std::lock_guard<std::mutex> guard(ContentLock());
        if (m_dirtyEnd <= m_dirtyBegin) {
            m_dirtyBegin = m_lockBegin;
            m_dirtyEnd = m_lockEnd;
        } else {
            // The union also covers the gap: 0 to 16 and 64 to 80 give 0 to 80.
            m_dirtyBegin = std::min(m_dirtyBegin, m_lockBegin);
            m_dirtyEnd = std::max(m_dirtyEnd, m_lockEnd);
        }
        Touch();
    }
    return OK;
}

void MemoryBuffer::TakeDirtyRange(uint32_t* begin, uint32_t* end)
{
    std::lock_guard<std::mutex> guard(ContentLock());
    *begin = m_dirtyBegin;
    *end = m_dirtyEnd;
    m_dirtyBegin = m_dirtyEnd = 0;
}

} // namespace plat::gfx
