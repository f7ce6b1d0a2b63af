#include "system/StateMgrAccess.h"

// The client has no state machine yet: nothing is ever busy, and closing ends the client.

bool IsStateBusy()
{
    return false;
}

bool IsStateBusyForClose()
{
    return true;
}

void SetStateMgrQuit() {}

bool OpenQuitQuestion()
{
    return false;
}

void WaitForStateLoading() {}

void GetStateNumbers(int& current, int& previous, int& phase)
{
    current = previous = phase = -1;
}

void StartStateMgr() {}

void StopStateMgr() {}

void UpdateStateMgr() {}

void RenderStateMgr() {}

bool IsStateQuitRequested()
{
    return false;
}
