/*
 * Computes CRC-32 one byte at a time from a 256-entry table built at compile time.
 */
#include "system/base/Crc32.h"

namespace {
struct CrcTable {
    uint32_t v[256];
    constexpr CrcTable() : v()
    {
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            // One step per bit: entry 128 reaches 1 after seven shifts and becomes 0xEDB88320 on
            // the eighth.
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            v[i] = c;
        }
    }
};
constexpr CrcTable kTable;
} // namespace

uint32_t Crc32(const void* data, size_t length)
{
    const uint8_t* p = static_cast<const uint8_t*>(data);
    uint32_t c = 0xFFFFFFFFu;
    // Null data is treated like empty data; both give 0.
    if (p)
        for (size_t i = 0; i < length; ++i)
            c = kTable.v[(c ^ p[i]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}
