#pragma once
// What the system root, the main window and the crash handler ask of the state manager.

// True when the current state is loading (no server messages, close without a question).
bool IsStateBusy();
// The close button's test: the current state is busy, or there is no state machine to ask.
bool IsStateBusyForClose();
void SetStateMgrQuit();
// Opens the question shown before leaving (the quit confirmation on the log-in, server choice
// and match lobby screens, the reminders elsewhere). False when no question can be shown.
bool OpenQuitQuestion();
// Blocks until a loading thread of the current state has finished (at shutdown).
void WaitForStateLoading();
// -1 each without a state manager; the phase is 4 without a current state.
void GetStateNumbers(int& current, int& previous, int& phase);
// The game manager's hold on the state manager: created and started with state 1 (the log-in),
// updated and drawn each frame, stopped and deleted at shutdown.
void StartStateMgr();
void StopStateMgr();
void UpdateStateMgr();
void RenderStateMgr();
bool IsStateQuitRequested();
