#include "system/StateMgrAccess.h"

#include <atomic>

#include "state/StateBase.h"
#include "state/StateDialog.h"
#include "state/StateMgr.h"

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
    QuitDialogFactory factory = g_quitDialogFactory.load();
    if (!mgr || !factory)
        return false;
    const int state = mgr->GetCurrentStateId();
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

void UpdateStateMgr()
{
    if (CStateMgr* mgr = CStateMgr::Get())
        mgr->Update();
}

void RenderStateMgr()
{
    if (CStateMgr* mgr = CStateMgr::Get())
        mgr->Render();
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
