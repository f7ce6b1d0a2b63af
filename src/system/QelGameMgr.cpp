/*
 * Runs the game as tables of named steps for start-up, update, drawing and shutdown, all walked by
 * RunSteps. A frame performs the update steps and then the render steps, which end early once
 * m_sceneBegun is false. Beside that, the code paces recorded and fixed-length frames, returns to
 * the log-in state after a lost connection and finds free names for screenshots. The observer and
 * the pace clock are process-wide, so they apply to every manager object.
 */
#include "system/QelGameMgr.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>

#include "platform/clock/TimeSource.h"
#include "system/QelGameMgrSteps.h"
#include "state/StateMgr.h"
#include "system/render/RenderSysD3D.h"
#include "system/StartupTrace.h"
#include "system/StateMgrAccess.h"
#include "ui/BgSceneMgr.h"

namespace {
std::atomic<CQelGameMgr::Observer> g_gameMgrObserver{nullptr};
std::atomic<const plat::clock::ITimeSource*> g_paceSource{nullptr};
std::atomic<CQelGameMgr::PaceSleep> g_paceSleep{nullptr};

// Waits as long as the pacer says before the frame, on the pace clock a test may have given.
void WaitForPacer(plat::clock::CFramePacer& pacer)
{
    const plat::clock::ITimeSource* source = g_paceSource.load();
    const uint32_t wait = pacer.WaitBefore((source ? *source : plat::clock::GetSteadyTimeSource()).NowMs());
    if (!wait)
        return;
    if (CQelGameMgr::PaceSleep sleep = g_paceSleep.load())
        sleep(wait);
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(wait));
}

void RunSteps(CQelGameMgr& game, const SGameStep* steps, size_t count, CQelGameMgr::EEvent event)
{
    for (size_t i = 0; i < count; ++i) {
        // Tested before each step because the BeginScene step can clear the flag midway; the
        // buffer swap ahead of it has run by then.
        if (event == CQelGameMgr::EEvent::Render && !game.m_sceneBegun)
            return;
        // Loaded once, so the null test and the call see the same pointer. Steps without a
        // function are reported too, as not performed.
        if (CQelGameMgr::Observer o = g_gameMgrObserver.load())
            o(event, steps[i].name, steps[i].run != nullptr);
        if (!steps[i].run)
            continue;
        if (event == CQelGameMgr::EEvent::Initialize) {
            // A named object, so that it lives until the step has returned.
            const startuptrace::CStep timed("CQelGameMgr::Initialize", steps[i].name);
            steps[i].run(game);
        } else {
            steps[i].run(game);
        }
    }
}
} // namespace

void CQelGameMgr::SetObserver(Observer observer)
{
    g_gameMgrObserver = observer;
}

CQelGameMgr::CQelGameMgr() = default;
CQelGameMgr::~CQelGameMgr() = default;

void CQelGameMgr::Initialize()
{
    RunSteps(*this, kGameInitializeSteps, kGameInitializeStepCount, EEvent::Initialize);
}

void CQelGameMgr::Shutdown()
{
    RunSteps(*this, kGameShutdownSteps, kGameShutdownStepCount, EEvent::Shutdown);
}

void CQelGameMgr::OnLostConnectionClosed()
{
    // Clearing the notice lets CheckLostConnection report a later drop again.
    m_lostConnectionNotice = 0;
    m_lostConnectionDlg = nullptr;
    if (CBgSceneMgr* bg = CBgSceneMgr::Get())
        bg->ChangeScene(CStateMgr::kStateLogin);
    ChangeStateTo(CStateMgr::kStateLogin);
}

void CQelGameMgr::SetPaceClock(const plat::clock::ITimeSource* source, PaceSleep sleep)
{
    // Only the pointer is kept: the source must live until it is replaced or no frame is paced any
    // more.
    g_paceSource = source;
    g_paceSleep = sleep;
}

void CQelGameMgr::PaceRecordedFrame()
{
    WaitForPacer(m_recordPacer);
}

void CQelGameMgr::SetFixedFrameTime(uint32_t ms)
{
    m_fixedFrameMs = std::min(ms, kMaxFixedFrameMs);
    // A new pacer is needed because the frame length is given at construction.
    m_fixedPacer = plat::clock::CFramePacer(m_fixedFrameMs);
}

void CQelGameMgr::PaceFixedFrame()
{
    WaitForPacer(m_fixedPacer);
}

void CQelGameMgr::Frame()
{
    RunSteps(*this, kGameUpdateSteps, kGameUpdateStepCount, EEvent::Update);
    // Set anew each frame: left false by a lost device, it would stop the render steps before
    // BeginScene could try again.
    m_sceneBegun = true;
    RunSteps(*this, kGameRenderSteps, kGameRenderStepCount, EEvent::Render);
}

std::string CQelGameMgr::MakeScreenshotName(const std::string& folder, const std::string& extension, std::time_t when)
{
    std::tm t{};
    localtime_r(&when, &t);
    char stamp[32];
    // tm_year counts from 1900 and tm_mon from 0, hence the offsets.
    std::snprintf(stamp, sizeof(stamp), "%04d%02d%02d_%02d%02d%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
                  t.tm_hour, t.tm_min, t.tm_sec);
    return folder + stamp + extension;
}

std::string CQelGameMgr::FreeScreenshotName(const std::string& folder, const std::string& extension, std::time_t when)
{
    const std::string name = MakeScreenshotName(folder, extension, when);
    auto exists = [](const std::string& path) {
        std::string disk = path;
        // Only the path used for the test gets forward slashes; the returned name keeps the
        // caller's separators.
        std::replace(disk.begin(), disk.end(), '\\', '/');
        return ::access(disk.c_str(), F_OK) == 0;
    };
    if (!exists(name))
        return name;
    // The name was built to end in the extension, so the subtraction cannot go below zero.
    const std::string stem = name.substr(0, name.size() - extension.size());
    for (int n = 1; n < 1000; ++n) {
        std::string candidate = stem + "_" + std::to_string(n) + extension;
        if (!exists(candidate))
            return candidate;
    }
    // Reached when "_1" to "_999" are all taken; the time value then serves as the suffix.
    return stem + "_" + std::to_string(when) + extension;
}

void CQelGameMgr::SaveScreenshot(const std::string& folder, const std::string& extension)
{
    if (CRenderSysD3D* rs = CRenderSysD3D::Get())
        rs->WriteScreenToFile(FreeScreenshotName(folder, extension, std::time(nullptr)).c_str());
}
