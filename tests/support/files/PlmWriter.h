#pragma once
// Writes sample containers of the other game's music files: the newest generation ("M30") and
// the older ones with a wave and an Ogg section. Sample data is written as given (a test that
// wants scrambled data scrambles it first).
#include <cstdint>
#include <string>
#include <vector>

namespace fixture {

struct PlmSample {
    std::string name;
    uint32_t codec = 0;
    uint32_t flags = 0;
    uint32_t number = 0;
    uint32_t decodedSize = 0;
    std::vector<uint8_t> data;
};

struct PlmWave {
    std::string name;
    uint16_t formatTag = 1, channels = 1;
    uint32_t rate = 44100;
    uint16_t bits = 16;
    std::vector<uint8_t> pcm;
};

struct PlmOgg {
    std::string name;
    std::vector<uint8_t> data;
};

std::vector<uint8_t> NewestPlm(uint32_t version, uint32_t scramble, const std::vector<PlmSample>& samples);
std::vector<uint8_t> OlderPlm(const char* tag, const std::vector<PlmWave>& waves, const std::vector<PlmOgg>& oggs);
// The 18-byte wave header of a PCM sample followed by its bytes.
std::vector<uint8_t> PcmWithHeader(uint16_t channels, uint32_t rate, const std::vector<uint8_t>& pcm);

} // namespace fixture
