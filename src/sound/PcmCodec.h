#pragma once
// An 18-byte wave-format header followed by PCM bytes.
#include "sound/AudioCodec.h"

class CPcmCodec : public IAudioCodec {
public:
    static constexpr uint32_t HEADER_SIZE = 18;
    uint32_t Decode(const uint8_t* data, uint32_t length, std::vector<uint8_t>& out, uint32_t expected,
                    plat::audio::WaveFormat& format) override;
    // Reads the little-endian 18-byte header.
    static plat::audio::WaveFormat ReadHeader(const uint8_t* p);
};
