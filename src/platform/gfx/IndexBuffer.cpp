/*
 * Remembers the lowest and highest index of up to four scanned ranges. An entry carries the
 * content version it was scanned at, so a write that raises the version outdates it without
 * clearing.
 */
#include "platform/gfx/IndexBuffer.h"

#include <iterator>

namespace plat::gfx {

IndexBuffer::IndexBuffer(std::shared_ptr<Backend> backend, uint32_t length, uint32_t usage, Format format, Pool pool)
    : MemoryBuffer(std::move(backend), RTYPE_INDEXBUFFER, length, usage, pool), m_format(format)
{
    CountForReset();
}

IndexBuffer::~IndexBuffer() = default;

Result IndexBuffer::GetDesc(IndexBufferDesc* desc) const
{
    if (!desc) return ERR_INVALIDCALL;
    desc->Format = m_format;
    desc->Usage = GetUsage();
    desc->Pool = GetPool();
    desc->Size = Size();
    return OK;
}

bool IndexBuffer::FindScannedRange(uint32_t start, uint32_t count, uint32_t* lo, uint32_t* hi) const
{
    const uint32_t version = Version();
    // Versions start at 1, so an unfilled entry with version 0 does not match a new buffer.
    for (const SScanned& s : m_scanned)
        if (s.version == version && s.start == start && s.count == count) {
            *lo = s.lo;
            *hi = s.hi;
            return true;
        }
    return false;
}

void IndexBuffer::KeepScannedRange(uint32_t start, uint32_t count, uint32_t lo, uint32_t hi)
{
    m_scanned[m_nextScanned] = {Version(), start, count, lo, hi};
    // Replaces the oldest entry next: after slot 3 comes slot 0.
    m_nextScanned = (m_nextScanned + 1) % uint32_t(std::size(m_scanned));
}

} // namespace plat::gfx
