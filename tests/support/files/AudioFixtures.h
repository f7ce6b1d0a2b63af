#pragma once
// Sound fixtures made by code: sine waves, RIFF WAVE images and Ogg Vorbis images.
#include <cstdint>
#include <string>
#include <vector>

namespace fixture {

// Interleaved 16-bit sine: `frames` frames, every channel the same wave.
std::vector<int16_t> Sine16(int frames, int rate, int channels, double hz, double amplitude);

// A RIFF WAVE image of 16-bit (or 8-bit, given as unsigned bytes) PCM.
std::vector<uint8_t> WaveImage(const std::vector<int16_t>& samples, int rate, int channels);
std::vector<uint8_t> WaveImage8(const std::vector<uint8_t>& samples, int rate, int channels);

// An Ogg Vorbis image of the samples, encoded with libvorbisenc at the given quality.
std::vector<uint8_t> OggImage(const std::vector<int16_t>& samples, int rate, int channels, float quality = 0.6f);

bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes);

} // namespace fixture
