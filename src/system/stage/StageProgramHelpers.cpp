/*
 * Moves texture frames, offsets and tints one step at a time for the programs in CStagePrograms.
 * Object numbers go through the scene's bounds-checked getters, so a missing object changes no
 * picture. Counters and pulses belong to the caller; nothing is kept here.
 */
#include "system/stage/StageProgramHelpers.h"

#include "system/scene/BillboardSet.h"
#include "system/scene/Mesh.h"
#include "system/scene/MeshInstance.h"
#include "system/scene/ModelNode.h"
#include "system/stage/StageClock.h"

namespace stageprog {

namespace {
SMeshMaterial* Material(CStageScene& s, uint32_t obj, uint32_t subset)
{
    CMesh* mesh = s.GetObjectMesh(obj);
    return mesh ? mesh->GetMaterial(subset) : nullptr;
}
} // namespace

void FrameStep(CStageScene& s, uint32_t obj, const std::vector<uint32_t>& list, uint32_t& i)
{
    if (list.empty())
        return;
    // The counter outlives the scene and may come from a longer list, so it is wrapped before it
    // serves as an index.
    if (i >= list.size())
        i = 0;
    s.SetObjectTexture(obj, list[i]);
    i = uint32_t((i + 1) % list.size());
}

void SetOffset(CStageScene& s, uint32_t obj, float u, float v, uint32_t subset)
{
    if (SMeshMaterial* m = Material(s, obj, subset)) {
        m->flags |= MTL_UV_SCROLL;
        m->uOffset = u;
        m->vOffset = v;
    }
}

void SetColour(CStageScene& s, uint32_t obj, uint32_t colour)
{
    if (SMeshMaterial* m = Material(s, obj, 0))
        m->modulateTint = colour;
}

void ShowRect(CBillboardSet* set, const STexRect& rect)
{
    if (set)
        set->ShowFrame(rect);
}

bool PulseStep(SStageProgramState::Pulse& p, uint32_t pause)
{
    const uint32_t now = StageNow();
    if (p.holding) {
        if (now - p.holdStart <= pause)
            return false;
        p.holding = 0;
    }
    p.value -= 0.001f;
    if (p.value <= 0.0f)
        p.value = 1.0f;
    // A hold starts on the first step below a mark, at about 0.749 for 0.75, with 1e-6 to absorb
    // float rounding. That step still returns true, so the caller writes the value it will rest
    // on.
    for (float mark : {0.25f, 0.5f, 0.75f, 1.0f}) {
        const float below = mark - p.value;
        if (below > 0.0f && below <= 0.001f + 1e-6f) {
            p.holding = 1;
            p.holdStart = now;
        }
    }
    return true;
}

} // namespace stageprog
