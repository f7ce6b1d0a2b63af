// Frames into the temporary AVI, encoded as they come (see VideoRecorder.h).
#include "platform/video/VideoEncoder.h"

extern "C" {
#include <libavutil/imgutils.h>
}

#include "platform/video/FfmpegLibrary.h"

namespace plat::video {

namespace {
// Constant quality (MPEG-4's quantiser scale): faithful colours at a size fit for keeping.
constexpr int kQuantiser = 3;
} // namespace

int SimpleProfileLevel(int width, int height, int fps)
{
    struct SLevel {
        int level;
        int64_t perPicture; // macroblocks
        int64_t perSecond;
    };
    // Ordered from lowest to highest, because the loop returns the first level that fits.
    static constexpr SLevel kLevels[] = {{1, 99, 1485},     {2, 396, 5940},     {3, 396, 11880},
                                         {4, 1200, 36000},  {5, 1620, 40500},   {6, 3600, 108000}};
    if (width <= 0 || height <= 0 || fps <= 0)
        return 0;
    // Partial macroblocks count as whole ones. 640 x 480 is 40 * 30 = 1200 blocks, at 30 fps 36000
    // a second, which is exactly level 4. 1920 x 1080 is 120 * 68 = 8160 blocks, more than the
    // table holds, so the result is 0.
    const int64_t blocks = int64_t((width + 15) / 16) * int64_t((height + 15) / 16);
    for (const SLevel& l : kLevels)
        if (blocks <= l.perPicture && blocks * fps <= l.perSecond)
            return l.level;
    return 0;
}

std::string AvErrorText(int code)
{
    // Uses LoadedFfmpeg so that making an error text never triggers a load; without the table the
    // bare number has to do.
    const SFfmpeg* ff = LoadedFfmpeg();
    if (!ff)
        return "error " + std::to_string(code);
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    ff->av_strerror(code, text, sizeof text);
    return text;
}

CBaseObj::SEncoder::~SEncoder()
{
    if (!ff)
        return; // nothing was made
    // The file is closed before the context that holds its pointer is freed. After Finish the
    // pointer is already null and this is skipped. The stream belongs to the format context and
    // goes with it.
    if (format && format->pb)
        ff->avio_closep(&format->pb);
    ff->avformat_free_context(format);
    ff->avcodec_free_context(&codec);
    ff->sws_freeContext(sws);
    ff->av_frame_free(&picture);
    ff->av_packet_free(&packet);
}

bool CBaseObj::SEncoder::Create(const std::string& path, std::string& error)
{
    // Stored even when null: the destructor reads a null ff as nothing to free. After a later
    // failure the members made so far stay set, and the destructor releases them.
    ff = LoadFfmpeg(&error);
    if (!ff)
        return false;
    int rc = ff->avformat_alloc_output_context2(&format, nullptr, "avi", path.c_str());
    if (rc < 0 || !format) {
        error = "no AVI writer: " + AvErrorText(rc);
        return false;
    }
    rc = ff->avio_open(&format->pb, path.c_str(), AVIO_FLAG_WRITE);
    if (rc < 0) {
        error = "cannot create \"" + path + "\": " + AvErrorText(rc);
        return false;
    }
    return true;
}

bool CBaseObj::SEncoder::Start(int width, int height, int fps, std::string& error)
{
    const AVCodec* encoder = ff->avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    if (!encoder) {
        error = "no MPEG-4 encoder";
        return false;
    }
    codec = ff->avcodec_alloc_context3(encoder);
    picture = ff->av_frame_alloc();
    packet = ff->av_packet_alloc();
    if (!codec || !picture || !packet) {
        error = "out of memory";
        return false;
    }
    codec->width = width;
    codec->height = height;
    // One tick is one frame, so Encode can use the frame index directly as the timestamp.
    codec->time_base = AVRational{1, fps};
    codec->framerate = AVRational{fps, 1};
    codec->gop_size = fps; // a key frame a second
    // Without B-frames the packets leave the encoder in display order.
    codec->max_b_frames = 0;
    codec->pix_fmt = AV_PIX_FMT_YUV420P;
    // The flag makes the encoder hold the quantiser given in global_quality, which is expressed in
    // lambda units, hence the factor.
    codec->flags |= AV_CODEC_FLAG_QSCALE;
    codec->global_quality = FF_QP2LAMBDA * kQuantiser;
    // Without these the encoder declares Simple profile level 1, far below the picture's size.
    if (const int level = SimpleProfileLevel(width, height, fps)) {
        codec->profile = FF_PROFILE_MPEG4_SIMPLE;
        codec->level = level;
    }
    // Has to be set before avcodec_open2, since the encoder decides while opening whether its
    // headers go into extradata or into the packets.
    if (format->oformat->flags & AVFMT_GLOBALHEADER)
        codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    int rc = ff->avcodec_open2(codec, encoder, nullptr);
    if (rc < 0) {
        error = "the MPEG-4 encoder does not start: " + AvErrorText(rc);
        return false;
    }
    // The stream is made after the codec is open, so that the copied parameters include what
    // opening filled in, such as the extradata.
    stream = ff->avformat_new_stream(format, nullptr);
    if (!stream || ff->avcodec_parameters_from_context(stream->codecpar, codec) < 0) {
        error = "no video stream";
        return false;
    }
    // Only a wish: avformat_write_header may choose another time base, which is why Drain rescales
    // each packet.
    stream->time_base = codec->time_base;
    stream->avg_frame_rate = codec->framerate;
    rc = ff->avformat_write_header(format, nullptr);
    if (rc < 0) {
        error = "the AVI header cannot be written: " + AvErrorText(rc);
        return false;
    }
    // From here on the file needs a trailer, and Finish writes one only when this is set.
    headerWritten = true;
    // Format and size must be in place before av_frame_get_buffer, which works out the plane sizes
    // from them.
    picture->format = AV_PIX_FMT_YUV420P;
    picture->width = width;
    picture->height = height;
    rc = ff->av_frame_get_buffer(picture, 0);
    sws = ff->sws_getContext(width, height, AV_PIX_FMT_BGRA, width, height, AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr,
                         nullptr, nullptr);
    if (rc < 0 || !sws) {
        error = "no picture converter";
        return false;
    }
    return true;
}

bool CBaseObj::SEncoder::Encode(const uint8_t* frame, int width, int height, int64_t index, std::string& error)
{
    // The encoder may still hold a reference to the previous picture's buffer; this gives the
    // frame a buffer of its own in that case, so the conversion does not overwrite data in use.
    int rc = ff->av_frame_make_writable(picture);
    if (rc < 0) {
        error = "the picture cannot be written: " + AvErrorText(rc);
        return false;
    }
    // The frame's last row is the picture's top: read it from the end with a negative stride.
    const int row = width * 4;
    // For 640 x 480 a row is 2560 bytes, so reading starts at byte 479 * 2560 and steps back 2560
    // bytes a row.
    const uint8_t* source[1] = {frame + size_t(height - 1) * size_t(row)};
    const int strides[1] = {-row};
    ff->sws_scale(sws, source, strides, 0, height, picture->data, picture->linesize);
    picture->pts = index;
    rc = ff->avcodec_send_frame(codec, picture);
    if (rc < 0) {
        error = "the frame cannot be encoded: " + AvErrorText(rc);
        return false;
    }
    return Drain(error);
}

bool CBaseObj::SEncoder::Drain(std::string& error)
{
    for (;;) {
        int rc = ff->avcodec_receive_packet(codec, packet);
        // EAGAIN means the encoder wants another frame first, EOF that it is empty after the
        // flush. Both are the normal end of this loop.
        if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF)
            return true;
        if (rc < 0) {
            error = "the encoder failed: " + AvErrorText(rc);
            return false;
        }
        ff->av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
        packet->stream_index = stream->index;
        // Takes over the packet's data and leaves the packet blank, so the same one serves the
        // next round.
        rc = ff->av_interleaved_write_frame(format, packet);
        if (rc < 0) {
            error = "the video cannot be written: " + AvErrorText(rc);
            return false;
        }
    }
}

bool CBaseObj::SEncoder::Finish(std::string& error)
{
    bool ok = true;
    if (codec && headerWritten) {
        // A null frame puts the encoder into draining mode, and Drain then runs until EOF. The
        // trailer is written even if this fails, and a trailer error is reported only when nothing
        // failed before it.
        ok = ff->avcodec_send_frame(codec, nullptr) >= 0 && Drain(error);
        const int rc = ff->av_write_trailer(format);
        if (rc < 0 && ok) {
            error = "the AVI index cannot be written: " + AvErrorText(rc);
            ok = false;
        }
    }
    // Also reached when no frame was ever encoded: there is no trailer then, but the file still
    // has to be closed. avio_closep nulls the pointer, so the destructor does not close it twice.
    if (format && format->pb)
        ff->avio_closep(&format->pb);
    return ok;
}

} // namespace plat::video
