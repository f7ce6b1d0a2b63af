#pragma once
// A complete Ogg Vorbis stream in memory (chained streams included) decoded to 16-bit PCM.
#include "sound/AudioCodec.h"

class COggVorbisCodec : public IAudioCodec {
public:
    static constexpr uint32_t FEED_SIZE = 4096;
    uint32_t Decode(const uint8_t* data, uint32_t length, std::vector<uint8_t>& out, uint32_t expected,
                    plat::audio::WaveFormat& format) override;
    // x 32,767, truncated toward zero, clamped to the 16-bit range.
    static int16_t FloatToS16(float sample);
};
