#pragma once
// The recorder's encoder: frames into a temporary AVI as they come (see VideoRecorder.h).
#include <cstdint>
#include <string>

extern "C" {
struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct AVStream;
struct SwsContext;
}

#include "platform/video/VideoRecorder.h"

namespace plat::video {

struct SFfmpeg;

struct CBaseObj::SEncoder {
    const SFfmpeg* ff = nullptr; // FFmpeg's functions, loaded by Create
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVStream* stream = nullptr;
    SwsContext* sws = nullptr;
    AVFrame* picture = nullptr;
    AVPacket* packet = nullptr;
    bool headerWritten = false;

    ~SEncoder();
    // Creates the file; false with `error` set when it cannot.
    bool Create(const std::string& path, std::string& error);
    // Sets up the encoder and writes the header.
    bool Start(int width, int height, int fps, std::string& error);
    // Converts and encodes one bottom-up BGRA frame as frame number `index`.
    bool Encode(const uint8_t* frame, int width, int height, int64_t index, std::string& error);
    // Flushes the encoder, writes the index and closes the file.
    bool Finish(std::string& error);
    // Writes the packets the encoder has ready (all of them at the end).
    bool Drain(std::string& error);
};

// FFmpeg's text for an error code.
std::string AvErrorText(int code);

// The lowest level of MPEG-4 Part 2's Simple profile whose limits (macroblocks a picture and
// macroblocks a second) hold pictures of this size at this rate; 0 when no level does. The
// stream declares it, so that a decoder that checks the level takes the video.
int SimpleProfileLevel(int width, int height, int fps);

} // namespace plat::video
