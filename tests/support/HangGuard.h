#pragma once
// The one length of the root tests' wall-clock guards against a hang.
//
// A root test runs the whole client against a peer until its steps are done, and fails when they
// are not done by a deadline. The deadline only keeps a hung test from waiting for ctest's
// time-out (2,400 s a program): a passing test never comes near it, and no test judges the
// client's speed by it. So every such guard has this one length, long enough for a loaded
// machine: CI runs several test programs and the demo walk's legs side by side on two cores
// (docs/ci-cost.md), where a root test that takes half a minute alone may take several.
// A guard given a length of its own is never shorter than this one.
#include <cstdint>

class CTestPeer;

namespace testsupport {

constexpr uint64_t kHangGuardMs = 600000;

// The length of a guard asked to be `ms` long: at least kHangGuardMs.
constexpr uint64_t HangGuardMs(uint64_t ms = 0) { return ms > kHangGuardMs ? ms : kHangGuardMs; }

// SDL's tick count (SDL_GetTicks64) at which a guard started now runs out.
uint64_t HangGuardDeadline(uint64_t ms = 0);

// True once the peer's script has ended with a failure of its own (a step not met in its time,
// a wrong message), not because the run stopped it: a run that waits for the client's progress
// can end then instead of at its guard's deadline.
bool PeerFailedOnItsOwn(const CTestPeer& peer);

} // namespace testsupport
