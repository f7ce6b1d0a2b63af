#include "platform/gfx/IndexBuffer.h"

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

} // namespace plat::gfx
