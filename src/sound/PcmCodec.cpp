/*
 * Splits a block into an 18-byte wave header, assembled byte by byte, and the PCM bytes after it,
 * which Decode copies out unchanged.
 */
#include "sound/PcmCodec.h"

#include <algorithm>
#include <cstring>

plat::audio::WaveFormat CPcmCodec::ReadHeader(const uint8_t* p)
{
    auto u16 = [p](int o) { return uint16_t(p[o] | p[o + 1] << 8); };
    auto u32 = [p](int o) { return uint32_t(p[o]) | uint32_t(p[o + 1]) << 8 | uint32_t(p[o + 2]) << 16 | uint32_t(p[o + 3]) << 24; };
    plat::audio::WaveFormat f;
    f.formatTag = u16(0);
    f.channels = u16(2);
    f.samplesPerSec = u32(4);
    f.avgBytesPerSec = u32(8);
    f.blockAlign = u16(12);
    f.bitsPerSample = u16(14);
    f.extraSize = u16(16);
    return f;
}

uint32_t CPcmCodec::Decode(const uint8_t* data, uint32_t length, std::vector<uint8_t>& out, uint32_t expected,
                           plat::audio::WaveFormat& format)
{
    if (!data || length <= HEADER_SIZE)
        return 0;
    format = ReadHeader(data);
    uint32_t n = length - HEADER_SIZE;
    // With an expected size the output keeps that size: for 100 expected and 60 PCM bytes, 40
    // zeros follow and 60 is returned; of 150 bytes only the first 100 are kept.
    if (expected) {
        out.assign(expected, 0);
        n = std::min(n, expected);
    } else {
        out.resize(n);
    }
    std::memcpy(out.data(), data + HEADER_SIZE, n);
    return n;
}
