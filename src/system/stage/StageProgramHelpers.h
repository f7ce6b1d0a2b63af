#pragma once
// Small steps the stage programs are built from: frame steps, texture offsets and colours.
#include <cstdint>
#include <vector>

#include "system/stage/StagePrograms.h"
#include "system/render/TextureMgr.h"
#include "system/stage/StageScene.h"

class CBillboardSet;

namespace stageprog {

// Object `obj` shows list[i]; i then moves on (mod the list's length). Nothing for an empty list.
void FrameStep(CStageScene& s, uint32_t obj, const std::vector<uint32_t>& list, uint32_t& i);
// Sets the scroll flag on the subset's material and writes both offsets.
void SetOffset(CStageScene& s, uint32_t obj, float u, float v, uint32_t subset = 0);
// The material colour of the object's subset 0 (c replicated into the three channels when grey).
void SetColour(CStageScene& s, uint32_t obj, uint32_t colour);
inline uint32_t Grey(uint32_t c)
{
    return c * 0x010101u;
}
// A billboard set shows one texture rectangle.
void ShowRect(CBillboardSet* set, const STexRect& rect);
// The pulse scroll: falls by 0.001 per step, holding `pause` ms after passing each quarter.
// True when it stepped this frame.
bool PulseStep(SStageProgramState::Pulse& p, uint32_t pause);

} // namespace stageprog
