#pragma once
// The sound of a recorded video: every song that played, decoded, resampled to 44,100 Hz stereo
// and laid at its place in video time, summed with clipping, silence elsewhere. The mix is made
// block by block in time order, so only the songs that sound in the current block are open and
// memory stays flat however long the video is.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace plat::video {

using LogFn = std::function<void(const std::string&)>;

// One song under the video: its music file and where it plays, in milliseconds of video time.
struct SSoundSpan {
    std::string path;
    int64_t startMs = 0;
    int64_t endMs = 0;
};

class CTrackMixer {
public:
    static constexpr int kRate = 44100;
    static constexpr int kChannels = 2;

    // Spans whose end is not after their start are left out (logged).
    CTrackMixer(std::vector<SSoundSpan> spans, int64_t lengthMs, LogFn log);
    ~CTrackMixer();
    CTrackMixer(const CTrackMixer&) = delete;
    CTrackMixer& operator=(const CTrackMixer&) = delete;

    int64_t TotalFrames() const { return m_total; }
    int64_t Position() const { return m_pos; }
    // Mixes the next frames (at most `frames`) into `out` (interleaved stereo); returns how many,
    // 0 once the whole length is mixed.
    int Render(int16_t* out, int frames);

private:
    struct STrack;
    void Add(STrack& t, int64_t from, int64_t to, int32_t* acc);

    std::vector<std::unique_ptr<STrack>> m_tracks;
    int64_t m_total = 0;
    int64_t m_pos = 0;
    LogFn m_log;
    std::vector<int32_t> m_acc;
};

} // namespace plat::video
