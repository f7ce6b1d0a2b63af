#pragma once
// The small picture board over a stage dancer that the song state uses for milestones and the
// match for expressions: one 16 x 16 billboard beside the head showing a frame list on a 200 ms
// tick for at least 3000 ms, after which it shows the empty frame and leaves the model.
#include <cstdint>
#include <vector>

#include "platform/math/Vector.h"
#include "system/render/TextureMgr.h"

class CBillboardSet;
class CDancer;

namespace gameplay {

constexpr uint32_t kBoardTickMs = 200;
constexpr uint32_t kBoardShowMs = 3000;
constexpr const char* kEmptyExpression = "Expressions\\empty.an";

// A board showing `frame` at `at` on the dancer's model (not yet hung on it); null when no
// billboard can be made.
CBillboardSet* MakeDancerBoard(const plat::math::Vector3& at, const STexRect& frame);
void ShowBoardFrame(CBillboardSet* set, const STexRect& frame);
// One tick of a dancer's board: the next frame (wrapping) and the board on the model while the
// picture runs (`shownMs` below the show time, or not yet on its last frame); else the empty
// frame, the frames cleared and the board off the model.
void StepDancerBoard(CDancer& dancer, CBillboardSet* set, std::vector<STexRect>& frames, uint32_t& frame,
                     const STexRect& empty, uint32_t shownMs);

} // namespace gameplay
