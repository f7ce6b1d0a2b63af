// Reading a video back as a player does (see VideoProbe.h).
#include "support/files/VideoProbe.h"

#include <algorithm>
#include <cstdlib>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace fixture {

namespace {

// Owns what a probe allocates, so every return of ProbeVideo frees it. The pointers start null,
// which the free functions accept, so a probe that stopped half way is released in the same way.
// One frame and one packet serve both streams in turn.
struct SProbeState {
    AVFormatContext* format = nullptr;
    AVCodecContext* video = nullptr;
    AVCodecContext* audio = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    SwsContext* sws = nullptr;
    // Scratch picture lent to the callback; the next frame overwrites it, so a callback that keeps
    // a picture must copy it.
    std::vector<uint8_t> rgb;
    ~SProbeState()
    {
        sws_freeContext(sws);
        av_packet_free(&packet);
        av_frame_free(&frame);
        avcodec_free_context(&video);
        avcodec_free_context(&audio);
        avformat_close_input(&format);
    }
};

// Returns an opened decoder that the caller must free, or null. avcodec_free_context also sets ctx
// to null, so the one return serves success and failure.
AVCodecContext* OpenDecoder(AVStream* stream)
{
    const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    AVCodecContext* ctx = codec ? avcodec_alloc_context3(codec) : nullptr;
    if (!ctx || avcodec_parameters_to_context(ctx, stream->codecpar) < 0 || avcodec_open2(ctx, codec, nullptr) < 0)
        avcodec_free_context(&ctx);
    return ctx;
}

// Empties the decoder after a send, since one packet may give no picture or several. The loop ends
// on a negative code, both when more input is needed and when a flush is done.
void TakeVideoFrames(SProbeState& s, SVideoProbe& out, const std::function<void(int, const uint8_t*, int, int)>& onFrame)
{
    while (avcodec_receive_frame(s.video, s.frame) >= 0) {
        if (onFrame) {
            const int w = s.frame->width, h = s.frame->height;
            s.sws = sws_getCachedContext(s.sws, w, h, AVPixelFormat(s.frame->format), w, h, AV_PIX_FMT_RGB24, SWS_POINT,
                                         nullptr, nullptr, nullptr);
            // Rows are packed without padding: 320 by 240 takes 230400 bytes at a stride of 960.
            s.rgb.resize(size_t(w) * h * 3);
            uint8_t* dst[1] = {s.rgb.data()};
            int strides[1] = {w * 3};
            sws_scale(s.sws, s.frame->data, s.frame->linesize, 0, h, dst, strides);
            onFrame(out.frames, s.rgb.data(), w, h);
        }
        // Counted after the callback, so the first picture has index 0, and counted without a
        // callback too.
        ++out.frames;
    }
}

void TakeAudioFrames(SProbeState& s, SVideoProbe& out)
{
    while (avcodec_receive_frame(s.audio, s.frame) >= 0) {
        // Only packed 16-bit samples have all channels in data[0]; frames of other formats, planar
        // ones included, add nothing.
        if (s.frame->format != AV_SAMPLE_FMT_S16)
            continue;
        const int16_t* p = reinterpret_cast<const int16_t*>(s.frame->data[0]);
        // nb_samples counts per channel: 1024 stereo samples append 2048 values.
        out.audio.insert(out.audio.end(), p, p + size_t(s.frame->nb_samples) * s.frame->ch_layout.nb_channels);
    }
}

} // namespace

bool ProbeVideo(const std::string& path, SVideoProbe& out, const std::function<void(int, const uint8_t*, int, int)>& onFrame)
{
    out = SVideoProbe{};
    SProbeState s;
    if (avformat_open_input(&s.format, path.c_str(), nullptr, nullptr) < 0 ||
        avformat_find_stream_info(s.format, nullptr) < 0)
        return false;
    out.container = s.format->iformat->name;
    const int vi = av_find_best_stream(s.format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    const int ai = av_find_best_stream(s.format, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (vi < 0 || !(s.video = OpenDecoder(s.format->streams[vi])))
        return false;
    out.videoCodec = s.video->codec->name;
    out.width = s.video->width;
    out.height = s.video->height;
    out.frameRate = av_q2d(s.format->streams[vi]->avg_frame_rate);
    // Sound is optional: without a usable audio decoder hasAudio stays false and the video is
    // still read.
    if (ai >= 0 && (s.audio = OpenDecoder(s.format->streams[ai]))) {
        out.hasAudio = true;
        out.audioCodec = s.audio->codec->name;
        out.audioRate = s.audio->sample_rate;
        out.audioChannels = s.audio->ch_layout.nb_channels;
    }
    s.frame = av_frame_alloc();
    s.packet = av_packet_alloc();
    while (av_read_frame(s.format, s.packet) >= 0) {
        if (s.packet->stream_index == vi && avcodec_send_packet(s.video, s.packet) >= 0)
            TakeVideoFrames(s, out, onFrame);
        else if (s.audio && s.packet->stream_index == ai && avcodec_send_packet(s.audio, s.packet) >= 0)
            TakeAudioFrames(s, out);
        av_packet_unref(s.packet);
    }
    // A null packet flushes the decoder; without it, pictures held back for reordering would be
    // lost.
    avcodec_send_packet(s.video, nullptr);
    TakeVideoFrames(s, out, onFrame);
    out.videoProfile = s.video->profile;
    out.videoLevel = s.video->level;
    if (s.audio) {
        avcodec_send_packet(s.audio, nullptr);
        TakeAudioFrames(s, out);
    }
    return true;
}

std::vector<uint8_t> TestPatternFrame(int index, int width, int height)
{
    std::vector<uint8_t> bgra(size_t(width) * height * 4);
    for (int row = 0; row < height; ++row) {
        // Buffer row 0 is the picture's bottom row.
        const int y = height - 1 - row;
        uint8_t* p = bgra.data() + size_t(row) * width * 4;
        for (int x = 0; x < width; ++x, p += 4) {
            // For index 3 the column covers x 130 to 137.
            const bool column = x >= ColumnX(index) && x < ColumnX(index) + kColumnWidth;
            const bool top = y < height / 2;
            p[0] = column ? 255 : top ? 0 : 255;   // blue
            p[1] = column ? 255 : 0;               // green
            p[2] = column ? 255 : top ? 255 : 0;   // red
            p[3] = 255;
        }
    }
    return bgra;
}

// Looks at the first channel only, with 0 counted as positive. 20 crossings in 1000 frames at rate
// 44100 give 882; fewer than two frames give 0.
double CrossingsPerSecond(const std::vector<int16_t>& stereo, int rate, int64_t from, int64_t to)
{
    to = std::min<int64_t>(to, int64_t(stereo.size() / 2));
    if (to - from < 2)
        return 0;
    int crossings = 0;
    for (int64_t i = from + 1; i < to; ++i)
        if ((stereo[size_t(i - 1) * 2] < 0) != (stereo[size_t(i) * 2] < 0))
            ++crossings;
    return double(crossings) * rate / double(to - from);
}

int PeakBetween(const std::vector<int16_t>& stereo, int64_t from, int64_t to)
{
    int peak = 0;
    to = std::min<int64_t>(to, int64_t(stereo.size() / 2));
    // Covers both channels. Widening to int before abs lets -32768 count as 32768.
    for (int64_t i = std::max<int64_t>(from, 0) * 2; i < to * 2; ++i)
        peak = std::max(peak, std::abs(int(stereo[size_t(i)])));
    return peak;
}

} // namespace fixture
