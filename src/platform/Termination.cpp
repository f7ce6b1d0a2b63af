#include "platform/Termination.h"

#include <SDL.h>

#include <csignal>

namespace plat {

namespace {
volatile std::sig_atomic_t g_requested = 0;
struct sigaction g_oldTerm {};
struct sigaction g_oldInt {};

extern "C" void OnTerminationSignal(int)
{
    g_requested = 1;
}
} // namespace

TerminationHandlers::TerminationHandlers()
{
    // SDL installs its handlers at initialisation only where none is set; the hint makes sure.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    struct sigaction action {};
    action.sa_handler = &OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, &g_oldTerm);
    sigaction(SIGINT, &action, &g_oldInt);
}

TerminationHandlers::~TerminationHandlers()
{
    sigaction(SIGTERM, &g_oldTerm, nullptr);
    sigaction(SIGINT, &g_oldInt, nullptr);
    g_requested = 0;
}

bool TakeTerminationRequest()
{
    if (!g_requested)
        return false;
    g_requested = 0;
    return true;
}

} // namespace plat
