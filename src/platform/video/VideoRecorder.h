#pragma once
// The video recorder of the replay state: game frames become an AVI video at a fixed frame rate,
// with the songs that played laid under it.
//
// While recording, each frame is converted (bottom-up BGRA to YUV 4:2:0) and encoded at once with
// the MPEG-4 Part 2 encoder into a temporary AVI: no frame is kept in memory. `Save` then copies
// the encoded video unchanged into the final AVI and adds one 44,100 Hz stereo 16-bit PCM stream
// of the declared length, mixed from the songs (TrackMixer.h). The final file is written under
// "<name>.part" and renamed when complete; an existing video is never overwritten ("_2", "_3").
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/video/TrackMixer.h"

namespace plat::video {

class CBaseObj {
public:
    static constexpr int kDefaultWidth = 800;
    static constexpr int kDefaultHeight = 600;
    static constexpr int kDefaultFrameRate = 20;

    CBaseObj();
    ~CBaseObj();
    CBaseObj(const CBaseObj&) = delete;
    CBaseObj& operator=(const CBaseObj&) = delete;

    // Where problems are told (the default writes to stderr).
    void SetLog(LogFn log) { m_log = std::move(log); }

    // Creates the temporary file the frames are encoded into; false (logged) when it cannot.
    bool Open(const std::string& tempPath);
    // Frames a second; only before the first frame.
    void SetFrameRate(int fps);
    // Frame size and depth (32 bits: BGRA). Before the first frame it sets the size; after it, a
    // different size is refused (logged), as the frames are already encoded.
    void SetVideoFormat(int width, int height, int bits);
    // One frame of width x height BGRA pixels, the bottom row first; `bytes` must be the frame's
    // size. Encoded at once; false when it is not (no file, wrong size, the encoder failed, or
    // after `Stop`).
    bool AddFrame(const uint8_t* frame, size_t bytes);
    // Finishes the temporary file.
    void Stop();
    // Length of the sound stream, in milliseconds (the second value is not used).
    void SetLength(int64_t ms, int64_t = 0);
    // A song under the video: its music file from `start` to `end` ms of video time (the fourth
    // value is not used, the fifth is end - start).
    void AddSound(const std::string& path, int64_t start, int64_t end, int64_t = 0, int64_t length = 0);
    // Writes the final video; false (logged) when nothing was written. Fewer than two frames make
    // no video.
    bool Save(const std::string& finalPath);

    int64_t GetFrameCount() const { return m_frames; }
    // The file `Save` wrote (the final name, or the name with "_2", "_3", ...).
    const std::string& GetSavedPath() const { return m_savedPath; }

private:
    struct SEncoder;
    bool StartEncoder();
    void Log(const std::string& text) const;

    std::unique_ptr<SEncoder> m_enc;
    std::string m_tempPath;
    int m_width = kDefaultWidth;
    int m_height = kDefaultHeight;
    int m_fps = kDefaultFrameRate;
    int64_t m_frames = 0;
    int64_t m_lengthMs = -1;
    bool m_stopped = false;
    bool m_failed = false;
    std::vector<SSoundSpan> m_sounds;
    std::string m_savedPath;
    LogFn m_log;
};

// The recorder of a window (the window is not used: frames come from the caller).
std::unique_ptr<CBaseObj> CreateObj(void* window);

// A file name beside `path` that does not exist yet: the path itself, else "<stem>_2<ext>",
// "<stem>_3<ext>", ...; empty when none is free.
std::string FreeFileName(const std::string& path);

} // namespace plat::video
