#pragma once
// A two-dimensional texture with a chain of levels (level 0 the largest).
#include <vector>

#include "platform/gfx/Resource.h"

namespace plat::gfx {

class Surface;

class Texture : public Resource {
public:
    uint32_t GetLevelCount() const { return uint32_t(m_levels.size()); }
    Result GetLevelDesc(uint32_t level, SurfaceDesc* desc) const;
    // Adds a reference (to the texture) and hands out the level's surface.
    Result GetSurfaceLevel(uint32_t level, Surface** surface);
    Result LockRect(uint32_t level, LockedRect* locked, const Rect* rect, uint32_t flags);
    Result UnlockRect(uint32_t level);

    uint32_t Width() const { return m_width; }
    uint32_t Height() const { return m_height; }
    Format GetFormat() const { return m_format; }
    bool IsRenderTarget() const { return (GetUsage() & USAGE_RENDERTARGET) != 0; }
    Surface* Level(uint32_t level) const { return level < m_levels.size() ? m_levels[level] : nullptr; }

    // Made by the device. `levels` 0 makes the whole chain down to 1 x 1.
    Texture(std::shared_ptr<Backend> backend, uint32_t width, uint32_t height, uint32_t levels, uint32_t usage,
            Format format, Pool pool);
    ~Texture() override;

private:
    uint32_t m_width;
    uint32_t m_height;
    Format m_format;
    std::vector<Surface*> m_levels;
};

} // namespace plat::gfx
