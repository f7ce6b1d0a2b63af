#pragma once
// One texture of the texture manager: a picture loaded from a file, or an empty texture made
// for drawing into (render target) or writing from the processor (dynamic).
#include <cstdint>

#include "platform/gfx/Types.h"

namespace plat::gfx {
class Device;
class Texture;
} // namespace plat::gfx

enum ETextureKind : uint32_t { TEXKIND_ORDINARY = 0, TEXKIND_RENDERTARGET = 1, TEXKIND_DYNAMIC = 2 };

class ITexture {
public:
    virtual ~ITexture() = default;
    virtual uint32_t GetTextureWidth() const = 0;
    virtual uint32_t GetTextureHeight() const = 0;
    virtual float GetScaleU() const { return 1.0f; }
    virtual float GetScaleV() const { return 1.0f; }
    virtual bool LoadFromFile(const char* name, uint32_t mipLevels, bool keep) = 0;
    virtual void Release() = 0;
    virtual bool Create(uint32_t width, uint32_t height, uint32_t kind, plat::gfx::Format format, uint32_t levels,
                        bool keep) = 0;
    virtual void Wrap(plat::gfx::Texture* texture) = 0;
    virtual plat::gfx::Texture* GetD3DTexture() const = 0;
};

class CTexture : public ITexture {
public:
    explicit CTexture(plat::gfx::Device* device);
    ~CTexture() override;

    uint32_t GetTextureWidth() const override { return m_textureWidth; }
    uint32_t GetTextureHeight() const override { return m_textureHeight; }
    bool LoadFromFile(const char* name, uint32_t mipLevels, bool keep) override;
    void Release() override;
    bool Create(uint32_t width, uint32_t height, uint32_t kind, plat::gfx::Format format, uint32_t levels,
                bool keep) override;
    void Wrap(plat::gfx::Texture* texture) override;
    plat::gfx::Texture* GetD3DTexture() const override { return m_texture; }

    // Device loss: a texture that does not survive a reset gives up its device texture, and
    // gets an empty one of the same kind, size, levels and format afterwards.
    void ReleaseD3DTexture();
    bool RecreateD3DTexture();

    uint32_t GetKind() const { return m_kind; }
    uint32_t GetImageWidth() const { return m_imageWidth; }
    uint32_t GetImageHeight() const { return m_imageHeight; }
    uint32_t GetMipLevels() const { return m_mipLevels; }
    bool GetKeep() const { return m_keep; }
    plat::gfx::Format GetFormat() const { return m_format; }

    // Largest picture file read whole.
    static constexpr uint32_t kMaxFileSize = 64u << 20;

private:
    plat::gfx::Device* m_device;
    uint32_t m_kind = TEXKIND_ORDINARY;
    uint32_t m_imageWidth = 0;
    uint32_t m_imageHeight = 0;
    uint32_t m_mipLevels = 0;
    bool m_keep = false;
    bool m_owned = true;
    plat::gfx::Texture* m_texture = nullptr;
    plat::gfx::Format m_format = plat::gfx::FMT_UNKNOWN;
    uint32_t m_textureWidth = 0;
    uint32_t m_textureHeight = 0;
};
