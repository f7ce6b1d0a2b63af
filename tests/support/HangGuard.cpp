#include "support/HangGuard.h"

#include <SDL.h>

#include <string>

#include "support/net/TestPeer.h"

namespace testsupport {

uint64_t HangGuardDeadline(uint64_t ms) { return SDL_GetTicks64() + HangGuardMs(ms); }

bool PeerFailedOnItsOwn(const CTestPeer& peer)
{
    // The failure is written before the peer counts as done.
    return peer.IsDone() && !peer.GetFailure().empty() && peer.GetFailure().find("peer stopped") == std::string::npos;
}

} // namespace testsupport
