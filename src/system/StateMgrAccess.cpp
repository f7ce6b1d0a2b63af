/*
 * Passes requests from the rest of the client on to the state manager, which is looked up through
 * its slot at each call and not held here. StartStateMgr has to come first, since it is the one
 * call that makes a manager; without one the queries give fixed answers and the other commands do
 * nothing. After that UpdateStateMgr advances the current state and RenderStateMgr draws it, and
 * both report to the start-up trace once that state is running.
 */
#include "system/StateMgrAccess.h"

#include <atomic>
#include <cstdio>

#include "platform/Settings.h"

#include "state/StateBase.h"
#include "state/StateDialog.h"
#include "state/StateMgr.h"
#include "system/StartupTrace.h"

namespace {
std::atomic<QuitDialogFactory> g_quitDialogFactory{nullptr};
}

bool IsStateBusy()
{
    CStateMgr* mgr = CStateMgr::Get();
    return mgr && mgr->IsBusy();
}

bool IsStateBusyForClose()
{
    CStateMgr* mgr = CStateMgr::Get();
    return !mgr || mgr->IsBusy();
}

void SetStateMgrQuit()
{
    if (CStateMgr* mgr = CStateMgr::Get())
        mgr->SetQuitFlag(true);
}

void SetQuitDialogFactory(QuitDialogFactory factory)
{
    g_quitDialogFactory = factory;
}

bool OpenQuitQuestion()
{
    CStateMgr* mgr = CStateMgr::Get();
    // Read once into a local, so that the null test and the call below use the same pointer even
    // if the factory is replaced in between.
    QuitDialogFactory factory = g_quitDialogFactory.load();
    // A loading state closes without a question: its dialogs would not run before the loading
    // ends, and the shutdown waits for the loading thread.
    if (!mgr || !factory || mgr->IsBusy())
        return false;
    const int state = mgr->GetCurrentStateId();
    // The hall choice counts in any state: with choice 2 the quit confirmation comes up even
    // outside the three listed states. The same flag picks the factory's dialog and the manager's
    // entry for it, so the two stay matched.
    const bool confirmation = state == CStateMgr::kStateLogin || state == CStateMgr::kStateLobbySel ||
                              state == CStateMgr::kStateMatchLobby || mgr->GetHallChoice() == 1 ||
                              mgr->GetHallChoice() == 2;
    IStateDialog* dialog = factory(confirmation);
    if (!dialog)
        return false;
    mgr->SetDialog(confirmation ? CStateMgr::DLG_QUIT : CStateMgr::DLG_OVERLAY, dialog);
    return true;
}

void WaitForStateLoading()
{
    if (CStateMgr* mgr = CStateMgr::Get())
        mgr->WaitForLoading();
}

void GetStateNumbers(int& current, int& previous, int& phase)
{
    CStateMgr* mgr = CStateMgr::Get();
    if (!mgr) {
        current = previous = phase = -1;
        return;
    }
    current = mgr->GetCurrentStateId();
    previous = mgr->GetPreviousStateId();
    IState* state = mgr->GetCurrentState();
    phase = state ? state->GetPhase() : 4;
}

void StartStateMgr()
{
    CStateMgr* mgr = CStateMgr::Get();
    if (!mgr)
        mgr = new CStateMgr();
    mgr->Start();
}

void StopStateMgr()
{
    if (CStateMgr* mgr = CStateMgr::Get()) {
        mgr->Stop();
        delete mgr;
    }
}

namespace {
// With the setting "debug.traceStates" = 1 each state that becomes current is named on the
// standard error once it runs (or at once, for a number whose state is not in the client), so
// that scripts (bench/idle_memory.sh) can tell the client reached it.
void TraceRunningState(const CStateMgr& mgr)
{
    // Holds only the last number reported, so going through running states 1, 2 and 1 reports
    // three times, while staying in 2 reports once. A state short of PHASE_RUNNING leaves it
    // alone, so each update tests again.
    static int traced = 0;
    static const bool enabled = plat::GetSettings().GetInt("debug.traceStates", 0) != 0;
    const int number = mgr.GetCurrentStateId();
    const IState* state = mgr.GetCurrentState();
    if (number == traced || (state && state->GetPhase() != IState::PHASE_RUNNING))
        return;
    if (number == 1 && state)
        startuptrace::Mark("the log-in state running");
    traced = number;
    if (!enabled)
        return;
    std::fprintf(stderr, state ? "qelclient: state %d running\n" : "qelclient: state %d entered, no screen of its own yet\n",
                 number);
    std::fflush(stderr);
}
} // namespace

void UpdateStateMgr()
{
    if (CStateMgr* mgr = CStateMgr::Get()) {
        // Updating first lets a state that starts running in this pass be traced in the same pass.
        mgr->Update();
        TraceRunningState(*mgr);
    }
}

void RenderStateMgr()
{
    if (CStateMgr* mgr = CStateMgr::Get()) {
        mgr->Render();
        const IState* state = mgr->GetCurrentState();
        if (state && state->GetPhase() == IState::PHASE_RUNNING)
            startuptrace::NoteStateDrawn(mgr->GetCurrentStateId());
    }
}

void DrawStateOverlay()
{
    if (CStateMgr* mgr = CStateMgr::Get())
        mgr->DrawOverlay();
}

bool IsStateQuitRequested()
{
    CStateMgr* mgr = CStateMgr::Get();
    return mgr && mgr->GetQuitFlag();
}

int GetCurrentStateNumber()
{
    CStateMgr* mgr = CStateMgr::Get();
    return mgr ? mgr->GetCurrentStateId() : -1;
}

void ChangeStateTo(int number)
{
    if (CStateMgr* mgr = CStateMgr::Get())
        mgr->ChangeState(number);
}
