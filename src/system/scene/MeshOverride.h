#pragma once
// Per-instance changes of a shared mesh material made around each draw: a texture swap, a UV
// scroll, a texture animation and a smooth-add tint. Apply before the draw, Restore after it,
// so other instances of the same mesh see the material unchanged.
#include <cstdint>

struct SMeshMaterial;
class CTextureAnim;

enum EMeshOverrideKind : int {
    OVERRIDE_TEXTURE_SWAP = 0,
    OVERRIDE_UV_SCROLL = 1,
    OVERRIDE_TEX_ANIM = 2,
    OVERRIDE_TINT = 3,
};

class IMeshOverride {
public:
    explicit IMeshOverride(SMeshMaterial* material) : m_material(material) {}
    virtual ~IMeshOverride() = default;
    IMeshOverride(const IMeshOverride&) = delete;
    IMeshOverride& operator=(const IMeshOverride&) = delete;

    // Once per frame, while the instance is collected.
    virtual void Update() {}
    virtual int Kind() const = 0;
    virtual void Apply() = 0;
    virtual void Restore() = 0;

    SMeshMaterial* GetMaterial() const { return m_material; }

protected:
    SMeshMaterial* m_material;
};

class CTextureSwapOverride : public IMeshOverride {
public:
    CTextureSwapOverride(SMeshMaterial* material, uint32_t texture) : IMeshOverride(material), texture(texture) {}
    int Kind() const override { return OVERRIDE_TEXTURE_SWAP; }
    void Apply() override;
    void Restore() override;
    uint32_t texture;
};

class CUVScrollOverride : public IMeshOverride {
public:
    CUVScrollOverride(SMeshMaterial* material, float uSpeed, float vSpeed)
        : IMeshOverride(material), uSpeed(uSpeed), vSpeed(vSpeed)
    {
    }
    // Advances the offsets by the last frame's length; each stays within (-16, 16].
    void Update() override;
    int Kind() const override { return OVERRIDE_UV_SCROLL; }
    void Apply() override;
    void Restore() override {}
    float uSpeed, vSpeed;
    float uOffset = 0.0f, vOffset = 0.0f;
};

class CTexAnimOverride : public IMeshOverride {
public:
    // Saves the material's current texture.
    CTexAnimOverride(SMeshMaterial* material, CTextureAnim* anim);
    int Kind() const override { return OVERRIDE_TEX_ANIM; }
    // Shows the current frame, then advances when a frame's time has passed.
    void Apply() override;
    void Restore() override;
    uint32_t frame = 0;
    uint32_t startTime = 0xFFFFFFFF; // not started
    uint32_t savedTexture;
    CTextureAnim* anim;
};

class CSubsetTintOverride : public IMeshOverride {
public:
    // Sets the tint and its flag on the material at once.
    CSubsetTintOverride(SMeshMaterial* material, uint32_t colour);
    int Kind() const override { return OVERRIDE_TINT; }
    void Apply() override;
    void Restore() override;
    uint32_t colour;
};
