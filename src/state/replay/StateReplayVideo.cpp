// Recording a replay to a video: every game frame becomes one picture of the video at 20 frames a
// second, and each round's song is laid under it from its start to its end in video time.
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "platform/video/VideoRecorder.h"
#include "state/replay/ReplayStateRoom.h"
#include "state/replay/StateReplay.h"
#include "system/GameMgr.h"
#include "system/options/GameOption.h"
#include "system/render/RenderSysD3D.h"

namespace statereplayvideo {

constexpr char kFunction[] = "CStateReplay::Video";
constexpr int kEndEvent = 7;
// Plimo files before this version send no chart request: their replay waits for ever.
constexpr int kFirstPlimoRequestTag = 8;

// The final and the temporary name by the local date and time.
void VideoNames(std::string& finalName, std::string& tempName)
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d_%02d%02d%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    finalName = std::string(stamp) + ".avi";
    tempName = std::string(stamp) + "_temp.avi";
}

} // namespace statereplayvideo

void CStateReplay::StartVideo()
{
    const CGameOption* options = CGameOption::Get();
    m_bRecordVideo = options && options->GetRecordVideo();
    if (!m_bRecordVideo)
        return;
    statereplayvideo::VideoNames(m_videoName, m_videoTempName);
    m_pVideo = plat::video::CreateObj(nullptr);
    m_pVideo->SetLog([](const std::string& text) { replaystate::Warn(statereplayvideo::kFunction, text); });
    m_pVideo->Open(m_videoTempName);
    m_pVideo->SetFrameRate(int(kVideoFrameRate));
    m_nVideoFrames = 0;
    if (IGameMgr* game = IGameMgr::Get())
        game->SetRecording(true);
}

bool CStateReplay::RecordVideoFrame()
{
    if (!m_pVideo)
        return true;
    CRenderSysD3D* render = CRenderSysD3D::Get();
    std::unique_ptr<uint8_t[]> frame = render ? render->GetRecordFrame() : nullptr;
    // No picture has been drawn into the recording target yet: there is no frame to take.
    if (!frame && m_nVideoFrames == 0 && render)
        return true;
    const bool added = frame && m_pVideo->AddFrame(frame.get(), CRenderSysD3D::kRecordFrameBytes);
    frame.reset();
    const bool first = m_nVideoFrames == 0;
    ++m_nVideoFrames;
    if (added)
        return true;
    if (first) {
        replaystate::Warn(statereplayvideo::kFunction, "the first video frame cannot be recorded: back to where the replay came from");
        ReturnToPreviousState();
        return false;
    }
    if (!m_bVideoFailLogged) {
        m_bVideoFailLogged = true;
        replaystate::Warn(statereplayvideo::kFunction,
                          "video frame " + std::to_string(m_nVideoFrames - 1) + " cannot be recorded; the video will miss frames");
    }
    return true;
}

void CStateReplay::LeaveIfReplayCannotEnd()
{
    if (!m_pVideo)
        return;
    // With a video the exit button is hidden: a replay that never reaches its song end would
    // hold the player while the video grows without end.
    bool ends = false;
    for (const SReplayEvent& e : m_data.events)
        ends = ends || e.kind == statereplayvideo::kEndEvent;
    std::string why;
    if (!ends)
        why = m_data.tagNumber == 0 ? "the replay file cannot be read" : "the replay has no song end";
    else if (IsPlimo() && m_data.tagNumber < statereplayvideo::kFirstPlimoRequestTag)
        why = "a plimo replay of this version has no charts";
    if (why.empty())
        return;
    replaystate::Warn(statereplayvideo::kFunction, why + ": the recording ends at once");
    OnExit();
}

void CStateReplay::FinishVideo()
{
    if (!m_pVideo)
        return;
    m_pVideo->Stop();
    if (IGameMgr* game = IGameMgr::Get())
        game->SetRecording(false);
    // One frame (or none) makes no video.
    if (m_nVideoFrames >= 2) {
        m_pVideo->SetVideoFormat(int(CRenderSysD3D::kRecordWidth), int(CRenderSysD3D::kRecordHeight), 32);
        m_pVideo->SetLength(int64_t(VideoTime()), 0);
        for (const SSoundTrack& track : m_soundTrack)
            if (track.used)
                m_pVideo->AddSound(track.path, int64_t(track.start), int64_t(track.end), 0,
                                   int64_t(track.end) - int64_t(track.start));
        if (!m_pVideo->Save(m_videoName))
            replaystate::Warn(statereplayvideo::kFunction, "the video \"" + m_videoName + "\" was not saved");
        else
            m_videoName = m_pVideo->GetSavedPath();
    }
    m_pVideo.reset();
    std::error_code ec;
    std::filesystem::remove(m_videoTempName, ec);
    if (CGameOption* options = CGameOption::Get())
        options->SetRecordVideo(false);
    if (CRenderSysD3D* render = CRenderSysD3D::Get())
        render->ReleaseRecordTargets();
}
