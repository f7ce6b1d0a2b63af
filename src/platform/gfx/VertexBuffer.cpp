/*
 * Builds a vertex buffer that adds only its fvf value to the memory buffer base, and describes it
 * to callers from the base's usage, pool and size plus that value.
 */
#include "platform/gfx/VertexBuffer.h"

namespace plat::gfx {

VertexBuffer::VertexBuffer(std::shared_ptr<Backend> backend, uint32_t length, uint32_t usage, uint32_t fvf, Pool pool)
    : MemoryBuffer(std::move(backend), RTYPE_VERTEXBUFFER, length, usage, pool), m_fvf(fvf)
{
    CountForReset();
}

VertexBuffer::~VertexBuffer() = default;

Result VertexBuffer::GetDesc(VertexBufferDesc* desc) const
{
    if (!desc) return ERR_INVALIDCALL;
    desc->Usage = GetUsage();
    desc->Pool = GetPool();
    desc->Size = Size();
    desc->FVF = m_fvf;
    return OK;
}

} // namespace plat::gfx
