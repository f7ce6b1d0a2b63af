#pragma once
// What the system root, the game manager, the main window and the crash handler ask of the
// state manager, in one place; each call is safe without a state manager.
class IStateDialog;

// True when the current state is loading (no server messages, close without a question).
bool IsStateBusy();
// The close button's test: the current state is busy, or there is no state machine to ask.
bool IsStateBusyForClose();
void SetStateMgrQuit();
// Opens the question shown before leaving: the quit confirmation in states 1, 2 and 4 or with
// the hall choice 1 or 2, the activity reminders elsewhere. False when no question can be shown
// (no state manager, the dialogs are not in this client, or the current state is loading): the
// client then just ends.
bool OpenQuitQuestion();
// Makes the two closing dialogs; `confirmation` true for the quit confirmation. Registered by
// the dialogs' owner; null gives no dialog.
using QuitDialogFactory = IStateDialog* (*)(bool confirmation);
void SetQuitDialogFactory(QuitDialogFactory factory);
// Blocks until a loading thread of the current or leaving state has finished (at shutdown).
void WaitForStateLoading();
// -1 each without a state manager; the phase is 4 without a current state.
void GetStateNumbers(int& current, int& previous, int& phase);

// The game manager's hold on the state manager: created and started with state 1 (the log-in),
// updated and drawn each frame, stopped and deleted at shutdown.
void StartStateMgr();
void StopStateMgr();
void UpdateStateMgr();
void RenderStateMgr();
void DrawStateOverlay();
bool IsStateQuitRequested();
int GetCurrentStateNumber();
// Asks the state manager for the state of that number (nothing without a state manager).
void ChangeStateTo(int number);
