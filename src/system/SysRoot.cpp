/*
 * Runs the client from the first manager to the last by walking fixed tables of managers and
 * steps. Run creates the managers, does the first start-up stage and enters the loop, whose first
 * pass does the second stage. Each later pass either dispatches one message or, with the queue
 * empty, runs a frame; a timer also starts frames through TimerProc. Within a frame, server
 * messages and input come before the game's own frame, so the game works on what has just arrived.
 */
#include "system/SysRoot.h"

#include <algorithm>
#include <atomic>
#include <string_view>
#include <thread> // std::chrono's clocks and durations (<chrono> holds a literal with no GBK form)

#include "net/NetHandler.h"
#include "platform/EventPump.h"
#include "platform/Settings.h"
#include "platform/Window.h"
#include "sound/MusicPlayer.h"
#include "system/GameMgr.h"
#include "system/input/InputMgr.h"
#include "system/InstanceMgr.h"
#include "system/base/LogMgr.h"
#include "system/ManagerPlaceholder.h"
#include "system/base/QelException.h"
#include "system/StartupTrace.h"
#include "system/StateMgrAccess.h"
#include "system/render/TextureMgr.h"
#include "system/render/UIPicMgr.h"
#include "system/SysRootLinks.h"
#include "system/SysRootTables.h"
#include "system/WindowWnd.h"

namespace {
CSysRoot* g_pSysRoot = nullptr;
std::atomic<CSysRoot::Observer> g_sysRootObserver{nullptr};
const char* const kSource = ".\\system\\SysRoot";
constexpr uint32_t kFrameTimerId = 1;
constexpr uint32_t kFrameTimerMs = 1;
// The setting "debug.maxFrameRate" (frames a second, 0 or absent: no limit) caps the frames of the
// running loop, so that an idle screen under a test harness does not take every core; the loop
// reads it when it starts, and frames driven from outside the loop are never paced.
constexpr int64_t kMaxFrameRateLimit = 1000;
std::chrono::steady_clock::duration g_minFrameTime{0};
std::chrono::steady_clock::time_point g_lastFrameStart;

// Sleeps until the frame time of the capped rate has passed since the last frame began.
void PaceFrame()
{
    // The start is noted after the sleep, so lost time is not made up. At 50 frames a second the
    // frame time is 20 ms: a frame begun at 100 ms and followed by a call at 108 waits until 120,
    // but a call at 135 goes on at once and the next is due at 155.
    if (g_minFrameTime.count() == 0)
        return;
    const auto due = g_lastFrameStart + g_minFrameTime;
    if (std::chrono::steady_clock::now() < due)
        std::this_thread::sleep_until(due);
    g_lastFrameStart = std::chrono::steady_clock::now();
}

void Notify(CSysRoot::EEvent event, const char* name, bool performed)
{
    if (CSysRoot::Observer o = g_sysRootObserver.load())
        o(event, name, performed);
}

void RunSteps(CSysRoot& root, const SStartupStep* steps, size_t count, CSysRoot::EEvent event, const char* function)
{
    // A step without a function is still logged and reported, with `performed` false, which keeps
    // the observed order complete. The report comes before the step runs, unlike that of a
    // manager, which follows its creation or destruction.
    for (size_t i = 0; i < count; ++i) {
        const SStartupStep& s = steps[i];
        if (s.text) {
            if (CLogMgr* log = CLogMgr::Get())
                log->Write(LOG_INFORMATION, kSource, s.line, function, s.text);
        }
        Notify(event, s.name, s.run != nullptr);
        if (s.run) {
            const startuptrace::CStep timed(function, s.name);
            s.run(root);
        }
    }
}

plat::Window* FrameTimerWindow()
{
    CWindowWnd* wnd = CWindowWnd::Get();
    return wnd ? wnd->GetTopWindow() : nullptr;
}
} // namespace

void CSysRoot::SetObserver(Observer observer)
{
    g_sysRootObserver = observer;
}

CSysRoot::CSysRoot()
{
    g_pSysRoot = this;
}

CSysRoot::~CSysRoot()
{
    // DestroyManagers normally leaves both pointers null; they are still set when a program
    // exception skipped it. The window goes first, while the log manager still exists.
    if (m_pWindow) {
        m_pWindow->Destroy();
        delete m_pWindow;
        m_pWindow = nullptr;
    }
    if (m_pLogMgr) {
        delete m_pLogMgr;
        m_pLogMgr = nullptr;
    }
    // Another root made later may have taken the slot, which must then stay as it is.
    if (g_pSysRoot == this)
        g_pSysRoot = nullptr;
}

CSysRoot* CSysRoot::Get()
{
    return g_pSysRoot;
}

void CSysRoot::Run()
{
    try {
        startuptrace::Mark("CreateManagers");
        CreateManagers();
        Startup1();
        RunLoop();
    } catch (const CQelException& e) {
        // The managers are left to the end of the process; the common pictures' worker is not.
        if (CUIPicMgr* pics = CUIPicMgr::Get())
            pics->CancelCommonPics();
        throw CQelException(e.GetMessage());
    } catch (...) {
        // The exception may come from halfway through the creation or the start-up, so the
        // shutdown steps and the destruction can meet managers that were never made.
        Shutdown();
        DestroyManagers();
        throw;
    }
    Shutdown();
    DestroyManagers();
}

void CSysRoot::SetActive(bool active)
{
    m_active = active ? 1 : 0;
    if (IInputMgr* input = IInputMgr::Get())
        input->RequestReacquire();
}

void CSysRoot::OnSetCursor() {}

void CSysRoot::CreateManagers()
{
    LinkOptionRecord(true);
    for (size_t i = 0; i < kManagerCreationCount; ++i) {
        const SManagerEntry& e = kManagerCreation[i];
        const startuptrace::CStep timed("CSysRoot::CreateManagers", e.name);
        // Neither branch keeps the pointer here: DestroyManagers finds a real manager through its
        // entry's destroy function and a placeholder through its name.
        if (e.create)
            e.create(*this);
        else
            new CManagerPlaceholder(e.name);
        Notify(EEvent::Create, e.name, e.create != nullptr);
    }
}

void CSysRoot::DestroyManagers()
{
    for (size_t i = 0; i < kManagerDestructionCount; ++i) {
        const char* name = kManagerDestruction[i];
        const SManagerEntry* entry = nullptr;
        // The two tables are joined by the text of the name, so a manager must be spelt alike in
        // both. "CCursor" comes first here although it is created as number 42; a name without a
        // match is taken for a placeholder and its real manager would stay alive.
        for (size_t j = 0; j < kManagerCreationCount && !entry; ++j)
            if (std::string_view(kManagerCreation[j].name) == name)
                entry = &kManagerCreation[j];
        if (entry && entry->destroy)
            entry->destroy(*this);
        else
            delete CManagerPlaceholder::Get(name);
        Notify(EEvent::Destroy, name, entry && entry->destroy);
    }
    LinkOptionRecord(false);
}

void CSysRoot::Startup1()
{
    RunSteps(*this, kStartup1Steps, kStartup1StepCount, EEvent::Startup1, "CSysRoot::Startup1");
}

void CSysRoot::Startup2()
{
    RunSteps(*this, kStartup2Steps, kStartup2StepCount, EEvent::Startup2, "CSysRoot::Startup2");
}

void CSysRoot::Shutdown()
{
    RunSteps(*this, kShutdownSteps, kShutdownStepCount, EEvent::Shutdown, "CSysRoot::Shutdown");
}

void CSysRoot::ReleaseLogo()
{
    if (m_logoTexture == 0)
        return;
    if (CTextureMgr* textures = CTextureMgr::Get())
        textures->ReleaseTexture(m_logoTexture);
    m_logoTexture = 0;
}

bool CSysRoot::LoopPass()
{
    if (m_startupStage == 0) {
        startuptrace::Mark("Startup2");
        Startup2();
        startuptrace::Mark("the loop");
        // Set only after Startup2 returns, so the stage still reads 0 during its steps. The logo
        // is kept until then as well.
        m_startupStage = 1;
        ReleaseLogo();
        return true;
    }
    plat::EventPump& pump = plat::EventPump::Get();
    plat::WindowMessage msg;
    if (pump.PeekMessage(msg)) {
        if (msg.message == plat::WM_QUIT)
            return false;
        pump.DispatchMessage(msg);
    } else {
        Frame();
    }
    return true;
}

void CSysRoot::RunLoop()
{
    // A negative setting becomes 0, no limit, and 5000 becomes 1000. A rate of 50 gives a frame
    // time of 20 ms.
    const int64_t rate = std::clamp<int64_t>(plat::GetSettings().GetInt("debug.maxFrameRate", 0), 0, kMaxFrameRateLimit);
    g_minFrameTime = rate > 0 ? std::chrono::steady_clock::duration(std::chrono::seconds(1)) / rate
                              : std::chrono::steady_clock::duration(0);
    plat::EventPump::Get().SetTimer(FrameTimerWindow(), kFrameTimerId, kFrameTimerMs, &CSysRoot::TimerProc);
    while (LoopPass()) {
    }
}

void CSysRoot::TimerProc(plat::Window*, uint32_t)
{
    if (g_pSysRoot)
        g_pSysRoot->Frame();
}

void CSysRoot::Frame()
{
    plat::EventPump& pump = plat::EventPump::Get();
    plat::Window* timerWindow = FrameTimerWindow();
    // The timer is off for the whole frame, so it cannot start a second frame inside this one; the
    // last line sets it again for the same window.
    pump.KillTimer(timerWindow, kFrameTimerId);
    PaceFrame();

    // While a state loads, no server message is delivered; frames and input go on.
    if (!IsStateBusy()) {
        INetHandler* net = CInstanceMgr::Get() ? CInstanceMgr::Get()->GetNetHandler() : nullptr;
        Notify(EEvent::Frame, "INetHandler::ProcessMessages", net != nullptr);
        if (net)
            net->ProcessMessages();
    }

    if (m_active) {
        IInputMgr* input = IInputMgr::Get();
        Notify(EEvent::Frame, "CInputMgrDInput::Poll", input != nullptr);
        if (input)
            input->Poll();
    } else {
        // An inactive client reads no input and waits 100 ms instead, which holds it below about
        // ten frames a second while the game and the music go on.
        Notify(EEvent::Frame, "Sleep", true);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }

    IGameMgr* game = IGameMgr::Get();
    Notify(EEvent::Frame, "CQelGameMgr::Frame", game != nullptr);
    if (game)
        game->Frame();

    CSysMusic* music = CSysMusic::Get();
    Notify(EEvent::Frame, "CSysMusic::Update", music != nullptr);
    if (music)
        music->Update();

    pump.SetTimer(timerWindow, kFrameTimerId, kFrameTimerMs, &CSysRoot::TimerProc);
}
