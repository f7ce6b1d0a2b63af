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

    // The smallest and largest of `count` indices from `start`, when the device scanned that range
    // of the buffer's present content before (a mesh draws the same ranges every frame).
    bool FindScannedRange(uint32_t start, uint32_t count, uint32_t* lo, uint32_t* hi) const;
    void KeepScannedRange(uint32_t start, uint32_t count, uint32_t lo, uint32_t hi);

private:
    struct SScanned {
        uint32_t version = 0; // content version scanned (0: none)
        uint32_t start = 0, count = 0, lo = 0, hi = 0;
    };
    Format m_format;
    SScanned m_scanned[4];
    uint32_t m_nextScanned = 0;
};

} // namespace plat::gfx
