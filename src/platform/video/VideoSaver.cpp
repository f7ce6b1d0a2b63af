// Save: the temporary video copied unchanged into the final AVI with the mixed songs beside it.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/video/VideoEncoder.h"
#include "platform/video/VideoRecorder.h"

#include "platform/video/FfmpegLibrary.h"

namespace plat::video {

namespace {

// Sound is written in blocks of a tenth of a second, just ahead of the video it goes with.
constexpr int kBlockFrames = CTrackMixer::kRate / 10;

struct SInput {
    const SFfmpeg* ff;
    AVFormatContext* format = nullptr;
    ~SInput() { ff->avformat_close_input(&format); }
};

struct SOutput {
    const SFfmpeg* ff;
    AVFormatContext* format = nullptr;
    AVPacket* packet = nullptr;
    ~SOutput()
    {
        if (format && format->pb)
            ff->avio_closep(&format->pb);
        ff->avformat_free_context(format);
        ff->av_packet_free(&packet);
    }
};

// Mixes and writes sound blocks until the sound reaches `until` frames (or its end).
bool WriteSound(SOutput& out, AVStream* audio, CTrackMixer& mixer, int64_t until, std::string& error)
{
    const SFfmpeg* ff = out.ff;
    while (mixer.Position() < until && mixer.Position() < mixer.TotalFrames()) {
        const int64_t pts = mixer.Position();
        const int want = int(std::min<int64_t>(kBlockFrames, until - pts));
        ff->av_packet_unref(out.packet);
        if (ff->av_new_packet(out.packet, want * CTrackMixer::kChannels * 2) < 0) {
            error = "out of memory";
            return false;
        }
        const int made = mixer.Render(reinterpret_cast<int16_t*>(out.packet->data), want);
        if (made <= 0)
            break;
        out.packet->size = made * CTrackMixer::kChannels * 2;
        out.packet->pts = out.packet->dts = pts;
        out.packet->duration = made;
        out.packet->stream_index = audio->index;
        ff->av_packet_rescale_ts(out.packet, AVRational{1, CTrackMixer::kRate}, audio->time_base);
        const int rc = ff->av_interleaved_write_frame(out.format, out.packet);
        if (rc < 0) {
            error = "the sound cannot be written: " + AvErrorText(rc);
            return false;
        }
    }
    return true;
}

// Copies the video of `tempPath` and adds the mixed sound; writes `partPath`.
bool WriteVideo(const std::string& tempPath, const std::string& partPath, CTrackMixer& mixer, std::string& error)
{
    const SFfmpeg* ff = LoadFfmpeg(&error);
    if (!ff)
        return false;
    SInput in{ff};
    int rc = ff->avformat_open_input(&in.format, tempPath.c_str(), nullptr, nullptr);
    if (rc < 0 || ff->avformat_find_stream_info(in.format, nullptr) < 0) {
        error = "the recording \"" + tempPath + "\" cannot be read: " + AvErrorText(rc);
        return false;
    }
    const int videoIndex = ff->av_find_best_stream(in.format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (videoIndex < 0) {
        error = "the recording \"" + tempPath + "\" holds no video";
        return false;
    }
    AVStream* inVideo = in.format->streams[videoIndex];

    SOutput out{ff};
    rc = ff->avformat_alloc_output_context2(&out.format, nullptr, "avi", partPath.c_str());
    out.packet = ff->av_packet_alloc();
    if (rc < 0 || !out.format || !out.packet) {
        error = "no AVI writer: " + AvErrorText(rc);
        return false;
    }
    AVStream* video = ff->avformat_new_stream(out.format, nullptr);
    AVStream* audio = ff->avformat_new_stream(out.format, nullptr);
    if (!video || !audio || ff->avcodec_parameters_copy(video->codecpar, inVideo->codecpar) < 0) {
        error = "no streams";
        return false;
    }
    video->time_base = inVideo->time_base;
    video->avg_frame_rate = inVideo->avg_frame_rate;
    video->r_frame_rate = inVideo->r_frame_rate;
    AVCodecParameters* a = audio->codecpar;
    a->codec_type = AVMEDIA_TYPE_AUDIO;
    a->codec_id = AV_CODEC_ID_PCM_S16LE;
    a->sample_rate = CTrackMixer::kRate;
    ff->av_channel_layout_default(&a->ch_layout, CTrackMixer::kChannels);
    a->format = AV_SAMPLE_FMT_S16;
    a->bits_per_coded_sample = 16;
    a->block_align = CTrackMixer::kChannels * 2;
    a->bit_rate = int64_t(CTrackMixer::kRate) * CTrackMixer::kChannels * 16;
    audio->time_base = AVRational{1, CTrackMixer::kRate};

    rc = ff->avio_open(&out.format->pb, partPath.c_str(), AVIO_FLAG_WRITE);
    if (rc < 0) {
        error = "cannot create \"" + partPath + "\": " + AvErrorText(rc);
        return false;
    }
    rc = ff->avformat_write_header(out.format, nullptr);
    if (rc < 0) {
        error = "the AVI header cannot be written: " + AvErrorText(rc);
        return false;
    }
    AVPacket* packet = ff->av_packet_alloc();
    if (!packet) {
        error = "out of memory";
        return false;
    }
    bool ok = true;
    while (ok && ff->av_read_frame(in.format, packet) >= 0) {
        if (packet->stream_index == videoIndex) {
            // The sound goes first up to the end of this picture, so the two stay side by side.
            const int64_t end = packet->pts == AV_NOPTS_VALUE ? mixer.Position()
                                                             : ff->av_rescale_q(packet->pts + std::max<int64_t>(packet->duration, 1),
                                                                            inVideo->time_base, AVRational{1, CTrackMixer::kRate});
            ok = WriteSound(out, audio, mixer, end, error);
            packet->stream_index = video->index;
            ff->av_packet_rescale_ts(packet, inVideo->time_base, video->time_base);
            packet->pos = -1;
            rc = ok ? ff->av_interleaved_write_frame(out.format, packet) : 0;
            if (rc < 0) {
                error = "the video cannot be copied: " + AvErrorText(rc);
                ok = false;
            }
        }
        ff->av_packet_unref(packet);
    }
    ff->av_packet_free(&packet);
    ok = ok && WriteSound(out, audio, mixer, mixer.TotalFrames(), error);
    if (ok) {
        rc = ff->av_write_trailer(out.format);
        if (rc < 0) {
            error = "the AVI index cannot be written: " + AvErrorText(rc);
            ok = false;
        }
    }
    if (out.format->pb && ff->avio_closep(&out.format->pb) < 0 && ok) {
        error = "the video cannot be finished";
        ok = false;
    }
    return ok;
}

} // namespace

bool CBaseObj::Save(const std::string& finalPath)
{
    m_savedPath.clear();
    if (!m_stopped)
        Stop();
    if (m_frames < 2) {
        Log("video: " + std::to_string(m_frames) + " frame(s) make no video; nothing saved");
        return false;
    }
    const std::string target = FreeFileName(finalPath);
    if (target.empty()) {
        Log("video: no free name beside \"" + finalPath + "\"");
        return false;
    }
    const std::string part = target + ".part";
    const int64_t lengthMs = m_lengthMs >= 0 ? m_lengthMs : m_frames * 1000 / m_fps;
    CTrackMixer mixer(m_sounds, lengthMs, [this](const std::string& t) { Log(t); });
    std::string error;
    std::error_code ec;
    if (!WriteVideo(m_tempPath, part, mixer, error)) {
        Log("video: \"" + target + "\" not saved: " + error);
        std::filesystem::remove(part, ec);
        return false;
    }
    std::filesystem::rename(part, target, ec);
    if (ec) {
        Log("video: \"" + part + "\" cannot be renamed to \"" + target + "\": " + ec.message());
        std::filesystem::remove(part, ec);
        return false;
    }
    m_savedPath = target;
    return true;
}

} // namespace plat::video
