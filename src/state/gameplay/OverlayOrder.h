#pragma once
// The drawing order of the sixteen UI sub-layers that hold the dancers' overlays (name plates,
// arrows): entries 10..15 of the order name the six dancers' layers, sorted so that a dancer
// nearer the camera (larger screen depth) has its panel drawn over the farther ones. The song
// and match states keep one order each and hand it to the UI manager every frame.
#include <cstdint>

class CDancer;

namespace gameplay {

// The order a state starts with: layer 15 - i at entry i.
void InitOverlayOrder(int32_t (&order)[16]);
// Sorts entries 10..15 by the depth of `dancers` (indexed by layer, six entries) and hands the
// order to the UI manager.
void SortOverlayOrder(int32_t (&order)[16], CDancer* const (&dancers)[6]);

} // namespace gameplay
