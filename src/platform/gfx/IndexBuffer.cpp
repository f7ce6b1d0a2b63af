#include "platform/gfx/IndexBuffer.h"

#include <algorithm>

#include "platform/gfx/Backend.h"

namespace plat::gfx {

IndexBuffer::IndexBuffer(std::shared_ptr<Backend> backend, uint32_t length, uint32_t usage, Format format, Pool pool)
    : Resource(std::move(backend), RTYPE_INDEXBUFFER, pool, usage), m_bytes(length), m_format(format)
{
    CountForReset();
}

IndexBuffer::~IndexBuffer() = default;

Result IndexBuffer::Lock(uint32_t offset, uint32_t size, void** data, uint32_t flags)
{
    if (!data || m_locked) return ERR_INVALIDCALL;
    *data = nullptr;
    uint32_t total = uint32_t(m_bytes.size());
    if (offset > total) return ERR_INVALIDCALL;
    if (size == 0) size = total - offset;
    if (size > total - offset) return ERR_INVALIDCALL;
    m_locked = true;
    m_lastLockFlags = flags;
    *data = m_bytes.data() + offset;
    m_lockBegin = offset;
    m_lockEnd = (flags & LOCK_READONLY) ? offset : offset + size;
    return OK;
}

Result IndexBuffer::Unlock()
{
    if (!m_locked) return ERR_INVALIDCALL;
    m_locked = false;
    if (m_lockEnd > m_lockBegin) {
        std::lock_guard<std::mutex> guard(ContentLock());
        if (m_dirtyEnd <= m_dirtyBegin) {
            m_dirtyBegin = m_lockBegin;
            m_dirtyEnd = m_lockEnd;
        } else {
            m_dirtyBegin = std::min(m_dirtyBegin, m_lockBegin);
            m_dirtyEnd = std::max(m_dirtyEnd, m_lockEnd);
        }
        Touch();
    }
    return OK;
}

void IndexBuffer::TakeDirtyRange(uint32_t* begin, uint32_t* end)
{
    std::lock_guard<std::mutex> guard(ContentLock());
    *begin = m_dirtyBegin;
    *end = m_dirtyEnd;
    m_dirtyBegin = m_dirtyEnd = 0;
}

Result IndexBuffer::GetDesc(IndexBufferDesc* desc) const
{
    if (!desc) return ERR_INVALIDCALL;
    desc->Format = m_format;
    desc->Usage = GetUsage();
    desc->Pool = GetPool();
    desc->Size = Size();
    return OK;
}

} // namespace plat::gfx
