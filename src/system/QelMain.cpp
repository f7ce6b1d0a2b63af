#include <cstdio>

#include "platform/Settings.h"

// Start-up: loads the settings. The full start-up sequence replaces this.
int QelMain(int argc, char** argv)
{
    plat::GetSettings().Load(plat::Settings::DefaultPath());
    if (argc < 4) {
        std::fprintf(stderr, "usage: qelclient <server address> <port> <movie 0|1> [area] [-IGA]\n");
        return 1;
    }
    return 0;
}
