/*
 * Packs the transform states into a dense array and back, fills a device state with its
 * fixed-function defaults, and drops the references that a recorded state set holds. Render states
 * are stored as raw 32-bit words, so float values go in as their bit pattern and RSFloat turns
 * them back. The two slot functions are inverses and must change together with the layout that the
 * accessors in DeviceState index directly.
 */
#include "platform/gfx/DeviceState.h"

#include <cstring>

#include "platform/gfx/IndexBuffer.h"
#include "platform/gfx/Surface.h"
#include "platform/gfx/Texture.h"
#include "platform/gfx/VertexBuffer.h"

namespace plat::gfx {

namespace {
// Copies the bytes because reading a float through an integer pointer breaks the aliasing rules;
// 1.0f becomes 0x3F800000, not 1.
uint32_t FloatBits(float f)
{
    uint32_t u;
    std::memcpy(&u, &f, 4);
    return u;
}
} // namespace

// With eight texture stages, TS_TEXTURE3 gives 2 + 3 = 5 and TS_WORLD + 1 gives 2 + 8 + 1 = 11.
// Check for -1 before using the result as an index.
int32_t TransformSlot(TransformState state)
{
    if (state == TS_VIEW) return 0;
    if (state == TS_PROJECTION) return 1;
    if (state >= TS_TEXTURE0 && state <= TS_TEXTURE7) return int32_t(2 + (state - TS_TEXTURE0));
    if (state >= TS_WORLD && state < TS_WORLD + kMaxWorldMatrices) return int32_t(2 + kMaxTextureStages + (state - TS_WORLD));
    return -1;
}

// Does no range check: slot must be below kTransformSlots.
TransformState TransformOfSlot(uint32_t slot)
{
    if (slot == 0) return TS_VIEW;
    if (slot == 1) return TS_PROJECTION;
    if (slot < 2 + kMaxTextureStages) return TransformState(TS_TEXTURE0 + (slot - 2));
    return TransformState(TS_WORLD + (slot - 2 - kMaxTextureStages));
}

float DeviceState::RSFloat(RenderState s) const
{
    float f;
    std::memcpy(&f, &renderStates[s], 4);
    return f;
}

// Leaves the viewport, textures, streams, indices and targets alone, so no reference is dropped
// here and the caller has to deal with them.
void SetDefaultStates(DeviceState& st, bool zEnable)
{
    uint32_t* rs = st.renderStates;
    // Has to come before the assignments, since any state not listed below keeps this 0. The size
    // is taken from the array, as rs is only a pointer.
    std::memset(rs, 0, sizeof st.renderStates);
    rs[RS_ZENABLE] = zEnable ? 1 : 0;
    rs[RS_FILLMODE] = FILL_SOLID;
    rs[RS_SHADEMODE] = SHADE_GOURAUD;
    rs[RS_ZWRITEENABLE] = 1;
    rs[RS_LASTPIXEL] = 1;
    rs[RS_SRCBLEND] = BLEND_ONE;
    rs[RS_DESTBLEND] = BLEND_ZERO;
    rs[RS_CULLMODE] = CULL_CCW;
    rs[RS_ZFUNC] = CMP_LESSEQUAL;
    rs[RS_ALPHAFUNC] = CMP_ALWAYS;
    rs[RS_FOGEND] = FloatBits(1.0f);
    rs[RS_FOGDENSITY] = FloatBits(1.0f);
    rs[RS_STENCILFAIL] = 1;
    rs[RS_STENCILZFAIL] = 1;
    rs[RS_STENCILPASS] = 1;
    rs[RS_STENCILFUNC] = CMP_ALWAYS;
    rs[RS_STENCILMASK] = 0xFFFFFFFFu;
    rs[RS_STENCILWRITEMASK] = 0xFFFFFFFFu;
    rs[RS_TEXTUREFACTOR] = 0xFFFFFFFFu;
    rs[RS_CLIPPING] = 1;
    rs[RS_LIGHTING] = 1;
    rs[RS_COLORVERTEX] = 1;
    rs[RS_LOCALVIEWER] = 1;
    rs[RS_DIFFUSEMATERIALSOURCE] = MCS_COLOR1;
    rs[RS_SPECULARMATERIALSOURCE] = MCS_COLOR2;
    rs[RS_AMBIENTMATERIALSOURCE] = MCS_MATERIAL;
    rs[RS_EMISSIVEMATERIALSOURCE] = MCS_MATERIAL;
    rs[RS_POINTSIZE] = FloatBits(1.0f);
    rs[RS_COLORWRITEENABLE] = 0xF;
    rs[RS_BLENDOP] = BLENDOP_ADD;
    rs[RS_SRCBLENDALPHA] = BLEND_ONE;
    rs[RS_DESTBLENDALPHA] = BLEND_ZERO;
    rs[RS_BLENDOPALPHA] = BLENDOP_ADD;
    for (uint32_t s = 0; s < kMaxTextureStages; ++s) {
        uint32_t* t = st.stageStates[s];
        std::memset(t, 0, sizeof st.stageStates[s]);
        // Only stage 0 produces output at first; the later ones start disabled, though each
        // already selects the coordinate set of its own number.
        t[TSS_COLOROP] = s == 0 ? TOP_MODULATE : TOP_DISABLE;
        t[TSS_COLORARG1] = TA_TEXTURE;
        t[TSS_COLORARG2] = TA_CURRENT;
        t[TSS_ALPHAOP] = s == 0 ? TOP_SELECTARG1 : TOP_DISABLE;
        t[TSS_ALPHAARG1] = TA_TEXTURE;
        t[TSS_ALPHAARG2] = TA_CURRENT;
        t[TSS_TEXCOORDINDEX] = s;
        t[TSS_COLORARG0] = TA_CURRENT;
        t[TSS_ALPHAARG0] = TA_CURRENT;
        t[TSS_RESULTARG] = TA_CURRENT;
        uint32_t* p = st.samplerStates[s];
        std::memset(p, 0, sizeof st.samplerStates[s]);
        p[SAMP_ADDRESSU] = TADDRESS_WRAP;
        p[SAMP_ADDRESSV] = TADDRESS_WRAP;
        p[SAMP_ADDRESSW] = TADDRESS_WRAP;
        p[SAMP_MAGFILTER] = TEXF_POINT;
        p[SAMP_MINFILTER] = TEXF_POINT;
        p[SAMP_MIPFILTER] = TEXF_NONE;
        p[SAMP_MAXANISOTROPY] = 1;
    }
    for (Matrix& m : st.transforms) math::MatrixIdentity(&m);
    st.material = Material();
    st.lights.clear();
    std::memset(st.clipPlanes, 0, sizeof st.clipPlanes);
    st.fvf = 0;
    st.softwareVertexProcessing = false;
    st.highestWorldMatrix = 0;
    // Everything may have changed, so the back end must send it all again.
    st.dirty = DIRTY_ALL;
}

StateSet::StateSet() = default;

StateSet::~StateSet() { ReleaseReferences(); }

// Covers textures, stream buffers and the index buffer only; the target pointers in values are not
// released here.
void StateSet::ReleaseReferences()
{
    for (Texture*& t : values.textures) SafeRelease(t);
    for (StreamSource& s : values.streams) SafeRelease(s.buffer);
    SafeRelease(values.indices);
}

} // namespace plat::gfx
