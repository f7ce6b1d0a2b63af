#pragma once
// The process entry's work: prepare the process, read the launcher's command line, run the
// system root and the game manager, and keep the run-time log only after a fatal error.
#include <string>

class CSysRoot;
class IGameMgr;

struct SEntryHooks {
    // The system root and the game manager to run (tests give their own).
    CSysRoot* (*createSysRoot)() = nullptr;
    IGameMgr* (*createGameMgr)() = nullptr;
    // Crash handler and exit handler: the real program installs both; tests leave them out.
    bool installCrashFilter = true;
    bool registerExitHandler = true;
};

// Returns 0, or 1 when a program exception ended the run.
int QelWinMain(const char* commandLine, const SEntryHooks& hooks);
// The program folder's settings value and the name of the single-instance lock.
extern const char* const kProgramFolderKey;
extern const char* const kInstanceLockName;
// The settings value holding the web page opened at exit (empty: none).
extern const char* const kExitPageKey;
