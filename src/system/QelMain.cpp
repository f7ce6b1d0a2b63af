#include "system/QelMain.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/InstanceLock.h"
#include "platform/MessageBox.h"
#include "platform/OptionalLibrary.h"
#include "platform/ProgramFolder.h"
#include "platform/Settings.h"
#include "platform/Shell.h"
#include "system/base/CrashFilter.h"
#include "system/base/LogMgr.h"
#include "system/GameMgr.h"
#include "system/options/GameOption.h"
#include "system/base/LaunchCommandLine.h"
#include "system/base/QelException.h"
#include "system/QelGameMgr.h"
#include "system/SysRoot.h"

const char* const kProgramFolderKey = "Path";
const char* const kInstanceLockName = "QELOnline";
const char* const kExitPageKey = "ExitPage";

namespace {
const char* const kLogFile = "DefaultLog.xml";

// Shows the maker's page after the client has closed, then gives the browser time to start.
void OnProgramExit()
{
    const std::string page = plat::GetSettings().GetString(kExitPageKey);
    if (page.empty() || !plat::OpenWebPage(page))
        return;
    std::this_thread::sleep_for(std::chrono::seconds(10));
}

void SendMachineInfo()
{
    static plat::OptionalLibrary library;
    if (!library.Load("Marlo.dll"))
        return;
    using Fn = int (*)(const wchar_t* iniPath, int, int);
    auto fn = reinterpret_cast<Fn>(library.GetSymbol("GetAndSendMachineInfo"));
    if (!fn) {
        library.Free();
        return;
    }
    fn(L"./sysinfo.ini", 10000, 10000);
    library.Keep();
}

void LoadAdvertising()
{
    static plat::OptionalLibrary library;
    if (library.Load("ADEngine.dll"))
        library.Keep();
}

CSysRoot* DefaultSysRoot()
{
    return new CSysRoot();
}

IGameMgr* DefaultGameMgr()
{
    return new CQelGameMgr();
}
} // namespace

int QelWinMain(const char* commandLine, const SEntryHooks& hooks)
{
    plat::Settings& settings = plat::GetSettings();
    settings.SetString(kProgramFolderKey, plat::GetProgramFolder());
    settings.Save(plat::Settings::DefaultPath()); // a settings file that cannot be written changes nothing

    if (hooks.registerExitHandler) {
        static bool registered = false;
        if (!registered)
            registered = std::atexit(&OnProgramExit) == 0;
    }

    plat::InstanceLock lock;
    lock.Create(kInstanceLockName); // a second client runs too; it just never owns the lock

    if (hooks.installCrashFilter)
        InstallCrashFilter();

    SendMachineInfo();

    CGameOption* options = new CGameOption(); // reads config.dat
    const SLaunchArgs args = ParseLaunchCommandLine(commandLine);
    if (args.tokensRead >= 1)
        options->SetServerAddress(args.serverAddress);
    if (args.tokensRead >= 2)
        options->SetServerPort(args.serverPort);
    if (args.tokensRead >= 3)
        options->SetMoviePlayback(args.moviePlayback != 0);
    if (args.tokensRead >= 4)
        options->SetArea(args.area);
    if (args.advertising)
        LoadAdvertising();

    int status = 0;
    if (args.tokensRead >= 3) {
        std::string caught;
        CSysRoot* root = (hooks.createSysRoot ? hooks.createSysRoot : &DefaultSysRoot)();
        IGameMgr* game = (hooks.createGameMgr ? hooks.createGameMgr : &DefaultGameMgr)();
        try {
            root->Run();
        } catch (const CQelException& e) {
            caught = e.GetMessage();
        }
        if (caught.empty()) {
            // A clean end drops an empty log; one holding errors stays for whoever looks into the run.
            if (!CLogMgr::DefaultLogHoldsEvents())
                std::remove(kLogFile);
        } else {
            plat::ShowMessageBox("Exception", caught, plat::MessageBoxIcon::Error);
            // A client that ended on a fatal error says so to whoever started it (a launcher, a
            // script, CI), rather than reporting a clean end.
            status = 1;
        }
        delete game;
        delete root;
    }
    delete options;
    // The lock is released by its destructor unless another client owned it.
    return status;
}
