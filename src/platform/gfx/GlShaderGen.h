#pragma once
// Generates the GLSL 1.20 programs that do the fixed-function pipeline's work for one
// combination of the states that change the code.
#include <cstdint>
#include <string>

namespace plat::gfx {

struct DeviceState;

constexpr uint32_t kGlMaxLights = 8;
constexpr uint32_t kGlMaxBlendMatrices = 256;

// Attribute locations bound before linking.
enum GlAttrib : uint32_t {
    ATTR_POSITION = 0,
    ATTR_WEIGHTS = 1,
    ATTR_INDICES = 2,
    ATTR_NORMAL = 3,
    ATTR_DIFFUSE = 4,
    ATTR_SPECULAR = 5,
    ATTR_TEX0 = 6,  // to ATTR_TEX0 + 7
};

struct ShaderKey {
    // Vertex side.
    uint8_t rhw = 0;               // pre-transformed positions
    uint8_t hasNormal = 0;
    uint8_t hasDiffuse = 0;
    uint8_t hasSpecular = 0;
    uint8_t weights = 0;           // blend weights in the vertex (0..4)
    uint8_t blendCount = 0;        // matrices blended (0: plain world matrix)
    uint8_t indexedBlend = 0;
    uint8_t lighting = 0;
    uint8_t normalize = 0;
    uint8_t localViewer = 0;
    uint8_t specularEnable = 0;
    uint8_t colorVertex = 0;
    uint8_t diffuseSource = 0, ambientSource = 0, specularSource = 0, emissiveSource = 0;
    uint8_t lightTypes[kGlMaxLights] = {};  // 0 none, else the light type
    uint8_t clipPlanes = 0;        // enabled plane bits
    uint8_t texSetSize[8] = {};    // floats per texture coordinate set of the vertex (0 absent)
    // Pixel side, per stage until the first disabled one.
    struct Stage {
        uint8_t colorOp = 0, colorArg1 = 0, colorArg2 = 0;
        uint8_t alphaOp = 0, alphaArg1 = 0, alphaArg2 = 0;
        uint8_t texCoordIndex = 0, transformCount = 0, projected = 0, hasTexture = 0;
    } stages[8];
    uint8_t stageCount = 0;
    uint8_t alphaFunc = 0;         // 0 off, else the compare function

    bool operator==(const ShaderKey& o) const;
};

struct ShaderKeyHash {
    size_t operator()(const ShaderKey& k) const;
};

// Fills the key from the device state and the vertex format; `textureBound` has a bit per
// stage with a texture.
ShaderKey MakeShaderKey(const DeviceState& state, uint32_t textureBound);

std::string VertexShaderSource(const ShaderKey& key);
std::string FragmentShaderSource(const ShaderKey& key);

} // namespace plat::gfx
