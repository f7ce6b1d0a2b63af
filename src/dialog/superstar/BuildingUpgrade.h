#pragma once
// What the agency's three buildings (academy, research room, talent scout) share when the
// server answers an upgrade request (63063): the countdown the accepted upgrade runs and the
// notice of a refusal.
#include <cstdint>

namespace staragencydlg {

// The upgrade's countdown once accepted: the level table's seconds, shortened by the company's
// technology 3 (a percentage of speed), less the round trip's lag. A lag longer than the whole
// upgrade leaves nothing instead of a wrapped countdown; a technology of -100 leaves the upgrade
// whole (logged as the dialog's `source` and `function`).
uint32_t AcceptedUpgradeSeconds(uint32_t tableSeconds, uint32_t lag, const char* source, const char* function);

// The notice of 63063's refusals 1-3; nullptr for a result that shows nothing.
const char* UpgradeRefusalText(int32_t result);

} // namespace staragencydlg
