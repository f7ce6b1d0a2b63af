#pragma once
// A growing byte buffer made of 32,768-byte chunks, so that decoding a sample of unknown size
// never moves what was already written.
#include <cstdint>
#include <memory>
#include <vector>

class CChunkBuffer {
public:
    static constexpr uint32_t CHUNK_SIZE = 32768;

    CChunkBuffer() { m_vChunks.push_back(std::make_unique<uint8_t[]>(CHUNK_SIZE)); }

    // The free position in the last chunk (null when full or empty).
    uint8_t* WritePtr();
    uint32_t FreeSpace() const { return CHUNK_SIZE - m_nUsed; }
    // Adds n written bytes; a value that would pass the chunk is ignored; filling the chunk
    // exactly appends a new one.
    void Advance(uint32_t n);
    // Copies everything into one block; returns the size (0 when empty).
    uint32_t CopyOut(std::vector<uint8_t>& out) const;
    void Free();
    size_t ChunkCount() const { return m_vChunks.size(); }
    uint32_t UsedInLast() const { return m_nUsed; }

private:
    std::vector<std::unique_ptr<uint8_t[]>> m_vChunks;
    uint32_t m_nUsed = 0;
};
