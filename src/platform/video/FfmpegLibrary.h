#pragma once
// FFmpeg's libraries, loaded the first time a recording needs them. They pull in about a hundred
// shared libraries of their own (codecs, network protocols, ...), which every other run of the
// client (the log-in screen, a song) would map and relocate for nothing: the program does not link
// them, and the video code calls them through this table.
#include <string>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/error.h>
#include <libavutil/frame.h>
#include <libavutil/mathematics.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace plat::video {

// Every FFmpeg function the video code calls.
#define QEL_FFMPEG_FUNCTIONS(F) \
    F(av_channel_layout_default) \
    F(av_channel_layout_uninit) \
    F(av_find_best_stream) \
    F(av_frame_alloc) \
    F(av_frame_free) \
    F(av_frame_get_buffer) \
    F(av_frame_make_writable) \
    F(av_interleaved_write_frame) \
    F(av_new_packet) \
    F(av_packet_alloc) \
    F(av_packet_free) \
    F(av_packet_rescale_ts) \
    F(av_packet_unref) \
    F(av_read_frame) \
    F(av_rescale_q) \
    F(av_strerror) \
    F(av_write_trailer) \
    F(avcodec_alloc_context3) \
    F(avcodec_find_encoder) \
    F(avcodec_free_context) \
    F(avcodec_open2) \
    F(avcodec_parameters_copy) \
    F(avcodec_parameters_from_context) \
    F(avcodec_receive_packet) \
    F(avcodec_send_frame) \
    F(avformat_alloc_output_context2) \
    F(avformat_close_input) \
    F(avformat_find_stream_info) \
    F(avformat_free_context) \
    F(avformat_new_stream) \
    F(avformat_open_input) \
    F(avformat_write_header) \
    F(avio_closep) \
    F(avio_open) \
    F(swr_alloc_set_opts2) \
    F(swr_convert) \
    F(swr_free) \
    F(swr_get_out_samples) \
    F(swr_init) \
    F(sws_freeContext) \
    F(sws_getContext) \
    F(sws_scale)

struct SFfmpeg {
#define QEL_FFMPEG_MEMBER(name) decltype(&::name) name = nullptr;
    QEL_FFMPEG_FUNCTIONS(QEL_FFMPEG_MEMBER)
#undef QEL_FFMPEG_MEMBER
};

// The table, its libraries loaded on the first call (by the names of the major versions the
// program was built against, from the system's library path); null when one of them or one of
// the functions is missing, with `error` saying which (the same each call).
const SFfmpeg* LoadFfmpeg(std::string* error = nullptr);

// The table once LoadFfmpeg has succeeded, else null (it loads nothing).
const SFfmpeg* LoadedFfmpeg();

} // namespace plat::video
