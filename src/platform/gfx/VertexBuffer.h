#pragma once
// Vertex data in memory, mirrored by the back end on first use after a change.
#include "platform/gfx/MemoryBuffer.h"

namespace plat::gfx {

class VertexBuffer : public MemoryBuffer {
public:
    Result GetDesc(VertexBufferDesc* desc) const;

    uint32_t Fvf() const { return m_fvf; }

    VertexBuffer(std::shared_ptr<Backend> backend, uint32_t length, uint32_t usage, uint32_t fvf, Pool pool);
    ~VertexBuffer() override;

private:
    uint32_t m_fvf;
};

} // namespace plat::gfx
