#include "sound/ChunkBuffer.h"

#include <cstring>

uint8_t* CChunkBuffer::WritePtr()
{
    if (m_vChunks.empty() || m_nUsed >= CHUNK_SIZE)
        return nullptr;
    return m_vChunks.back().get() + m_nUsed;
}

void CChunkBuffer::Advance(uint32_t n)
{
    if (m_vChunks.empty() || n > CHUNK_SIZE - m_nUsed)
        return;
    m_nUsed += n;
    if (m_nUsed == CHUNK_SIZE) {
        m_vChunks.push_back(std::make_unique<uint8_t[]>(CHUNK_SIZE));
        m_nUsed = 0;
    }
}

uint32_t CChunkBuffer::CopyOut(std::vector<uint8_t>& out) const
{
    if (m_vChunks.empty())
        return 0;
    size_t size = (m_vChunks.size() - 1) * size_t(CHUNK_SIZE) + m_nUsed;
    if (size == 0 || size > UINT32_MAX)
        return 0;
    out.resize(size);
    for (size_t i = 0; i < m_vChunks.size(); ++i) {
        size_t n = i + 1 < m_vChunks.size() ? CHUNK_SIZE : m_nUsed;
        std::memcpy(out.data() + i * CHUNK_SIZE, m_vChunks[i].get(), n);
    }
    return uint32_t(size);
}

void CChunkBuffer::Free()
{
    m_vChunks.clear();
    m_nUsed = 0;
}
