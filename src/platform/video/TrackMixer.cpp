// Songs under a recorded video, mixed block by block (see TrackMixer.h).
#include "platform/video/TrackMixer.h"

#include <algorithm>
#include <cstring>

#include "platform/audio/AudioDecoder.h"

#include "platform/video/FfmpegLibrary.h"

namespace plat::video {

namespace {
// Frames read from a song's decoder at a time.
constexpr int kReadFrames = 4096;
// Rates a song may claim; anything else is a broken header.
constexpr int kLowestRate = 1000;
constexpr int kHighestRate = 384000;

int64_t MsToFrames(int64_t ms) { return ms * CTrackMixer::kRate / 1000; }
} // namespace

struct CTrackMixer::STrack {
    SSoundSpan span;
    int64_t start = 0; // frames of video time
    int64_t end = 0;
    bool opened = false;
    bool silent = false; // cannot be read: it adds nothing
    bool drained = false; // the decoder and the resampler have given all they have
    std::unique_ptr<plat::audio::Decoder> decoder;
    SwrContext* swr = nullptr;
    std::vector<int16_t> in;
    std::vector<int16_t> ready; // resampled stereo frames not yet mixed
    size_t readyAt = 0;         // values of `ready` already used

    ~STrack() { Close(); }
    void Close()
    {
        if (swr) // made through FFmpeg's table, which is loaded then
            LoadedFfmpeg()->swr_free(&swr);
        decoder.reset();
        std::vector<int16_t>().swap(in);
        std::vector<int16_t>().swap(ready);
        readyAt = 0;
    }
};

CTrackMixer::CTrackMixer(std::vector<SSoundSpan> spans, int64_t lengthMs, LogFn log)
    : m_total(MsToFrames(std::max<int64_t>(lengthMs, 0))), m_log(std::move(log))
{
    for (SSoundSpan& s : spans) {
        if (s.endMs <= s.startMs || s.startMs < 0) {
            if (m_log)
                m_log("video: the song \"" + s.path + "\" has no time span (" + std::to_string(s.startMs) + " to " +
                      std::to_string(s.endMs) + " ms) and is left out");
            continue;
        }
        auto t = std::make_unique<STrack>();
        t->start = MsToFrames(s.startMs);
        t->end = std::min(MsToFrames(s.endMs), m_total);
        t->span = std::move(s);
        if (t->end > t->start)
            m_tracks.push_back(std::move(t));
    }
}

CTrackMixer::~CTrackMixer() = default;

int CTrackMixer::Render(int16_t* out, int frames)
{
    const int n = int(std::min<int64_t>(std::max(frames, 0), m_total - m_pos));
    if (n <= 0)
        return 0;
    m_acc.assign(size_t(n) * kChannels, 0);
    const int64_t from = m_pos, to = m_pos + n;
    for (auto& t : m_tracks) {
        if (t->end <= from || t->start >= to)
            continue;
        Add(*t, std::max(from, t->start), std::min(to, t->end), m_acc.data() + (std::max(from, t->start) - from) * kChannels);
        if (t->end <= to)
            t->Close(); // done for good: its memory goes now
    }
    for (size_t i = 0; i < m_acc.size(); ++i)
        out[i] = int16_t(std::clamp<int32_t>(m_acc[i], -32768, 32767));
    m_pos = to;
    return n;
}

void CTrackMixer::Add(STrack& t, int64_t from, int64_t to, int32_t* acc)
{
    const SFfmpeg* ff = LoadFfmpeg();
    if (!t.opened) {
        t.opened = true;
        t.decoder = ff ? plat::audio::OpenDecoderFile(t.span.path) : nullptr;
        const int channels = t.decoder ? t.decoder->Channels() : 0;
        const int rate = t.decoder ? t.decoder->Rate() : 0;
        if (!t.decoder || (channels != 1 && channels != 2) || rate < kLowestRate || rate > kHighestRate) {
            if (m_log)
                m_log("video: the music \"" + t.span.path + "\" cannot be read; its song is silent");
            t.silent = true;
            t.Close();
        } else {
            AVChannelLayout inLayout, outLayout;
            ff->av_channel_layout_default(&inLayout, channels);
            ff->av_channel_layout_default(&outLayout, kChannels);
            if (ff->swr_alloc_set_opts2(&t.swr, &outLayout, AV_SAMPLE_FMT_S16, kRate, &inLayout, AV_SAMPLE_FMT_S16, rate, 0,
                                    nullptr) < 0 ||
                ff->swr_init(t.swr) < 0) {
                if (m_log)
                    m_log("video: the music \"" + t.span.path + "\" cannot be resampled; its song is silent");
                t.silent = true;
                t.Close();
            }
            ff->av_channel_layout_uninit(&inLayout);
            ff->av_channel_layout_uninit(&outLayout);
        }
    }
    int64_t need = to - from;
    while (need > 0 && !t.silent) {
        const size_t have = (t.ready.size() - t.readyAt) / kChannels;
        if (have > 0) {
            const size_t take = size_t(std::min<int64_t>(need, int64_t(have)));
            const int16_t* src = t.ready.data() + t.readyAt;
            for (size_t i = 0; i < take * kChannels; ++i)
                acc[i] += src[i];
            acc += take * kChannels;
            t.readyAt += take * kChannels;
            need -= int64_t(take);
            continue;
        }
        if (t.drained)
            break; // the music is shorter than its span: silence to the end
        t.ready.clear();
        t.readyAt = 0;
        const int channels = t.decoder->Channels();
        t.in.resize(size_t(kReadFrames) * channels);
        const int got = t.decoder->Read(t.in.data(), kReadFrames);
        // got == 0: the end (or a decoding error); the resampler gives what it still holds.
        const int room = ff->swr_get_out_samples(t.swr, got);
        if (room < 0) {
            t.drained = true;
            break;
        }
        t.ready.resize(size_t(room) * kChannels);
        uint8_t* outPlanes[1] = {reinterpret_cast<uint8_t*>(t.ready.data())};
        const uint8_t* inPlanes[1] = {reinterpret_cast<const uint8_t*>(t.in.data())};
        const int made = ff->swr_convert(t.swr, outPlanes, room, got > 0 ? inPlanes : nullptr, got);
        t.ready.resize(size_t(std::max(made, 0)) * kChannels);
        if (got <= 0)
            t.drained = true;
    }
}

} // namespace plat::video
