#include "support/HangGuard.h"

#include <SDL.h>

namespace testsupport {

uint64_t HangGuardDeadline(uint64_t ms) { return SDL_GetTicks64() + HangGuardMs(ms); }

} // namespace testsupport
