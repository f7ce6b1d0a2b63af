#pragma once
// Appends little-endian values to a byte buffer (files the client writes, and test fixtures).
// Its name differs from the test support's CByteWriter: two classes of one name with inline
// members of different shapes would be merged by the linker in a program that holds both.
#include <cstddef>
#include <cstdint>
#include <vector>

class CFileByteWriter {
public:
    void Bytes(const void* data, size_t size)
    {
        const auto* p = static_cast<const uint8_t*>(data);
        m_bytes.insert(m_bytes.end(), p, p + size);
    }
    void U8(uint8_t v) { m_bytes.push_back(v); }
    void U16(uint16_t v)
    {
        U8(static_cast<uint8_t>(v));
        U8(static_cast<uint8_t>(v >> 8));
    }
    void U32(uint32_t v)
    {
        U16(static_cast<uint16_t>(v));
        U16(static_cast<uint16_t>(v >> 16));
    }
    void U32s(const uint32_t* v, size_t n)
    {
        for (size_t i = 0; i < n; ++i)
            U32(v[i]);
    }
    void Zeros(size_t n) { m_bytes.insert(m_bytes.end(), n, 0); }
    size_t Size() const { return m_bytes.size(); }
    std::vector<uint8_t>& Data() { return m_bytes; }
    std::vector<uint8_t> Take() { return std::move(m_bytes); }

private:
    std::vector<uint8_t> m_bytes;
};
