// Process entry: the launcher's tokens become one blank-separated command line.
#include <string>

#include "platform/Settings.h"
#include "platform/Termination.h"
#include "system/QelMain.h"

int main(int argc, char** argv)
{
    plat::GetSettings().Load(plat::Settings::DefaultPath());
    // SIGTERM and SIGINT end the client cleanly, as its quit question's OK does.
    plat::TerminationHandlers termination;
    std::string commandLine;
    for (int i = 1; i < argc; ++i) {
        if (i > 1)
            commandLine += ' ';
        commandLine += argv[i];
    }
    return QelWinMain(commandLine.c_str(), SEntryHooks{});
}
