// Start-up to the drawn log-in screen (target: at most 1 s): the whole client from its entry
// point on the starter set, headless (null graphics, dummy video), timed from the call to the
// end of the log-in state's second frame, whose screen the first frame has drawn. The shutdown
// that follows is not counted. The client's entry point runs once per process (its managers
// and SDL's video stay set up for the process), so there is one iteration.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <string>

#include "platform/EventPump.h"
#include "platform/MessageBox.h"
#include "state/StateFactory.h"
#include "state/login/StateLogin.h"
#include "support/HeadlessClientEnv.h"
#include "support/starter/StarterData.h"
#include "support/TempCwd.h"
#include "system/QelMain.h"
#include "system/SysRoot.h"
#include "system/WindowWnd.h"

namespace bench_startup {

namespace {

// SDL's counter: the standard <chrono> header cannot be compiled with the GBK execution set.
uint64_t g_drawn = 0;
bool g_reached = false;

void ActivateAtStart(CSysRoot::EEvent event, const char* name, bool)
{
    if (event == CSysRoot::EEvent::Startup2 && std::string(name) == "CSysMusic::Init")
        CSysRoot::Get()->SetActive(true);
}

// The real log-in state, which notes the time of its second frame and ends the client as the
// quit question's OK does (the window's close would ask the question and wait for an answer).
class CTimedLogin : public CStateLogin {
public:
    void MainStep() override
    {
        CStateLogin::MainStep();
        if (++m_steps != 2)
            return;
        g_drawn = SDL_GetPerformanceCounter();
        g_reached = true;
        if (CWindowWnd* wnd = CWindowWnd::Get())
            plat::EventPump::Get().PostMessage(wnd->GetTopWindow(), plat::WM_DESTROY, 0, 0);
    }

private:
    int m_steps = 0;
};

void IgnoreBox(const std::string&, const std::string&, plat::MessageBoxIcon) {}

void BM_StartToDrawnLogin(benchmark::State& state)
{
    CTempCwd cwd;
    if (!testsupport::WriteStarterData(cwd.Path())) {
        state.SkipWithError("the starter set could not be written");
        return;
    }
    CHeadlessClientEnv env(cwd.Path(), &IgnoreBox);
    CStateFactory::Register(1, [] { return static_cast<IState*>(new CTimedLogin()); });
    CSysRoot::SetObserver(&ActivateAtStart);
    SEntryHooks hooks;
    hooks.installCrashFilter = false;
    hooks.registerExitHandler = false;
    for (auto _ : state) {
        g_reached = false;
        const uint64_t start = SDL_GetPerformanceCounter();
        QelWinMain("127.0.0.1 9000 0", hooks);
        if (!g_reached) {
            state.SkipWithError("the log-in screen was not reached");
            break;
        }
        state.SetIterationTime(double(g_drawn - start) / double(SDL_GetPerformanceFrequency()));
    }
    CStateFactory::ClearRegistered();
    CSysRoot::SetObserver(nullptr);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(BM_StartToDrawnLogin)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

} // namespace bench_startup
