/*
 * Keeps an image's pixels in system memory, allocated when first needed, and lends them out
 * through a lock. LockRect returns a pointer into the byte vector, and m_locked keeps
 * DropRefillableBytes from freeing that vector until UnlockRect, which reports a possible write
 * through Touch. A texture level leaves reference counting and Touch to its texture.
 */
#include "platform/gfx/Surface.h"

#include "platform/gfx/Backend.h"
#include "platform/gfx/Texture.h"

namespace plat::gfx {

Surface::Surface(std::shared_ptr<Backend> backend, const SurfaceDesc& desc, Texture* container, uint32_t level,
                 bool implicit)
    : Resource(std::move(backend), RTYPE_SURFACE, desc.Pool, desc.Usage), m_desc(desc), m_container(container),
      m_level(level), m_implicit(implicit)
{
    m_desc.Type = RTYPE_SURFACE;
    // A level is covered by the count its texture makes, so only a free-standing surface that is
    // not implicit counts itself.
    if (!container && !implicit) CountForReset();
}

Surface::~Surface() = default;

uint32_t Surface::AddRef() { return m_container ? m_container->AddRef() : Resource::AddRef(); }

uint32_t Surface::Release() { return m_container ? m_container->Release() : Resource::Release(); }

Result Surface::GetDesc(SurfaceDesc* desc) const
{
    if (!desc) return ERR_INVALIDCALL;
    *desc = m_desc;
    return OK;
}

std::vector<uint8_t>& Surface::Bytes()
{
    if (m_bytes.empty()) {
        // An unknown format has size 0, so the vector stays empty and LockRect fails.
        m_bytes.assign(size_t(ImageSize(m_desc.Format, m_desc.Width, m_desc.Height)), 0);
        if (m_refill) m_refill(m_bytes);
    }
    return m_bytes;
}

void Surface::DropRefillableBytes()
{
    // Swapping with an empty vector gives the memory back, which clear() need not do.
    if (m_refill && !m_locked) std::vector<uint8_t>().swap(m_bytes);
}

Result Surface::LockRect(LockedRect* locked, const Rect* rect, uint32_t flags)
{
    if (!locked || m_locked || IsDepthFormat(m_desc.Format)) return ERR_INVALIDCALL;
    Rect r{0, 0, int32_t(m_desc.Width), int32_t(m_desc.Height)};
    if (rect) {
        if (rect->left < 0 || rect->top < 0 || rect->right > r.right || rect->bottom > r.bottom ||
            rect->left >= rect->right || rect->top >= rect->bottom)
            return ERR_INVALIDCALL;
        // Blocks cover 4 x 4 pixels, so left and top must be multiples of 4: for 4 and 6, 4 | 6 is
        // 6 and 6 & 3 is 2, so the lock is refused.
        if (IsCompressed(m_desc.Format) && ((rect->left | rect->top) & 3)) return ERR_INVALIDCALL;
        r = *rect;
    }
    std::lock_guard<std::mutex> guard(ContentLock());
    std::vector<uint8_t>& bytes = Bytes();
    if (bytes.empty()) return ERR_INVALIDCALL;
    size_t row = IsCompressed(m_desc.Format) ? size_t(r.top / 4) : size_t(r.top);
    size_t col = IsCompressed(m_desc.Format) ? size_t(r.left / 4) * (m_desc.Format == FMT_DXT1 ? 8 : 16)
                                             : size_t(r.left) * BytesPerPixel(m_desc.Format);
    locked->Pitch = int32_t(Pitch());
    // For DXT1, 64 wide, with left 8 and top 4: row 1, column byte 16 and pitch 128 put pBits 144
    // bytes in.
    locked->pBits = bytes.data() + row * Pitch() + col;
    m_locked = true;
    m_lockFlags = flags;
    // Must follow Bytes(), which may still need the refill to produce the picture about to be
    // edited.
    if (!(flags & LOCK_READONLY)) m_refill = nullptr;
    return OK;
}

Result Surface::UnlockRect()
{
    if (!m_locked) return ERR_INVALIDCALL;
    m_locked = false;
    if (!(m_lockFlags & LOCK_READONLY)) {
        if (m_container)
            m_container->Touch();
        else
            Touch();
    }
    return OK;
}

} // namespace plat::gfx
