#pragma once
// The material record of a mesh part: a device material, a texture, the flags that choose the
// render queue and the texture-stage effects, and the texture animations named by the texture.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/gfx/Types.h"

enum EMaterialFlags : uint32_t {
    MTL_ALPHA_BLEND = 0x01,   // blend SRCALPHA / INVSRCALPHA, queue 2
    MTL_ALPHA_TEST = 0x02,    // alpha test GREATER 160, queue 1
    MTL_DEPTH_BIAS = 0x04,
    MTL_ADDITIVE = 0x08,      // blend SRCALPHA / ONE, queue 2
    MTL_TWO_SIDED = 0x10,
    MTL_QUEUE3 = 0x20,
    MTL_SPECIAL = 0x3F,       // any of these: drawn by its own subset drawable
    MTL_MODULATE_TINT = 0x1000,
    MTL_UV_SCROLL = 0x10000,
    MTL_ALPHA_FACTOR = 0x20000,
    MTL_FRAME_COPY = 0x40000,
    MTL_SMOOTH_ADD_TINT = 0x80000,
};

// A flip-book of textures, one frame per `duration` milliseconds.
class CTextureAnim {
public:
    CTextureAnim() = default;
    virtual ~CTextureAnim();
    CTextureAnim(const CTextureAnim&) = delete;
    CTextureAnim& operator=(const CTextureAnim&) = delete;
    virtual int Kind() const { return 2; }

    std::vector<uint32_t> frames; // texture handles, one reference held on each
    uint32_t duration = 0;
    bool loop = false;
};

struct SMeshMaterial {
    plat::gfx::Material d3d;
    uint32_t texture = 0;
    uint32_t flags = 0;
    uint32_t alphaFactor = 0;
    uint32_t smoothAddTint = 0;
    uint32_t modulateTint = 0;
    float uOffset = 0.0f;
    float vOffset = 0.0f;
    std::string name;
    std::vector<std::unique_ptr<CTextureAnim>> texAnims;
};

// Reads a texture name "_TexAnimEx(<list>)<duration>_<loop>.<ext>": the list name between the
// first "(" and the first ")", then two decimal numbers each ended by the next "_" or, when no
// "_" follows, by the next ".". False when the name is not of that form.
bool ParseTexAnimName(const std::string& name, std::string* list, uint32_t* duration, uint32_t* loop);
