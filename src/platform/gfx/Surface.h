#pragma once
// A two-dimensional image: a level of a texture, the back buffer, a render target, a depth
// buffer or a plain off-screen surface in system memory.
#include <functional>
#include <vector>

#include "platform/gfx/Resource.h"

namespace plat::gfx {

class Texture;

class Surface : public Resource {
public:
    // A level of a texture shares the texture's reference count.
    uint32_t AddRef() override;
    uint32_t Release() override;

    Result GetDesc(SurfaceDesc* desc) const;
    // Locks the whole surface or a rectangle of it for reading and writing in memory.
    Result LockRect(LockedRect* locked, const Rect* rect, uint32_t flags);
    Result UnlockRect();

    Texture* GetContainer() const { return m_container; }
    uint32_t Level() const { return m_level; }
    uint32_t Width() const { return m_desc.Width; }
    uint32_t Height() const { return m_desc.Height; }
    Format GetFormat() const { return m_desc.Format; }
    bool IsLocked() const { return m_locked; }
    // True for the device's own back buffer and depth buffer.
    bool IsImplicit() const { return m_implicit; }

    // The bytes in memory (rows of RowPitch bytes), made on first use. Callers hold ContentLock.
    std::vector<uint8_t>& Bytes();
    // A picture loaded from a file need not keep its pixels in memory while it is not used: the
    // refill makes them again (from the file's bytes) the next time Bytes() is asked for them.
    // A lock for writing ends it, as the pixels are then the surface's own.
    void SetRefill(std::function<void(std::vector<uint8_t>&)> refill) { m_refill = std::move(refill); }
    // Frees the pixels when a refill can make them again (the back end has its own copy once it
    // uploaded them); callers hold ContentLock.
    void DropRefillableBytes();
    uint32_t Pitch() const { return RowPitch(m_desc.Format, m_desc.Width); }

    // Made by the device and by textures.
    Surface(std::shared_ptr<Backend> backend, const SurfaceDesc& desc, Texture* container, uint32_t level,
            bool implicit);
    ~Surface() override;

private:
    SurfaceDesc m_desc;
    Texture* m_container;
    uint32_t m_level;
    bool m_implicit;
    bool m_locked = false;
    uint32_t m_lockFlags = 0;
    std::vector<uint8_t> m_bytes;
    std::function<void(std::vector<uint8_t>&)> m_refill;
};

} // namespace plat::gfx
