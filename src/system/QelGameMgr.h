#pragma once
// The game side of the client: mounts the archives and makes the game-side managers at
// start-up, updates every per-frame service in a fixed order and renders the frame in a fixed
// sequence of passes. Its log events name the file ".\QelGameMgr". The orders are tables
// (QelGameMgrSteps.cpp); a step whose service is not in the client yet is skipped.
#include <cstdint>
#include <ctime>
#include <string>

#include "platform/clock/FramePacer.h"
#include "system/GameMgr.h"

class IUINoticeDlg;
namespace plat::clock {
class ITimeSource;
}

class CQelGameMgr : public IGameMgr {
public:
    // What a test can watch: every step of the four sequences by name, in order.
    enum class EEvent { Initialize, Update, Render, Shutdown };
    using Observer = void (*)(EEvent event, const char* name, bool performed);
    static void SetObserver(Observer observer);

    CQelGameMgr();
    ~CQelGameMgr() override;

    void Initialize() override;
    void Shutdown() override;
    void Frame() override;
    void SaveScreenshot(const std::string& folder, const std::string& extension) override;
    void SetRecording(bool on) override
    {
        m_recording = on ? 1 : 0;
        m_recordPacer.Reset();
    }
    // While recording, waits as long as the frame pacer says before the frame's 50 ms are
    // counted, so that the screen keeps time with the music that plays in real time.
    void PaceRecordedFrame();
    // The setting "debug.fixedFrameMs" (read at start-up; 0 or absent: real time): every frame
    // counts exactly that many ms on the local clock, and a frame that comes sooner first waits
    // for them in real time, as a recorded one does. The game then moves by the frames it draws,
    // never ahead of real time, and what happens in it no longer depends on how busy the machine
    // is (a harness that presses keys by what it sees on the screen).
    static constexpr const char* kFixedFrameSetting = "debug.fixedFrameMs";
    static constexpr uint32_t kMaxFixedFrameMs = 1000;
    // Values past the limit are taken as the limit; 0 gives the local clock back to real time.
    void SetFixedFrameTime(uint32_t ms);
    uint32_t FixedFrameTime() const { return m_fixedFrameMs; }
    void PaceFixedFrame();
    // Where that pace reads real time and how it waits: the steady clock and a sleep of the
    // thread, unless a test gives its own (null: back to those).
    using PaceSleep = void (*)(uint32_t ms);
    static void SetPaceClock(const plat::clock::ITimeSource* source, PaceSleep sleep);

    // The lost-connection box was closed: back to the log-in state.
    void OnLostConnectionClosed();

    bool IsInitialized() const { return m_initialized != 0; }
    bool IsRecording() const { return m_recording != 0; }
    // folder + "%04d%02d%02d_%02d%02d%02d" of the local time + extension.
    static std::string MakeScreenshotName(const std::string& folder, const std::string& extension, std::time_t when);
    // The stamped name, or with "_1", "_2", ... before the extension when a shot of the same
    // second exists already (a second shot never overwrites the first).
    static std::string FreeScreenshotName(const std::string& folder, const std::string& extension, std::time_t when);

    int m_initialized = 0;
    uint8_t m_lostConnectionNotice = 0;
    uint8_t m_recording = 0;
    // The box opened for the lost connection (null when none could be made); it is watched each
    // frame, and once the UI manager no longer holds it the player has closed it.
    IUINoticeDlg* m_lostConnectionDlg = nullptr;
    // Render part: false when the device is lost, which ends the frame's drawing.
    bool m_sceneBegun = false;
    plat::clock::CFramePacer m_recordPacer{50};
    uint32_t m_fixedFrameMs = 0;
    plat::clock::CFramePacer m_fixedPacer{0};
};
