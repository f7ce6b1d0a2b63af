/*
 * Copies chosen parts of the device's state into a private StateSet and plays them back later. The
 * masks in the set decide which entries take part, and neither method changes them; the values
 * beside them are what Capture overwrites and Apply sends through the device's setters. Both walk
 * the groups in the same order, so a new kind of state needs a branch in each. Textures, vertex
 * buffers and index buffers are held by reference count, the rest by plain copy.
 */
#include "platform/gfx/StateBlock.h"

#include "platform/gfx/Device.h"
#include "platform/gfx/DeviceState.h"

namespace plat::gfx {

StateBlock::StateBlock(std::shared_ptr<Backend> backend, Device* device, std::unique_ptr<StateSet> states)
    : Resource(std::move(backend), RTYPE_STATEBLOCK, POOL_DEFAULT, 0), m_device(device), m_states(std::move(states))
{
    // A block lives in the device: it must go before the device is reset.
    CountForReset();
}

StateBlock::~StateBlock() = default;

Result StateBlock::Capture()
{
    if (!m_device) return ERR_INVALIDCALL;
    StateSet& set = *m_states;
    const DeviceState& cur = m_device->State();
    DeviceState& v = set.values;
    for (uint32_t i = 0; i < kRenderStateCount; ++i)
        if (set.renderStateMask[i]) v.renderStates[i] = cur.renderStates[i];
    for (uint32_t s = 0; s < kMaxTextureStages; ++s) {
        for (uint32_t i = 0; i < kTextureStageStateCount; ++i)
            if (set.stageMask[s][i]) v.stageStates[s][i] = cur.stageStates[s][i];
        for (uint32_t i = 0; i < kSamplerStateCount; ++i)
            if (set.samplerMask[s][i]) v.samplerStates[s][i] = cur.samplerStates[s][i];
        if (set.textureMask[s] && v.textures[s] != cur.textures[s]) {
            // Takes the reference on the new texture before the stored one is given up, so the
            // swap never leaves the block with an uncounted pointer. An unchanged texture does not
            // get here, which keeps its count as it was; a null one is stored without counting.
            if (cur.textures[s]) cur.textures[s]->AddRef();
            SafeRelease(v.textures[s]);
            v.textures[s] = cur.textures[s];
        }
    }
    for (uint32_t i = 0; i < kTransformSlots; ++i)
        if (set.transformMask[i]) v.transforms[i] = cur.transforms[i];
    for (uint32_t i = 0; i < kMaxClipPlanes; ++i)
        if (set.clipMask[i])
            for (int k = 0; k < 4; ++k) v.clipPlanes[i][k] = cur.clipPlanes[i][k];
    for (uint32_t i = 0; i < kMaxStreams; ++i)
        if (set.streamMask[i] && v.streams[i].buffer != cur.streams[i].buffer) {
            if (cur.streams[i].buffer) cur.streams[i].buffer->AddRef();
            SafeRelease(v.streams[i].buffer);
            // Copies buffer, offset and stride together once the counts are settled. The branch
            // below handles an unchanged buffer, where only the two numbers can differ.
            v.streams[i] = cur.streams[i];
        } else if (set.streamMask[i]) {
            v.streams[i].offset = cur.streams[i].offset;
            v.streams[i].stride = cur.streams[i].stride;
        }
    if (set.viewport) v.viewport = cur.viewport;
    if (set.material) v.material = cur.material;
    if (set.fvf) v.fvf = cur.fvf;
    if (set.indices && v.indices != cur.indices) {
        if (cur.indices) cur.indices->AddRef();
        SafeRelease(v.indices);
        v.indices = cur.indices;
    }
    for (uint32_t i = 0; i < set.lightMask.size(); ++i) {
        if (!set.lightMask[i]) continue;
        // Grows the stored list just far enough: with only light 5 marked and an empty list it
        // gets six entries, the first five left at their defaults.
        if (v.lights.size() <= i) v.lights.resize(i + 1);
        // A light past the end of the device's list reads as a default LightSlot, so an older
        // stored value is still overwritten.
        LightSlot now = i < cur.lights.size() ? cur.lights[i] : LightSlot();
        // Bit 1 selects the light's parameters and bit 2 its switch: a mask of 3 copies both, a
        // mask of 2 leaves the stored parameters alone.
        if (set.lightMask[i] & 1) v.lights[i].light = now.light;
        if (set.lightMask[i] & 2) v.lights[i].enabled = now.enabled;
    }
    return OK;
}

Result StateBlock::Apply()
{
    if (!m_device) return ERR_INVALIDCALL;
    StateSet& set = *m_states;
    const DeviceState& v = set.values;
    Device* d = m_device;
    for (uint32_t i = 0; i < kRenderStateCount; ++i)
        if (set.renderStateMask[i]) d->SetRenderState(RenderState(i), v.renderStates[i]);
    for (uint32_t s = 0; s < kMaxTextureStages; ++s) {
        for (uint32_t i = 0; i < kTextureStageStateCount; ++i)
            if (set.stageMask[s][i]) d->SetTextureStageState(s, TextureStageState(i), v.stageStates[s][i]);
        for (uint32_t i = 0; i < kSamplerStateCount; ++i)
            if (set.samplerMask[s][i]) d->SetSamplerState(s, SamplerState(i), v.samplerStates[s][i]);
        if (set.textureMask[s]) d->SetTexture(s, v.textures[s]);
    }
    // Transforms are stored by slot number, so TransformOfSlot has to turn the index back into the
    // enum value that SetTransform takes.
    for (uint32_t i = 0; i < kTransformSlots; ++i)
        if (set.transformMask[i]) d->SetTransform(TransformOfSlot(i), &v.transforms[i]);
    for (uint32_t i = 0; i < kMaxClipPlanes; ++i)
        if (set.clipMask[i]) d->SetClipPlane(i, v.clipPlanes[i]);
    for (uint32_t i = 0; i < kMaxStreams; ++i)
        if (set.streamMask[i]) d->SetStreamSource(i, v.streams[i].buffer, v.streams[i].offset, v.streams[i].stride);
    if (set.viewport) d->SetViewport(&v.viewport);
    if (set.material) d->SetMaterial(&v.material);
    if (set.fvf) d->SetFVF(v.fvf);
    if (set.indices) d->SetIndices(v.indices);
    // Stops at the shorter list, so a mark for a light whose values were never stored sends
    // nothing.
    for (uint32_t i = 0; i < set.lightMask.size() && i < v.lights.size(); ++i) {
        if (set.lightMask[i] & 1) d->SetLight(i, &v.lights[i].light);
        if (set.lightMask[i] & 2) d->LightEnable(i, v.lights[i].enabled);
    }
    return OK;
}

} // namespace plat::gfx
