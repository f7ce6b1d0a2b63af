#pragma once
// The complete state of a device, and the subset a state block records.
#include <bitset>
#include <vector>

#include "platform/gfx/Types.h"

namespace plat::gfx {

class IndexBuffer;
class Surface;
class Texture;
class VertexBuffer;

constexpr uint32_t kMaxStreams = 4;
constexpr uint32_t kMaxClipPlanes = 6;
constexpr uint32_t kMaxLights = 64;        // light indices that can hold a light
constexpr uint32_t kMaxActiveLights = 8;   // lights that may be enabled at once
// Transform slots: view, projection, eight texture matrices and the world matrices.
constexpr uint32_t kTransformSlots = 2 + kMaxTextureStages + kMaxWorldMatrices;
// Slot of a transform state, or -1 for an unknown state.
int32_t TransformSlot(TransformState state);
TransformState TransformOfSlot(uint32_t slot);

struct LightSlot {
    Light light;
    bool enabled = false;
};

struct StreamSource {
    VertexBuffer* buffer = nullptr;
    uint32_t offset = 0;
    uint32_t stride = 0;
};

// Change bits the back ends read to avoid re-sending unchanged state.
enum DirtyBits : uint32_t {
    DIRTY_RENDERSTATE = 1u << 0,
    DIRTY_STAGES = 1u << 1,
    DIRTY_SAMPLERS = 1u << 2,
    DIRTY_TRANSFORMS = 1u << 3,
    DIRTY_VIEWPORT = 1u << 4,
    DIRTY_LIGHTS = 1u << 5,
    DIRTY_MATERIAL = 1u << 6,
    DIRTY_CLIPPLANES = 1u << 7,
    DIRTY_TEXTURES = 1u << 8,
    DIRTY_TARGETS = 1u << 9,
    DIRTY_ALL = 0xFFFFFFFFu,
};

struct DeviceState {
    uint32_t renderStates[kRenderStateCount] = {};
    uint32_t stageStates[kMaxTextureStages][kTextureStageStateCount] = {};
    uint32_t samplerStates[kMaxTextureStages][kSamplerStateCount] = {};
    Matrix transforms[kTransformSlots];
    Viewport viewport;
    Material material;
    std::vector<LightSlot> lights;         // grows to the highest index set
    float clipPlanes[kMaxClipPlanes][4] = {};
    Texture* textures[kMaxTextureStages] = {};   // referenced
    uint32_t fvf = 0;
    StreamSource streams[kMaxStreams];           // referenced
    IndexBuffer* indices = nullptr;              // referenced
    Surface* renderTarget = nullptr;             // referenced
    Surface* depthStencil = nullptr;             // referenced
    bool softwareVertexProcessing = false;
    uint32_t dirty = DIRTY_ALL;
    // Highest world matrix index set since the last reset (bounds what back ends upload).
    uint32_t highestWorldMatrix = 0;

    const Matrix& World(uint32_t i = 0) const { return transforms[2 + kMaxTextureStages + i]; }
    const Matrix& View() const { return transforms[0]; }
    const Matrix& Projection() const { return transforms[1]; }
    const Matrix& TextureMatrix(uint32_t stage) const { return transforms[2 + stage]; }
    uint32_t RS(RenderState s) const { return renderStates[s]; }
    float RSFloat(RenderState s) const;
};

// The fixed-function defaults of a new or reset device.
void SetDefaultStates(DeviceState& state, bool zEnable);

// The states a block holds: a mask per kind and the values.
struct StateSet {
    std::bitset<kRenderStateCount> renderStateMask;
    std::bitset<kTextureStageStateCount> stageMask[kMaxTextureStages];
    std::bitset<kSamplerStateCount> samplerMask[kMaxTextureStages];
    std::bitset<kTransformSlots> transformMask;
    std::bitset<kMaxClipPlanes> clipMask;
    std::bitset<kMaxTextureStages> textureMask;
    std::bitset<kMaxStreams> streamMask;
    bool viewport = false;
    bool material = false;
    bool fvf = false;
    bool indices = false;
    // Lights: per index whether its record and/or its enable flag are held.
    std::vector<uint8_t> lightMask;  // bit 0 record, bit 1 enable
    DeviceState values;

    StateSet();
    ~StateSet();
    StateSet(const StateSet&) = delete;
    StateSet& operator=(const StateSet&) = delete;
    // References held on textures and buffers are dropped.
    void ReleaseReferences();
};

} // namespace plat::gfx
