/*
 * Holds the whole drawing state and turns API calls into back-end work. Setters write to m_state
 * and raise dirty bits, or, while a state block is being recorded, write to m_recording instead.
 * The four public draw calls meet in one private Draw, which reads the live state, bounds the
 * ranges and passes a DrawCall to m_backend. Surfaces, textures and buffers are reference counted,
 * and a bound object is held by one reference per slot. Drawing needs BeginScene first, and
 * Present needs EndScene first.
 */
#include "platform/gfx/Device.h"

#include <algorithm>
#include <cstring>

#include "platform/gfx/Backend.h"
#include "platform/gfx/DeviceState.h"
#include "platform/gfx/Direct3D.h"

namespace plat::gfx {

namespace {

constexpr uint32_t kMaxTextureSize = 8192;
// 256 shifted left by 20 is 268,435,456 bytes, the largest vertex or index buffer accepted.
constexpr uint32_t kMaxBufferBytes = 256u << 20;

// Replaces a counted reference in a binding slot. The new object is referenced before the old one
// is released, because that release may destroy the old object and whatever only it kept alive. A
// null value simply empties the slot, and binding the same object again leaves its count alone.
template <typename T>
void Rebind(T*& slot, T* value)
{
    if (slot == value) return;
    if (value) value->AddRef();
    SafeRelease(slot);
    slot = value;
}

// Relies on POOL_SCRATCH being the highest pool value, so one comparison rejects anything above
// it.
bool ValidPool(Pool p) { return p <= POOL_SCRATCH; }

Format DisplayFormat(Format f) { return f == FMT_UNKNOWN ? FMT_X8R8G8B8 : f; }

// Smallest and largest of `count` indices; false when the range does not fit the buffer.
void ScanIndices(const uint8_t* data, Format fmt, uint32_t count, uint32_t* lo, uint32_t* hi)
{
    // The minimum starts at the largest value and the maximum at zero, so the first index replaces
    // both. Indices 7, 3, 9 give 3 and 9; a count of zero gives 0 and 0. No bounds are checked
    // here, so the caller must know that `count` indices can be read from `data`.
    uint32_t mn = 0xFFFFFFFFu, mx = 0;
    if (fmt == FMT_INDEX32) {
        for (uint32_t i = 0; i < count; ++i) {
            uint32_t v;
            // memcpy reads the index without requiring `data` to be aligned to the index size.
            std::memcpy(&v, data + size_t(i) * 4, 4);
            mn = std::min(mn, v);
            mx = std::max(mx, v);
        }
    } else {
        for (uint32_t i = 0; i < count; ++i) {
            uint16_t v;
            std::memcpy(&v, data + size_t(i) * 2, 2);
            mn = std::min<uint32_t>(mn, v);
            mx = std::max<uint32_t>(mx, v);
        }
    }
    *lo = count ? mn : 0;
    *hi = mx;
}

// Tells whether a surface can be drawn to. The device's own surfaces are judged by format, which
// separates the back buffer from the automatic depth buffer; others need the render target usage.
// Null is not a target, so callers may pass an unchecked pointer.
bool IsTarget(Surface* s)
{
    if (!s) return false;
    if (s->IsImplicit()) return !IsDepthFormat(s->GetFormat());
    return (s->GetUsage() & USAGE_RENDERTARGET) != 0;
}

// Accepts only non-empty rectangles that lie wholly on the surface. Since left and top are at
// least zero and right and bottom are greater, the casts to unsigned never see a negative number.
// On a 64 by 64 surface {0, 0, 64, 64} passes and {10, 0, 10, 5} fails for having no width.
bool RectInside(const Rect& r, const Surface* s)
{
    return r.left >= 0 && r.top >= 0 && r.left < r.right && r.top < r.bottom && uint32_t(r.right) <= s->Width() &&
           uint32_t(r.bottom) <= s->Height();
}

} // namespace

Device::Device(Direct3D* d3d, std::shared_ptr<Backend> backend, const PresentParameters& params, uint32_t behaviour)
    : m_d3d(d3d), m_backend(std::move(backend)), m_state(std::make_unique<DeviceState>()), m_params(params),
      m_behaviour(behaviour)
{
    if (m_d3d) m_d3d->AddRef();
    // The order matters: creating the surfaces also fills in missing sizes in m_params,
    // ResetStates then takes the viewport from those sizes and binds the surfaces, and the back
    // end opens last with surfaces that exist.
    CreateImplicitSurfaces();
    ResetStates();
    m_backend->Open(m_params, m_backBuffer, m_depthBuffer);
}

Device::~Device()
{
    // An unfinished recording can hold references to textures and buffers, so it is dropped along
    // with the live bindings.
    m_recording.reset();
    DeviceState& st = *m_state;
    for (Texture*& t : st.textures) SafeRelease(t);
    for (StreamSource& s : st.streams) SafeRelease(s.buffer);
    SafeRelease(st.indices);
    SafeRelease(st.renderTarget);
    SafeRelease(st.depthStencil);
    // The back end was given the implicit surfaces in Open or Resize, so it is closed while the
    // device still holds its references to them.
    m_backend->Close();
    ReleaseImplicitSurfaces();
    if (m_d3d) m_d3d->Release();
}

uint32_t Device::AddRef() { return m_refs.fetch_add(1) + 1; }

uint32_t Device::Release()
{
    // The remaining count is kept in a local because no member may be touched once the object has
    // deleted itself. fetch_sub returns the value before the subtraction, hence the extra minus
    // one.
    uint32_t left = m_refs.fetch_sub(1) - 1;
    if (left == 0) delete this;
    return left;
}

// Creates the back buffer and, when asked for, the depth buffer from m_params. A zero width or
// height becomes 800 or 600 and larger ones are cut to kMaxTextureSize, and the result is written
// back to m_params so that later users see the real size.
void Device::CreateImplicitSurfaces()
{
    if (m_params.BackBufferWidth == 0) m_params.BackBufferWidth = 800;
    if (m_params.BackBufferHeight == 0) m_params.BackBufferHeight = 600;
    m_params.BackBufferWidth = std::min(m_params.BackBufferWidth, kMaxTextureSize);
    m_params.BackBufferHeight = std::min(m_params.BackBufferHeight, kMaxTextureSize);
    SurfaceDesc d;
    d.Format = DisplayFormat(m_params.BackBufferFormat);
    d.Usage = USAGE_RENDERTARGET;
    d.Pool = POOL_DEFAULT;
    d.Width = m_params.BackBufferWidth;
    d.Height = m_params.BackBufferHeight;
    m_backBuffer = new Surface(m_backend, d, nullptr, 0, true);
    if (m_params.EnableAutoDepthStencil) {
        // The descriptor is reused, so the depth buffer has the same size and pool as the back
        // buffer. A requested format that is not a depth format falls back to 16-bit depth.
        d.Format = IsDepthFormat(m_params.AutoDepthStencilFormat) ? m_params.AutoDepthStencilFormat : FMT_D16;
        d.Usage = USAGE_DEPTHSTENCIL;
        m_depthBuffer = new Surface(m_backend, d, nullptr, 0, true);
    }
}

void Device::ReleaseImplicitSurfaces()
{
    SafeRelease(m_backBuffer);
    SafeRelease(m_depthBuffer);
}

// Puts every state back to its default and binds the implicit surfaces. Textures, streams and
// indices are released before the defaults are written, since overwriting a slot that still held a
// pointer would leak its reference. The implicit surfaces must already exist, because the defaults
// depend on whether there is a depth buffer.
void Device::ResetStates()
{
    DeviceState& st = *m_state;
    for (Texture*& t : st.textures) SafeRelease(t);
    for (StreamSource& s : st.streams) {
        SafeRelease(s.buffer);
        s = StreamSource();
    }
    SafeRelease(st.indices);
    SetDefaultStates(st, m_depthBuffer != nullptr);
    st.viewport = Viewport{0, 0, m_params.BackBufferWidth, m_params.BackBufferHeight, 0.0f, 1.0f};
    Rebind(st.renderTarget, m_backBuffer);
    Rebind(st.depthStencil, m_depthBuffer);
}

const PresentParameters& Device::GetPresentParameters() const { return m_params; }

BackendKind Device::GetBackendKind() const { return m_backend->Kind(); }

// Starts a pretended loss that lasts for `lostChecks` calls of TestCooperativeLevel. In this class
// only Present, Reset and TestCooperativeLevel look at the loss; drawing calls still go through to
// the back end.
void Device::SimulateDeviceLoss(uint32_t lostChecks)
{
    m_lost = true;
    m_lostChecks = lostChecks;
}

// The next `count` resets that get past the argument and loss checks fail with ERR_NOTAVAILABLE,
// before any state is touched.
void Device::FailNextResets(uint32_t count) { m_failResets = count; }

// The counter is signed, so a negative reading is reported as zero rather than as a huge unsigned
// number.
uint32_t Device::DefaultPoolResources() const { return uint32_t(std::max(0, m_backend->defaultPoolResources.load())); }

// Each call during a loss uses up one check. With lostChecks at 2 the results are ERR_DEVICELOST,
// ERR_DEVICELOST, then ERR_DEVICENOTRESET until a reset succeeds. A caller has to poll this,
// because Reset is refused while checks remain.
Result Device::TestCooperativeLevel()
{
    if (!m_lost) return OK;
    if (m_lostChecks > 0) {
        --m_lostChecks;
        return ERR_DEVICELOST;
    }
    return ERR_DEVICENOTRESET;
}

// Rebuilds the implicit surfaces with new parameters and returns the device to default states. The
// early failures change no bindings; a failure from here on leaves the states at their defaults.
// On success the caller's structure receives the parameters actually used, such as 800 by 600 for
// a zero size, and both the loss and an open scene are ended.
Result Device::Reset(PresentParameters* params)
{
    if (!params) return ERR_INVALIDCALL;
    if (m_lost && m_lostChecks > 0) return ERR_DEVICELOST;
    if (m_failResets > 0) {
        --m_failResets;
        return ERR_NOTAVAILABLE;
    }
    // A reset drops every binding of the device first: a texture, buffer or target that is only
    // still bound does not keep the reset from happening.
    m_recording.reset();
    ResetStates();
    // ResetStates has just bound the implicit surfaces again. These references are dropped too, so
    // that the device no longer holds the old surfaces through its state when they are released
    // below.
    SafeRelease(m_state->renderTarget);
    SafeRelease(m_state->depthStencil);
    // Something outside the device still holds a default-pool resource. The old surfaces are bound
    // again so the device stays usable at its old size, but the caller's textures, buffers and
    // states have already been unbound and must be set again.
    if (DefaultPoolResources() > 0) {
        Rebind(m_state->renderTarget, m_backBuffer);
        Rebind(m_state->depthStencil, m_depthBuffer);
        return ERR_INVALIDCALL;
    }
    ReleaseImplicitSurfaces();
    m_params = *params;
    CreateImplicitSurfaces();
    *params = m_params;
    ResetStates();
    Result r = m_backend->Resize(m_params, m_backBuffer, m_depthBuffer);
    // When the back end cannot resize, the new surfaces and parameters stay in place and a loss
    // stays in force, so the caller can try Reset again.
    if (Failed(r)) return r;
    m_lost = false;
    m_inScene = false;
    return OK;
}

// The rectangles and the window are ignored: the whole back buffer is presented. An open scene is
// reported before a loss, so a caller that forgot EndScene gets ERR_INVALIDCALL even on a lost
// device.
Result Device::Present(const Rect*, const Rect*, SDL_Window*, const void*)
{
    if (m_inScene) return ERR_INVALIDCALL;
    if (m_lost) return ERR_DEVICELOST;
    return m_backend->Present();
}

Result Device::BeginScene()
{
    if (m_inScene) return ERR_INVALIDCALL;
    m_inScene = true;
    m_backend->BeginScene();
    return OK;
}

Result Device::EndScene()
{
    if (!m_inScene) return ERR_INVALIDCALL;
    m_inScene = false;
    m_backend->EndScene();
    return OK;
}

Result Device::Clear(uint32_t count, const Rect* rects, uint32_t flags, Color color, float z, uint32_t stencil)
{
    // At least one of the three lowest flag bits must be set and no other. A zero count with null
    // rectangles is valid.
    if ((count > 0 && !rects) || (flags & ~7u) || flags == 0) return ERR_INVALIDCALL;
    // Clearing depth or stencil needs a bound depth surface; without one the whole call is
    // refused, including any colour part.
    if ((flags & (CLEAR_ZBUFFER | CLEAR_STENCIL)) && !m_state->depthStencil) return ERR_INVALIDCALL;
    if (count > 4096) return ERR_INVALIDCALL;
    m_backend->Clear(*m_state, count, rects, flags, color, std::clamp(z, 0.0f, 1.0f), stencil);
    return OK;
}

Result Device::GetDeviceCaps(Caps* caps) const
{
    if (!caps) return ERR_INVALIDCALL;
    // Without a parent object the default capabilities are copied first, and the comma expression
    // then yields OK as the result.
    return m_d3d ? m_d3d->GetDeviceCaps(0, DEVTYPE_HAL, caps) : (*caps = Direct3D::DefaultCaps(), OK);
}

Result Device::GetDisplayMode(uint32_t swapChain, DisplayMode* mode) const
{
    if (!mode || swapChain != 0) return ERR_INVALIDCALL;
    // In a window the mode is that of the desktop adapter. Otherwise the back buffer's size stands
    // for the mode, with a fixed refresh rate of 60.
    if (m_params.Windowed && m_d3d) return m_d3d->GetAdapterDisplayMode(0, mode);
    mode->Width = m_params.BackBufferWidth;
    mode->Height = m_params.BackBufferHeight;
    mode->RefreshRate = 60;
    mode->Format = DisplayFormat(m_params.BackBufferFormat);
    return OK;
}

Result Device::GetDirect3D(Direct3D** d3d)
{
    if (!d3d || !m_d3d) return ERR_INVALIDCALL;
    // The reference taken here belongs to the caller, who must release it. The other getters that
    // return an object follow the same rule.
    m_d3d->AddRef();
    *d3d = m_d3d;
    return OK;
}

// ---- transforms, viewport, lights, material, clip planes ----

Result Device::SetTransform(TransformState state, const Matrix* matrix)
{
    int32_t slot = TransformSlot(state);
    if (slot < 0 || !matrix) return ERR_INVALIDCALL;
    // The pattern shared by the recordable setters: while a block is recorded, the value and a
    // mask bit marking it as set go to m_recording, and the live state and its dirty bits stay as
    // they are. The getters read only the live state, so they do not see recorded values.
    if (m_recording) {
        m_recording->transformMask.set(size_t(slot));
        m_recording->values.transforms[slot] = *matrix;
        return OK;
    }
    m_state->transforms[slot] = *matrix;
    // Tracks the highest world matrix set so far, counted from TS_WORLD. It only rises here:
    // setting TS_WORLD + 3 and then TS_WORLD leaves it at 3.
    if (state >= TS_WORLD) m_state->highestWorldMatrix = std::max(m_state->highestWorldMatrix, uint32_t(state - TS_WORLD));
    m_state->dirty |= DIRTY_TRANSFORMS;
    return OK;
}

Result Device::GetTransform(TransformState state, Matrix* matrix) const
{
    int32_t slot = TransformSlot(state);
    if (slot < 0 || !matrix) return ERR_INVALIDCALL;
    *matrix = m_state->transforms[slot];
    return OK;
}

Result Device::MultiplyTransform(TransformState state, const Matrix* matrix)
{
    int32_t slot = TransformSlot(state);
    if (slot < 0 || !matrix) return ERR_INVALIDCALL;
    // The given matrix goes on the left of the current one. The current one is the live matrix
    // even during recording, when SetTransform stores the product in the block.
    Matrix m = *matrix * m_state->transforms[slot];
    return SetTransform(state, &m);
}

Result Device::SetViewport(const Viewport* vp)
{
    if (!vp) return ERR_INVALIDCALL;
    Surface* rt = m_state->renderTarget;
    // The range test is written as a negated "inside" test so that a NaN depth, for which every
    // comparison is false, is refused as well.
    if (vp->Width == 0 || vp->Height == 0 || !(vp->MinZ >= 0.0f && vp->MinZ <= 1.0f && vp->MaxZ >= 0.0f && vp->MaxZ <= 1.0f))
        return ERR_INVALIDCALL;
    // The sums are made in 64 bits: X = 4294967295 with Width = 2 would wrap to 1 in 32 bits and
    // pass. The bound is the live render target, also while recording.
    if (rt && (uint64_t(vp->X) + vp->Width > rt->Width() || uint64_t(vp->Y) + vp->Height > rt->Height()))
        return ERR_INVALIDCALL;
    if (m_recording) {
        m_recording->viewport = true;
        m_recording->values.viewport = *vp;
        return OK;
    }
    m_state->viewport = *vp;
    m_state->dirty |= DIRTY_VIEWPORT;
    return OK;
}

Result Device::GetViewport(Viewport* vp) const
{
    if (!vp) return ERR_INVALIDCALL;
    *vp = m_state->viewport;
    return OK;
}

Result Device::SetMaterial(const Material* material)
{
    if (!material) return ERR_INVALIDCALL;
    if (m_recording) {
        m_recording->material = true;
        m_recording->values.material = *material;
        return OK;
    }
    m_state->material = *material;
    m_state->dirty |= DIRTY_MATERIAL;
    return OK;
}

Result Device::GetMaterial(Material* material) const
{
    if (!material) return ERR_INVALIDCALL;
    *material = m_state->material;
    return OK;
}

namespace {
// The light a slot holds until SetLight fills it: white, directional and shining along +Z.
// LightEnable on an index that was never set therefore turns on this light.
Light DefaultLight()
{
    Light l;
    l.Type = LIGHT_DIRECTIONAL;
    l.Diffuse = ColorValue{1, 1, 1, 0};
    l.Direction = Vector3(0, 0, 1);
    return l;
}

// Extends the list so that `index` is valid, filling any gap with default lights. Index 5 on an
// empty list creates slots 0 to 5. Callers check the index against kMaxLights first, which bounds
// the growth.
void GrowLights(std::vector<LightSlot>& lights, uint32_t index)
{
    while (lights.size() <= index) {
        LightSlot s;
        s.light = DefaultLight();
        lights.push_back(s);
    }
}

void GrowMask(std::vector<uint8_t>& mask, uint32_t index)
{
    if (mask.size() <= index) mask.resize(index + 1, 0);
}
} // namespace

Result Device::SetLight(uint32_t index, const Light* light)
{
    if (!light || index >= kMaxLights || light->Type < LIGHT_POINT || light->Type > LIGHT_DIRECTIONAL)
        return ERR_INVALIDCALL;
    if (m_recording) {
        GrowMask(m_recording->lightMask, index);
        // Bit 1 of the mask says the block holds the light's data and bit 2 its on/off switch.
        // They are separate so that a block can record one without the other.
        m_recording->lightMask[index] |= 1;
        GrowLights(m_recording->values.lights, index);
        m_recording->values.lights[index].light = *light;
        return OK;
    }
    GrowLights(m_state->lights, index);
    m_state->lights[index].light = *light;
    m_state->dirty |= DIRTY_LIGHTS;
    return OK;
}

Result Device::GetLight(uint32_t index, Light* light) const
{
    // Only slots created by an earlier SetLight or LightEnable can be read. After setting light 5,
    // lights 0 to 4 return the default and 6 fails.
    if (!light || index >= m_state->lights.size()) return ERR_INVALIDCALL;
    *light = m_state->lights[index].light;
    return OK;
}

Result Device::LightEnable(uint32_t index, bool enable)
{
    if (index >= kMaxLights) return ERR_INVALIDCALL;
    if (m_recording) {
        GrowMask(m_recording->lightMask, index);
        m_recording->lightMask[index] |= 2;
        GrowLights(m_recording->values.lights, index);
        m_recording->values.lights[index].enabled = enable;
        return OK;
    }
    GrowLights(m_state->lights, index);
    m_state->lights[index].enabled = enable;
    m_state->dirty |= DIRTY_LIGHTS;
    return OK;
}

Result Device::GetLightEnable(uint32_t index, bool* enable) const
{
    if (!enable || index >= m_state->lights.size()) return ERR_INVALIDCALL;
    *enable = m_state->lights[index].enabled;
    return OK;
}

Result Device::SetClipPlane(uint32_t index, const float* plane)
{
    if (!plane || index >= kMaxClipPlanes) return ERR_INVALIDCALL;
    if (m_recording) {
        m_recording->clipMask.set(index);
        // A plane is four floats, 16 bytes.
        std::memcpy(m_recording->values.clipPlanes[index], plane, 16);
        return OK;
    }
    std::memcpy(m_state->clipPlanes[index], plane, 16);
    m_state->dirty |= DIRTY_CLIPPLANES;
    return OK;
}

Result Device::GetClipPlane(uint32_t index, float* plane) const
{
    if (!plane || index >= kMaxClipPlanes) return ERR_INVALIDCALL;
    std::memcpy(plane, m_state->clipPlanes[index], 16);
    return OK;
}

// ---- render, stage and sampler states ----

Result Device::SetRenderState(RenderState state, uint32_t value)
{
    if (state >= kRenderStateCount) return ERR_INVALIDCALL;
    if (m_recording) {
        m_recording->renderStateMask.set(state);
        m_recording->values.renderStates[state] = value;
        return OK;
    }
    m_state->renderStates[state] = value;
    m_state->dirty |= DIRTY_RENDERSTATE;
    return OK;
}

Result Device::GetRenderState(RenderState state, uint32_t* value) const
{
    if (state >= kRenderStateCount || !value) return ERR_INVALIDCALL;
    *value = m_state->renderStates[state];
    return OK;
}

Result Device::SetTexture(uint32_t stage, Texture* texture)
{
    if (stage >= kMaxTextureStages) return ERR_INVALIDCALL;
    if (m_recording) {
        m_recording->textureMask.set(stage);
        Rebind(m_recording->values.textures[stage], texture);
        return OK;
    }
    // Setting the texture that is already bound raises no dirty bit, which spares the back end
    // needless work. During recording the mask bit is set even for the same texture, since the
    // block must remember that the stage was set.
    if (m_state->textures[stage] == texture) return OK;
    Rebind(m_state->textures[stage], texture);
    m_state->dirty |= DIRTY_TEXTURES;
    return OK;
}

Result Device::GetTexture(uint32_t stage, Texture** texture) const
{
    if (stage >= kMaxTextureStages || !texture) return ERR_INVALIDCALL;
    *texture = m_state->textures[stage];
    if (*texture) (*texture)->AddRef();
    return OK;
}

Result Device::SetTextureStageState(uint32_t stage, TextureStageState type, uint32_t value)
{
    if (stage >= kMaxTextureStages || type >= kTextureStageStateCount) return ERR_INVALIDCALL;
    if (m_recording) {
        m_recording->stageMask[stage].set(type);
        m_recording->values.stageStates[stage][type] = value;
        return OK;
    }
    m_state->stageStates[stage][type] = value;
    m_state->dirty |= DIRTY_STAGES;
    return OK;
}

Result Device::GetTextureStageState(uint32_t stage, TextureStageState type, uint32_t* value) const
{
    if (stage >= kMaxTextureStages || type >= kTextureStageStateCount || !value) return ERR_INVALIDCALL;
    *value = m_state->stageStates[stage][type];
    return OK;
}

Result Device::SetSamplerState(uint32_t sampler, SamplerState type, uint32_t value)
{
    if (sampler >= kMaxTextureStages || type >= kSamplerStateCount) return ERR_INVALIDCALL;
    if (m_recording) {
        m_recording->samplerMask[sampler].set(type);
        m_recording->values.samplerStates[sampler][type] = value;
        return OK;
    }
    m_state->samplerStates[sampler][type] = value;
    m_state->dirty |= DIRTY_SAMPLERS;
    return OK;
}

Result Device::GetSamplerState(uint32_t sampler, SamplerState type, uint32_t* value) const
{
    if (sampler >= kMaxTextureStages || type >= kSamplerStateCount || !value) return ERR_INVALIDCALL;
    *value = m_state->samplerStates[sampler][type];
    return OK;
}

Result Device::SetSoftwareVertexProcessing(bool software)
{
    m_state->softwareVertexProcessing = software;
    return OK;
}

bool Device::GetSoftwareVertexProcessing() const { return m_state->softwareVertexProcessing; }

// ---- state blocks ----

Result Device::BeginStateBlock()
{
    // Recordings do not nest. From here until EndStateBlock the recordable setters leave the live
    // state alone, and Draw is refused.
    if (m_recording) return ERR_INVALIDCALL;
    m_recording = std::make_unique<StateSet>();
    return OK;
}

// Hands the recorded set over to a new block, which the caller must release. With m_recording
// empty again, the setters write to the live state.
Result Device::EndStateBlock(StateBlock** block)
{
    if (!block || !m_recording) return ERR_INVALIDCALL;
    *block = new StateBlock(m_backend, this, std::move(m_recording));
    return OK;
}

Result Device::CreateStateBlock(StateBlockType type, StateBlock** block)
{
    if (!block || type < SBT_ALL || type > SBT_VERTEXSTATE || m_recording) return ERR_INVALIDCALL;
    auto set = std::make_unique<StateSet>();
    // Every block type holds everything the fixed-function pipeline uses; the finer split of
    // pixel and vertex states is not needed by the engine.
    set->renderStateMask.set();
    for (uint32_t s = 0; s < kMaxTextureStages; ++s) {
        set->stageMask[s].set();
        set->samplerMask[s].set();
    }
    set->transformMask.set();
    set->clipMask.set();
    set->textureMask.set();
    set->streamMask.set();
    set->viewport = set->material = set->fvf = set->indices = true;
    // The value 3 combines the data and on/off bits, so both are captured for every light that
    // exists now. Lights created later are not part of the block.
    set->lightMask.assign(m_state->lights.size(), 3);
    *block = new StateBlock(m_backend, this, std::move(set));
    // The masks only choose what the block covers; Capture then fills in the current values, so
    // the block is usable at once.
    return (*block)->Capture();
}

// ---- vertex input and drawing ----

Result Device::SetFVF(uint32_t fvf)
{
    if (m_recording) {
        m_recording->fvf = true;
        m_recording->values.fvf = fvf;
        return OK;
    }
    // No dirty bit is raised for the vertex format, streams or indices: Draw reads them afresh for
    // each call.
    m_state->fvf = fvf;
    return OK;
}

Result Device::GetFVF(uint32_t* fvf) const
{
    if (!fvf) return ERR_INVALIDCALL;
    *fvf = m_state->fvf;
    return OK;
}

Result Device::SetStreamSource(uint32_t stream, VertexBuffer* buffer, uint32_t offset, uint32_t stride)
{
    // An offset equal to the buffer size is accepted here; it leaves no vertices, so a draw from
    // it fails later. A null buffer unbinds the stream.
    if (stream >= kMaxStreams || (buffer && offset > buffer->Size()) || stride > 1024) return ERR_INVALIDCALL;
    StreamSource& s = m_recording ? m_recording->values.streams[stream] : m_state->streams[stream];
    if (m_recording) m_recording->streamMask.set(stream);
    Rebind(s.buffer, buffer);
    s.offset = offset;
    s.stride = stride;
    return OK;
}

Result Device::GetStreamSource(uint32_t stream, VertexBuffer** buffer, uint32_t* offset, uint32_t* stride) const
{
    if (stream >= kMaxStreams || !buffer || !offset || !stride) return ERR_INVALIDCALL;
    const StreamSource& s = m_state->streams[stream];
    *buffer = s.buffer;
    if (s.buffer) s.buffer->AddRef();
    *offset = s.offset;
    *stride = s.stride;
    return OK;
}

Result Device::SetIndices(IndexBuffer* buffer)
{
    if (m_recording) {
        m_recording->indices = true;
        Rebind(m_recording->values.indices, buffer);
        return OK;
    }
    Rebind(m_state->indices, buffer);
    return OK;
}

Result Device::GetIndices(IndexBuffer** buffer) const
{
    if (!buffer) return ERR_INVALIDCALL;
    *buffer = m_state->indices;
    if (*buffer) (*buffer)->AddRef();
    return OK;
}

Result Device::DrawPrimitive(PrimitiveType type, uint32_t startVertex, uint32_t primitiveCount)
{
    return Draw(type, primitiveCount, nullptr, 0, nullptr, FMT_UNKNOWN, 0, 0, 0, startVertex);
}

Result Device::DrawIndexedPrimitive(PrimitiveType type, int32_t baseVertexIndex, uint32_t minVertexIndex,
                                    uint32_t numVertices, uint32_t startIndex, uint32_t primitiveCount)
{
    // Checked here because Draw takes a null index source to mean a non-indexed draw.
    if (!m_state->indices) return ERR_INVALIDCALL;
    // The last argument is the first index to read, whereas DrawPrimitive passes its first vertex
    // in that place. The index format is left unknown because Draw asks the buffer for it.
    return Draw(type, primitiveCount, nullptr, 0, m_state->indices, FMT_UNKNOWN, baseVertexIndex, minVertexIndex,
                numVertices, startIndex);
}

Result Device::DrawPrimitiveUP(PrimitiveType type, uint32_t primitiveCount, const void* vertices, uint32_t stride)
{
    if (!vertices) return ERR_INVALIDCALL;
    // The vertices come from the caller's memory, so the binding of stream 0 is neither used nor
    // changed.
    return Draw(type, primitiveCount, vertices, stride, nullptr, FMT_UNKNOWN, 0, 0, 0, 0);
}

Result Device::DrawIndexedPrimitiveUP(PrimitiveType type, uint32_t minVertexIndex, uint32_t numVertices,
                                      uint32_t primitiveCount, const void* indices, Format indexFormat,
                                      const void* vertices, uint32_t stride)
{
    if (!vertices || !indices || (indexFormat != FMT_INDEX16 && indexFormat != FMT_INDEX32)) return ERR_INVALIDCALL;
    return Draw(type, primitiveCount, vertices, stride, indices, indexFormat, 0, minVertexIndex, numVertices, 0);
}

// One check for every kind of draw: formats, counts and every range read are bounded before
// the back end sees them.
Result Device::Draw(PrimitiveType type, uint32_t primitiveCount, const void* upVertices, uint32_t upStride,
                    const void* indexSource, Format upIndexFormat, int32_t baseVertex, uint32_t minIndex,
                    uint32_t numVertices, uint32_t start)
{
    // Drawing needs an open scene and no recording in progress. Every refusal below returns before
    // the back end is called, so a refused draw leaves the dirty bits for the next one.
    if (!m_inScene || m_recording) return ERR_INVALIDCALL;
    const uint32_t count = VertexCountFor(type, primitiveCount);
    // A count of zero means there is nothing to draw. With at most 16,777,216 primitives, even
    // three vertices for each make 50,331,648, well within 32 bits.
    if (count == 0 || primitiveCount > (1u << 24)) return ERR_INVALIDCALL;
    const VertexLayout layout = DecodeFvf(m_state->fvf);
    if (!layout.valid) return ERR_INVALIDCALL;

    DrawCall call;
    call.type = type;
    call.primitiveCount = primitiveCount;
    call.vertexCount = count;
    call.state = m_state.get();
    const bool indexed = indexSource != nullptr;
    call.indexed = indexed;

    uint64_t availableVertices;
    if (upVertices) {
        // A stride smaller than one vertex of the current format would make vertices overlap and
        // the last one run past the data. A larger stride is fine.
        if (upStride < layout.stride) return ERR_INVALIDCALL;
        call.userVertices = upVertices;
        call.stride = upStride;
        // For indexed user memory the caller states the range: a minimum of 4 and 8 vertices mean
        // indices 0 to 11 are allowed. Without indices the memory must simply hold the `count`
        // vertices being read.
        availableVertices = indexed ? uint64_t(minIndex) + numVertices : count;
        call.userVertexCount = uint32_t(std::min<uint64_t>(availableVertices, 0xFFFFFFFFu));
    } else {
        const StreamSource& s = m_state->streams[0];
        if (!s.buffer || s.stride < layout.stride || s.buffer->IsLocked()) return ERR_INVALIDCALL;
        call.vertexBuffer = s.buffer;
        call.vertexOffset = s.offset;
        call.stride = s.stride;
        // SetStreamSource keeps the offset within the buffer, so the subtraction cannot wrap. A
        // buffer of 1000 bytes with offset 40 and stride 24 holds 40 vertices; a start of 30 with
        // a count of 12 needs 42 and is refused below.
        availableVertices = (s.buffer->Size() - s.offset) / s.stride;
    }

    if (!indexed) {
        if (uint64_t(start) + count > availableVertices) return ERR_INVALIDCALL;
        call.firstVertex = start;
    } else {
        const uint8_t* data;
        uint64_t indexBytes;
        Format fmt;
        if (upVertices) {
            data = static_cast<const uint8_t*>(indexSource);
            fmt = upIndexFormat;
            indexBytes = uint64_t(count) * (fmt == FMT_INDEX32 ? 4 : 2);
            call.userIndices = indexSource;
        } else {
            // The const and type are cast away only to get back the IndexBuffer that
            // DrawIndexedPrimitive passed in; without user vertices an index source is always that
            // buffer.
            IndexBuffer* ib = static_cast<IndexBuffer*>(const_cast<void*>(indexSource));
            if (ib->IsLocked()) return ERR_INVALIDCALL;
            fmt = ib->GetFormat();
            // The end of the range in bytes, computed in 64 bits so that a large start cannot
            // wrap. Start 6 and count 3 with 16-bit indices need 18 bytes. This must pass before
            // the scan below reads the data.
            indexBytes = (uint64_t(start) + count) * ib->IndexSize();
            if (indexBytes > ib->Size()) return ERR_INVALIDCALL;
            data = ib->Data() + size_t(start) * ib->IndexSize();
            call.indexBuffer = ib;
            call.startIndex = start;
        }
        call.indexFormat = fmt;
        uint32_t lo, hi;
        // Indices of a buffer that is not dynamic reach the back end as they were at the unlock
        // (it mirrors them then), so a range scanned since then holds.
        IndexBuffer* kept = call.indexBuffer && !(call.indexBuffer->GetUsage() & USAGE_DYNAMIC) ? call.indexBuffer : nullptr;
        if (!kept || !kept->FindScannedRange(start, count, &lo, &hi)) {
            ScanIndices(data, fmt, count, &lo, &hi);
            if (kept) kept->KeepScannedRange(start, count, lo, hi);
        }
        // Signed 64-bit sums let a negative base vertex be judged correctly: base -10 with indices
        // 10 to 20 covers vertices 0 to 10 and is valid, while a smallest index of 9 would give -1
        // and is refused.
        int64_t first = int64_t(baseVertex) + lo;
        int64_t last = int64_t(baseVertex) + hi;
        if (first < 0 || uint64_t(last) >= availableVertices) return ERR_INVALIDCALL;
        // A negative base is stored as its 32-bit wrapped value, and adding an index in 32 bits
        // gives the right vertex again: 4294967286 + 10 wraps to 0.
        call.firstVertex = uint32_t(baseVertex);
        call.minIndex = lo;
        call.maxIndex = hi;
    }
    m_backend->Draw(call);
    // The back end sees the state as const, so the device clears the dirty bits itself once the
    // draw has been handed over.
    m_state->dirty = 0;
    return OK;
}

// ---- resources ----

Result Device::CreateTexture(uint32_t width, uint32_t height, uint32_t levels, uint32_t usage, Format format, Pool pool,
                             Texture** texture)
{
    if (!texture) return ERR_INVALIDCALL;
    *texture = nullptr;
    // A level count of zero passes this check and goes to the texture unchanged.
    if (width == 0 || height == 0 || width > kMaxTextureSize || height > kMaxTextureSize || !ValidPool(pool) ||
        levels > 16)
        return ERR_INVALIDCALL;
    if (BytesPerPixel(format) == 0 && !IsCompressed(format)) return ERR_INVALIDCALL;
    if (format == FMT_INDEX16 || format == FMT_INDEX32 || IsDepthFormat(format)) return ERR_INVALIDCALL;
    // Render targets must live in the default pool and be uncompressed. Dynamic use cannot be
    // combined with the managed pool, a rule the two buffer creators share.
    if ((usage & USAGE_RENDERTARGET) && (pool != POOL_DEFAULT || IsCompressed(format))) return ERR_INVALIDCALL;
    if ((usage & USAGE_DYNAMIC) && pool == POOL_MANAGED) return ERR_INVALIDCALL;
    *texture = new Texture(m_backend, width, height, levels, usage, format, pool);
    return OK;
}

Result Device::CreateVertexBuffer(uint32_t length, uint32_t usage, uint32_t fvf, Pool pool, VertexBuffer** buffer)
{
    if (!buffer) return ERR_INVALIDCALL;
    *buffer = nullptr;
    if (length == 0 || length > kMaxBufferBytes || !ValidPool(pool)) return ERR_INVALIDCALL;
    if ((usage & USAGE_DYNAMIC) && pool == POOL_MANAGED) return ERR_INVALIDCALL;
    *buffer = new VertexBuffer(m_backend, length, usage, fvf, pool);
    return OK;
}

Result Device::CreateIndexBuffer(uint32_t length, uint32_t usage, Format format, Pool pool, IndexBuffer** buffer)
{
    if (!buffer) return ERR_INVALIDCALL;
    *buffer = nullptr;
    // Only the two index formats are accepted, which lets Draw treat anything other than 32-bit as
    // 16-bit.
    if (length == 0 || length > kMaxBufferBytes || !ValidPool(pool) || (format != FMT_INDEX16 && format != FMT_INDEX32))
        return ERR_INVALIDCALL;
    if ((usage & USAGE_DYNAMIC) && pool == POOL_MANAGED) return ERR_INVALIDCALL;
    *buffer = new IndexBuffer(m_backend, length, usage, format, pool);
    return OK;
}

Result Device::CreateRenderTarget(uint32_t width, uint32_t height, Format format, uint32_t, uint32_t, bool,
                                  Surface** surface)
{
    if (!surface) return ERR_INVALIDCALL;
    *surface = nullptr;
    if (width == 0 || height == 0 || width > kMaxTextureSize || height > kMaxTextureSize || BytesPerPixel(format) == 0 ||
        IsDepthFormat(format))
        return ERR_INVALIDCALL;
    SurfaceDesc d;
    d.Format = format;
    d.Usage = USAGE_RENDERTARGET;
    d.Pool = POOL_DEFAULT;
    d.Width = width;
    d.Height = height;
    *surface = new Surface(m_backend, d, nullptr, 0, false);
    return OK;
}

Result Device::CreateDepthStencilSurface(uint32_t width, uint32_t height, Format format, uint32_t, uint32_t, bool,
                                         Surface** surface)
{
    if (!surface) return ERR_INVALIDCALL;
    *surface = nullptr;
    if (width == 0 || height == 0 || width > kMaxTextureSize || height > kMaxTextureSize || !IsDepthFormat(format))
        return ERR_INVALIDCALL;
    SurfaceDesc d;
    d.Format = format;
    d.Usage = USAGE_DEPTHSTENCIL;
    d.Pool = POOL_DEFAULT;
    d.Width = width;
    d.Height = height;
    *surface = new Surface(m_backend, d, nullptr, 0, false);
    return OK;
}

Result Device::CreateOffscreenPlainSurface(uint32_t width, uint32_t height, Format format, Pool pool, Surface** surface)
{
    if (!surface) return ERR_INVALIDCALL;
    *surface = nullptr;
    if (width == 0 || height == 0 || width > kMaxTextureSize || height > kMaxTextureSize || !ValidPool(pool) ||
        pool == POOL_MANAGED || (BytesPerPixel(format) == 0 && !IsCompressed(format)) || IsDepthFormat(format))
        return ERR_INVALIDCALL;
    SurfaceDesc d;
    d.Format = format;
    // Usage stays at its default here, since a plain surface is neither a render target nor a
    // depth buffer.
    d.Pool = pool;
    d.Width = width;
    d.Height = height;
    *surface = new Surface(m_backend, d, nullptr, 0, false);
    return OK;
}

// ---- targets and copies ----

Result Device::GetBackBuffer(uint32_t swapChain, uint32_t index, uint32_t, Surface** surface)
{
    if (!surface || swapChain != 0 || index != 0 || !m_backBuffer) return ERR_INVALIDCALL;
    m_backBuffer->AddRef();
    *surface = m_backBuffer;
    return OK;
}

Result Device::SetRenderTarget(uint32_t index, Surface* surface)
{
    // A null surface is not a target, so the render target can be replaced but not unbound through
    // this call. The change is made at once even while a block is being recorded.
    if (index != 0 || !IsTarget(surface)) return ERR_INVALIDCALL;
    Rebind(m_state->renderTarget, surface);
    // A new target resets the viewport to the whole target.
    m_state->viewport = Viewport{0, 0, surface->Width(), surface->Height(), 0.0f, 1.0f};
    m_state->dirty |= DIRTY_TARGETS | DIRTY_VIEWPORT;
    return OK;
}

Result Device::GetRenderTarget(uint32_t index, Surface** surface)
{
    if (!surface || index != 0) return ERR_INVALIDCALL;
    *surface = m_state->renderTarget;
    if (!*surface) return ERR_NOTAVAILABLE;
    (*surface)->AddRef();
    return OK;
}

Result Device::SetDepthStencilSurface(Surface* surface)
{
    // Null is allowed and unbinds the depth buffer, after which Clear refuses the depth and
    // stencil flags.
    if (surface && !IsDepthFormat(surface->GetFormat())) return ERR_INVALIDCALL;
    Rebind(m_state->depthStencil, surface);
    m_state->dirty |= DIRTY_TARGETS;
    return OK;
}

Result Device::GetDepthStencilSurface(Surface** surface)
{
    if (!surface) return ERR_INVALIDCALL;
    *surface = m_state->depthStencil;
    if (!*surface) return ERR_NOTAVAILABLE;
    (*surface)->AddRef();
    return OK;
}

Result Device::StretchRect(Surface* src, const Rect* srcRect, Surface* dst, const Rect* dstRect, TextureFilter filter)
{
    // Source and destination must differ, so a surface cannot be copied onto itself. Only the
    // destination has to be a render target; the source may be any uncompressed or compressed
    // default-pool colour surface.
    if (!src || !dst || src == dst || !IsTarget(dst)) return ERR_INVALIDCALL;
    if (src->GetPool() != POOL_DEFAULT || dst->GetPool() != POOL_DEFAULT) return ERR_INVALIDCALL;
    if (IsDepthFormat(src->GetFormat()) || IsCompressed(dst->GetFormat())) return ERR_INVALIDCALL;
    Rect s = srcRect ? *srcRect : Rect{0, 0, int32_t(src->Width()), int32_t(src->Height())};
    Rect d = dstRect ? *dstRect : Rect{0, 0, int32_t(dst->Width()), int32_t(dst->Height())};
    if (!RectInside(s, src) || !RectInside(d, dst)) return ERR_INVALIDCALL;
    // Filters above linear are lowered to linear rather than refused, so the back end has fewer
    // cases to handle.
    if (filter > TEXF_LINEAR) filter = TEXF_LINEAR;
    return m_backend->StretchRect(src, s, dst, d, filter);
}

Result Device::GetRenderTargetData(Surface* renderTarget, Surface* dest)
{
    if (!renderTarget || !dest || !IsTarget(renderTarget) || dest->GetPool() != POOL_SYSTEMMEM) return ERR_INVALIDCALL;
    // The copy does not scale, so both sizes must match exactly. The destination is system memory
    // and must not be locked, because the back end writes into it.
    if (renderTarget->Width() != dest->Width() || renderTarget->Height() != dest->Height()) return ERR_INVALIDCALL;
    if (BytesPerPixel(dest->GetFormat()) == 0 || dest->IsLocked()) return ERR_INVALIDCALL;
    return m_backend->ReadBack(renderTarget, dest);
}

Result Device::GetFrontBufferData(uint32_t swapChain, Surface* dest)
{
    if (swapChain != 0 || !dest || dest->GetFormat() != FMT_A8R8G8B8 || dest->GetPool() != POOL_SYSTEMMEM ||
        dest->IsLocked())
        return ERR_INVALIDCALL;
    return m_backend->ReadFrontBuffer(dest);
}

Result Device::UpdateSurface(Surface* src, const Rect* srcRect, Surface* dst, const Point* dstPoint)
{
    if (!src || !dst || !IsTarget(dst) || src->GetPool() != POOL_SYSTEMMEM || dst->GetPool() != POOL_DEFAULT)
        return ERR_INVALIDCALL;
    // The pixels are copied without conversion, so the formats must be equal. A source that is
    // still locked could change during the copy.
    if (src->GetFormat() != dst->GetFormat() || IsCompressed(src->GetFormat()) || src->IsLocked())
        return ERR_INVALIDCALL;
    const Rect s = srcRect ? *srcRect : Rect{0, 0, int32_t(src->Width()), int32_t(src->Height())};
    // The source rectangle is checked before its width and height are used, so both are known to
    // be positive when the destination bounds are worked out.
    if (!RectInside(s, src)) return ERR_INVALIDCALL;
    const Point at = dstPoint ? *dstPoint : Point{};
    // Bounds in 64 bits: a point near the top of the range must not wrap into the target.
    const int64_t right = int64_t(at.x) + (s.right - s.left), bottom = int64_t(at.y) + (s.bottom - s.top);
    if (at.x < 0 || at.y < 0 || right > int64_t(dst->Width()) || bottom > int64_t(dst->Height()))
        return ERR_INVALIDCALL;
    return m_backend->UpdateSurface(src, s, dst, at.x, at.y);
}

Result Device::ColorFill(Surface* surface, const Rect* rect, Color color)
{
    if (!surface || !IsTarget(surface)) return ERR_INVALIDCALL;
    Rect r = rect ? *rect : Rect{0, 0, int32_t(surface->Width()), int32_t(surface->Height())};
    // A rectangle reaching past the surface is refused rather than clipped, and so is an empty
    // one.
    if (!RectInside(r, surface)) return ERR_INVALIDCALL;
    return m_backend->ColorFill(surface, r, color);
}

} // namespace plat::gfx
