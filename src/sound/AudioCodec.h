#pragma once
// Decoders of the key samples of the other game's music files into 16-bit PCM.
#include <cstdint>
#include <vector>

#include "platform/audio/Mixer.h"

class IAudioCodec {
public:
    virtual ~IAudioCodec() = default;
    // Decodes `length` coded bytes. With `expected` 0 the decoder sizes `out` itself; otherwise
    // `out` is made exactly `expected` bytes long and the decoder never writes past it.
    // Returns the decoded byte count (0 on failure).
    virtual uint32_t Decode(const uint8_t* data, uint32_t length, std::vector<uint8_t>& out, uint32_t expected,
                            plat::audio::WaveFormat& format) = 0;
};
