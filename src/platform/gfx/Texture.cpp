/*
 * Builds a chain of halving surfaces and forwards level calls to them after checking the index.
 * The texture owns the surfaces, and they send their reference counts back to it, so a caller
 * holding one level keeps the whole chain alive.
 */
#include "platform/gfx/Texture.h"

#include <algorithm>

#include "platform/gfx/Backend.h"
#include "platform/gfx/Surface.h"

namespace plat::gfx {

Texture::Texture(std::shared_ptr<Backend> backend, uint32_t width, uint32_t height, uint32_t levels, uint32_t usage,
                 Format format, Pool pool)
    : Resource(std::move(backend), RTYPE_TEXTURE, pool, usage), m_width(width), m_height(height), m_format(format)
{
    uint32_t full = 1;
    for (uint32_t s = std::max(width, height); s > 1; s >>= 1) ++full;
    // 256 x 64 has 9 levels at most: asking for 20 gives 9, and so does 0.
    uint32_t count = levels == 0 ? full : std::min(levels, full);
    for (uint32_t i = 0; i < count; ++i) {
        SurfaceDesc d;
        d.Format = format;
        d.Usage = usage;
        d.Pool = pool;
        // Keeps the shorter side from reaching 0: level 7 of 256 x 64 is 2 x 1.
        d.Width = std::max(1u, width >> i);
        d.Height = std::max(1u, height >> i);
        // Uses m_backend because the parameter was already moved into the base class.
        m_levels.push_back(new Surface(m_backend, d, this, i, false));
    }
    CountForReset();
}

Texture::~Texture()
{
    // Deletes directly, since Release on a level would go to this texture's own count.
    for (Surface* s : m_levels) delete s;
}

Result Texture::GetLevelDesc(uint32_t level, SurfaceDesc* desc) const
{
    if (level >= m_levels.size()) return ERR_INVALIDCALL;
    return m_levels[level]->GetDesc(desc);
}

Result Texture::GetSurfaceLevel(uint32_t level, Surface** surface)
{
    if (!surface || level >= m_levels.size()) return ERR_INVALIDCALL;
    AddRef();
    *surface = m_levels[level];
    return OK;
}

Result Texture::LockRect(uint32_t level, LockedRect* locked, const Rect* rect, uint32_t flags)
{
    if (level >= m_levels.size() || IsRenderTarget()) return ERR_INVALIDCALL;
    return m_levels[level]->LockRect(locked, rect, flags);
}

Result Texture::UnlockRect(uint32_t level)
{
    if (level >= m_levels.size()) return ERR_INVALIDCALL;
    return m_levels[level]->UnlockRect();
}

} // namespace plat::gfx
