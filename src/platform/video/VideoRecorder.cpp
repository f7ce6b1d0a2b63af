// The recorder's calls while a replay runs: open, frames, stop, and what Save needs to know.
#include "platform/video/VideoRecorder.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/video/VideoEncoder.h"

namespace plat::video {

CBaseObj::CBaseObj() = default;

CBaseObj::~CBaseObj()
{
    // Finishes a recording that is still open, so its index is written even when the owner never
    // called Stop.
    if (m_enc && !m_stopped)
        Stop();
}

void CBaseObj::Log(const std::string& text) const
{
    if (m_log)
        m_log(text);
    else
        std::fprintf(stderr, "%s\n", text.c_str());
}

bool CBaseObj::Open(const std::string& tempPath)
{
    m_enc = std::make_unique<SEncoder>();
    m_tempPath = tempPath;
    m_frames = 0;
    m_stopped = false;
    m_failed = false;
    std::string error;
    if (!m_enc->Create(tempPath, error)) {
        Log("video: " + error);
        m_enc.reset();
        // Remembered after the encoder is gone, so the failure can still be told from a recorder
        // that was never opened.
        m_failed = true;
        return false;
    }
    return true;
}

void CBaseObj::SetFrameRate(int fps)
{
    // The rate fixes the encoder's time base when the first frame arrives, so it cannot change
    // after that. A refused value leaves the earlier rate in force.
    if (m_frames > 0 || fps <= 0 || fps > 1000) {
        Log("video: frame rate " + std::to_string(fps) + " refused");
        return;
    }
    m_fps = fps;
}

void CBaseObj::SetVideoFormat(int width, int height, int bits)
{
    // The sides must be even because YUV 4:2:0 stores one colour sample for each 2 x 2 block of
    // pixels, and 32 bits is the BGRA layout Encode reads. Once frames exist, only the same size
    // is accepted again.
    const bool valid = width > 0 && height > 0 && width % 2 == 0 && height % 2 == 0 && width <= 4096 &&
                       height <= 4096 && bits == 32;
    if (!valid || (m_frames > 0 && (width != m_width || height != m_height))) {
        Log("video: format " + std::to_string(width) + " x " + std::to_string(height) + " x " + std::to_string(bits) +
            " refused");
        return;
    }
    m_width = width;
    m_height = height;
}

// Runs at the first frame rather than in Open, which leaves time to set the size and rate in
// between.
bool CBaseObj::StartEncoder()
{
    std::string error;
    if (!m_enc->Start(m_width, m_height, m_fps, error)) {
        Log("video: " + error);
        m_failed = true;
        return false;
    }
    return true;
}

bool CBaseObj::AddFrame(const uint8_t* frame, size_t bytes)
{
    // The byte count must match the format exactly, because Encode reads the whole picture: 640 x
    // 480 needs 1,228,800 bytes.
    if (!m_enc || m_stopped || m_failed || !frame || bytes != size_t(m_width) * size_t(m_height) * 4)
        return false;
    if (m_frames == 0 && !StartEncoder())
        return false;
    std::string error;
    if (!m_enc->Encode(frame, m_width, m_height, m_frames, error)) {
        Log("video: " + error);
        // Every later frame is refused from now on. This also keeps a failed first frame, with
        // m_frames still 0, from starting the same encoder again.
        m_failed = true;
        return false;
    }
    ++m_frames;
    return true;
}

void CBaseObj::Stop()
{
    if (!m_enc || m_stopped)
        return;
    // Set before finishing, so a second Stop or the destructor does nothing more, whether or not
    // Finish succeeds.
    m_stopped = true;
    std::string error;
    if (!m_enc->Finish(error)) {
        Log("video: " + error);
        m_failed = true;
    }
    m_enc.reset();
}

void CBaseObj::SetLength(int64_t ms, int64_t) { m_lengthMs = ms; }

void CBaseObj::AddSound(const std::string& path, int64_t start, int64_t end, int64_t, int64_t)
{
    m_sounds.push_back(SSoundSpan{path, start, end});
}

std::unique_ptr<CBaseObj> CreateObj(void*) { return std::make_unique<CBaseObj>(); }

std::string FreeFileName(const std::string& path)
{
    std::error_code ec;
    // exists also returns false when the check itself fails, so the error code must be clear too
    // before a name counts as free.
    if (!std::filesystem::exists(path, ec) && !ec)
        return path;
    const std::filesystem::path p(path);
    const std::string stem = (p.parent_path() / p.stem()).string();
    const std::string ext = p.extension().string();
    // Numbering starts at 2, so a taken clip.avi leads to clip_2.avi, then clip_3.avi. After 9999
    // the result is an empty string, which callers must check for.
    for (int n = 2; n < 10000; ++n) {
        std::string candidate = stem + "_" + std::to_string(n) + ext;
        if (!std::filesystem::exists(candidate, ec) && !ec)
            return candidate;
    }
    return {};
}

} // namespace plat::video
