#pragma once
// Little-endian byte writer for building file fixtures in tests.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace testsupport {

class CByteWriter {
public:
    std::vector<uint8_t> bytes;

    CByteWriter& U8(uint8_t v) { bytes.push_back(v); return *this; }
    CByteWriter& U16(uint16_t v) { return U8(uint8_t(v)).U8(uint8_t(v >> 8)); }
    CByteWriter& U32(uint32_t v) { return U16(uint16_t(v)).U16(uint16_t(v >> 16)); }
    CByteWriter& F32(float f)
    {
        uint32_t v;
        std::memcpy(&v, &f, 4);
        return U32(v);
    }
    CByteWriter& Floats(const float* f, size_t n)
    {
        for (size_t i = 0; i < n; ++i)
            F32(f[i]);
        return *this;
    }
    CByteWriter& Raw(const void* p, size_t n)
    {
        const uint8_t* b = static_cast<const uint8_t*>(p);
        bytes.insert(bytes.end(), b, b + n);
        return *this;
    }
    // Text padded with zeros to a field of `width` bytes (cut to fit).
    CByteWriter& Fixed(const std::string& s, size_t width)
    {
        for (size_t i = 0; i < width; ++i)
            U8(i < s.size() ? uint8_t(s[i]) : 0);
        return *this;
    }
    // Text followed by its terminating zero.
    CByteWriter& CStr(const std::string& s) { Raw(s.data(), s.size()); return U8(0); }
};

} // namespace testsupport

// The client has a byte writer of its own (note/chart/ByteWriter.h): this one lives in its own
// namespace, so that the two never share a linker symbol.
using testsupport::CByteWriter;
