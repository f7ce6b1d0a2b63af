#pragma once
// The song screen's hunt values, filled while the hunting service is linked (GameplayWiring.cpp).

namespace gameplay {

// Fills (or empties) ScreenHooks().huntValues: the monster's full life the state holds, the
// hunting service's catch-ball count and its selected ball.
void LinkHuntHooks(bool on);

} // namespace gameplay
