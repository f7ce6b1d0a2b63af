#pragma once
// 16- or 32-bit index data in memory, mirrored by the back end on first use after a change.
#include "platform/gfx/MemoryBuffer.h"

namespace plat::gfx {

class IndexBuffer : public MemoryBuffer {
public:
    Result GetDesc(IndexBufferDesc* desc) const;

    Format GetFormat() const { return m_format; }
    uint32_t IndexSize() const { return m_format == FMT_INDEX32 ? 4 : 2; }

    IndexBuffer(std::shared_ptr<Backend> backend, uint32_t length, uint32_t usage, Format format, Pool pool);
    ~IndexBuffer() override;

private:
    Format m_format;
};

} // namespace plat::gfx
