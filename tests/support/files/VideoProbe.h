#pragma once
// Opens a video file the way a player does (libavformat and libavcodec) and reports what a
// player would show and play: container, codec, size, frame rate, every decoded picture (as RGB)
// and the whole sound track (16-bit interleaved).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace fixture {

struct SVideoProbe {
    std::string container;   // the demuxer's name ("avi")
    std::string videoCodec;  // the decoder's name ("mpeg4")
    int width = 0;
    int height = 0;
    double frameRate = 0;    // the stream's average frame rate
    int videoProfile = -99;  // as the decoder read them from the stream (-99 none)
    int videoLevel = -99;
    int frames = 0;          // pictures decoded
    bool hasAudio = false;
    std::string audioCodec;
    int audioRate = 0;
    int audioChannels = 0;
    std::vector<int16_t> audio; // interleaved samples
};

// `onFrame(index, rgb, width, height)` sees each picture (rows top-down, 3 bytes a pixel).
// False when the file cannot be opened or decoded.
bool ProbeVideo(const std::string& path, SVideoProbe& out,
                const std::function<void(int, const uint8_t*, int, int)>& onFrame = {});

// The recorder's test picture as the renderer hands it over (BGRA, bottom row first): the top half
// red, the bottom half blue, and a white column kColumnWidth wide at ColumnX(index).
constexpr int kColumnWidth = 8;
inline int ColumnX(int index) { return 100 + index * 10; }
std::vector<uint8_t> TestPatternFrame(int index, int width, int height);

// Zero crossings a second of one channel of interleaved stereo, between two sample frames:
// twice the pitch of a pure tone.
double CrossingsPerSecond(const std::vector<int16_t>& stereo, int rate, int64_t from, int64_t to);
// Largest absolute sample between two frames.
int PeakBetween(const std::vector<int16_t>& stereo, int64_t from, int64_t to);

} // namespace fixture
