#pragma once
// Decoders that turn a sound file (RIFF WAVE with PCM data, or Ogg Vorbis) into interleaved
// signed 16-bit frames, read from a file or from a memory image. The mixer pulls frames from a
// decoder while it plays a stream; a sample is decoded once into a PcmBuffer.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace plat::audio {

// Decoded sound: interleaved 16-bit frames.
struct PcmBuffer {
    int channels = 0;
    int rate = 0;
    std::vector<int16_t> samples; // frames * channels values

    int64_t Frames() const { return channels > 0 ? int64_t(samples.size()) / channels : 0; }
};

class Decoder {
public:
    virtual ~Decoder() = default;
    virtual int Channels() const = 0;           // 1 or 2
    virtual int Rate() const = 0;               // frames per second
    virtual int64_t LengthFrames() const = 0;   // total frames (known for every supported format)
    // Reads up to `frames` frames into `out` (frames * Channels() values); returns the frames
    // read, 0 at the end or on a decoding error.
    virtual int Read(int16_t* out, int frames) = 0;
    // Moves the read position to `frame` (clamped to the length); false when it cannot.
    virtual bool Seek(int64_t frame) = 0;
    virtual int64_t Tell() const = 0;
    // The whole sound when it is already in memory as PCM (no copy needed), else null.
    virtual const int16_t* Direct() const { return nullptr; }
};

// Largest sound a decoder accepts (frames); protects against headers that claim absurd sizes.
constexpr int64_t kMaxFrames = int64_t(44100) * 60 * 30;

// Opens a memory image (the decoder keeps its own copy) or a file; the format is detected from
// the first bytes. Null when the data is not a supported sound.
std::unique_ptr<Decoder> OpenDecoderMemory(const void* data, size_t size);
std::unique_ptr<Decoder> OpenDecoderFile(const std::string& path);

// A decoder over a decoded buffer (shared, so many channels can play one sample).
std::unique_ptr<Decoder> OpenPcmDecoder(std::shared_ptr<const PcmBuffer> pcm);

// Decodes a whole sound; false on failure.
bool DecodeAll(Decoder& decoder, PcmBuffer& out);

// Reads a whole file into memory; false when it cannot be read or is larger than `limit`.
bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& out, size_t limit = size_t(256) << 20);

// The system's Windows-style path ("SE\\x.wav") as a path of this file system.
std::string NativePath(const std::string& path);

} // namespace plat::audio
