/*
 * Turns requests for a pointer shape into calls to the platform's pointer functions, once per
 * Update. SetCursorType only records a request; Update compares it with the shape applied last and
 * builds or frees an image when they differ. The game pointer is copied out of a texture that Load
 * has fetched, while the bitmap pointer is read and decoded from its file at each change to it.
 * One image at most is owned at a time, in m_image.
 */
#include "system/render/Cursor.h"

#include <cstring>

#include "platform/MouseCursor.h"
#include "platform/gfx/Texture.h"
#include "system/files/DataFile.h"
#include "system/files/Package.h"
#include "system/render/TextureMgr.h"

namespace {
CCursor* g_cursor = nullptr;

// Reads a little-endian number of up to four bytes: 36 00 00 00 in hex gives 54. The caller must
// have checked that the bytes exist.
uint32_t Le(const std::vector<uint8_t>& b, size_t at, size_t bytes) {
    uint32_t v = 0;
    for (size_t i = 0; i < bytes; ++i)
        v |= uint32_t(b[at + i]) << (8 * i);
    return v;
}
} // namespace

CCursor::CCursor() { g_cursor = this; }

CCursor::~CCursor() {
    FreeImage();
    if (CTextureMgr* textures = CTextureMgr::Get())
        for (uint32_t handle : m_textures)
            textures->ReleaseTexture(handle);
    m_textures.clear();
    // A later object may have taken the slot over, and then it keeps it.
    if (g_cursor == this)
        g_cursor = nullptr;
}

CCursor* CCursor::Get() { return g_cursor; }

void CCursor::Load() {
    SetCurrentPackage("Datas.bin");
    CTextureMgr* textures = CTextureMgr::Get();
    // "cs.an" has to stay first, since ShowGamePointer uses only m_textures[0]. A second call
    // would append the handles again.
    for (const char* name : {"Cursor\\cs.an", "Cursor\\humer.an"}) {
        const char* dot = std::strrchr(name, '.');
        if (!textures || !dot || strcasecmp(dot, ".an") != 0)
            continue;
        std::vector<uint32_t> handles;
        textures->LoadAnimTextures(name, &handles, 1, true);
        m_textures.insert(m_textures.end(), handles.begin(), handles.end());
    }
}

// Clearing the pointer afterwards keeps a later call or the destructor from freeing the same image
// twice.
void CCursor::FreeImage() {
    plat::FreeImageCursor(m_image);
    m_image = nullptr;
}

void CCursor::ShowGamePointer() {
    CTextureMgr* textures = CTextureMgr::Get();
    plat::gfx::Texture* texture = textures && !m_textures.empty() ? textures->GetD3DTexture(m_textures[0]) : nullptr;
    if (!texture)
        return;
    // The copy below reads four bytes per pixel, so other formats are turned down and the present
    // pointer stays.
    const plat::gfx::Format format = texture->GetFormat();
    if (format != plat::gfx::FMT_A8R8G8B8 && format != plat::gfx::FMT_X8R8G8B8)
        return;
    plat::gfx::LockedRect locked;
    if (texture->LockRect(0, &locked, nullptr, plat::gfx::LOCK_READONLY) < 0 || !locked.pBits)
        return;
    const int32_t w = int32_t(texture->Width()), h = int32_t(texture->Height());
    std::vector<uint32_t> argb(size_t(w) * size_t(h));
    for (int32_t y = 0; y < h; ++y) {
        // Rows are stepped by Pitch, which may be larger than the width times four.
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(locked.pBits) + ptrdiff_t(y) * locked.Pitch);
        // The top byte of an X8R8G8B8 pixel carries no alpha, so it is set to opaque; otherwise
        // the pointer could come out invisible.
        for (int32_t x = 0; x < w; ++x)
            argb[size_t(y) * size_t(w) + size_t(x)] =
                format == plat::gfx::FMT_X8R8G8B8 ? (row[x] | 0xFF000000u) : row[x];
    }
    texture->UnlockRect(0);
    FreeImage();
    m_image = plat::CreateImageCursor(argb.data(), w, h, 0, 0);
    plat::ShowImageCursor(m_image);
}

void CCursor::Update() {
    if (m_requested == m_applied) {
        if (m_requested == SHAPE_ARROW)
            plat::ShowArrowCursor();
    } else {
        // The game shape is built only on the change to it; while it is asked for every frame,
        // requested and applied stay equal and no work is done.
        if (m_requested == SHAPE_GAME) {
            ShowGamePointer();
        } else if (m_requested == SHAPE_BITMAP) {
            plat::ImageCursor* made = CreateCursorFromBitmap("Cursor\\humer.bmp");
            FreeImage();
            m_image = made;
            plat::ShowImageCursor(m_image);
        } else {
            FreeImage();
            plat::ShowArrowCursor();
        }
        // Set even when no image could be made, so a failed load is not repeated each frame.
        m_applied = m_requested;
    }
    // A game request lasts one frame: if nobody repeats it before the next Update, the arrow
    // returns. The bitmap request stands until SetCursorType replaces it.
    if (m_requested != SHAPE_BITMAP)
        m_requested = SHAPE_ARROW;
}

bool CCursor::DecodeBitmap(const std::vector<uint8_t>& file, std::vector<uint32_t>* argb, int32_t* width,
                           int32_t* height) {
    // The headers fill 54 bytes, which also covers every Le call below. All checks come before the
    // first write, so a refused file leaves the outputs untouched.
    if (file.size() < 54 || file[0] != 'B' || file[1] != 'M')
        return false;
    const uint32_t offset = Le(file, 10, 4);
    const int32_t w = int32_t(Le(file, 18, 4));
    const int32_t rawHeight = int32_t(Le(file, 22, 4));
    const uint32_t bits = Le(file, 28, 2);
    // Limiting the height before it is negated also keeps the smallest int32 value from
    // overflowing.
    if (w <= 0 || w > 1024 || rawHeight == 0 || rawHeight < -1024 || rawHeight > 1024 || (bits != 24 && bits != 32))
        return false;
    const int32_t h = rawHeight < 0 ? -rawHeight : rawHeight;
    // Rounds a row up to four bytes: 5 pixels of 24 bits take 15 bytes and are stored as 16.
    const uint64_t stride = (uint64_t(w) * bits / 8 + 3) & ~uint64_t(3);
    // The offset is tested first, so that the subtraction cannot wrap around.
    if (offset > file.size() || stride * uint64_t(h) > file.size() - offset)
        return false;
    argb->assign(size_t(w) * size_t(h), 0);
    for (int32_t y = 0; y < h; ++y) {
        // Rows are stored bottom first unless the height is negative.
        const int32_t stored = rawHeight > 0 ? h - 1 - y : y;
        const uint8_t* row = file.data() + offset + uint64_t(stored) * stride;
        for (int32_t x = 0; x < w; ++x) {
            const uint8_t* p = row + size_t(x) * (bits / 8);
            const uint32_t a = bits == 32 ? p[3] : 0xFF;
            (*argb)[size_t(y) * size_t(w) + size_t(x)] = a << 24 | uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
        }
    }
    *width = w;
    *height = h;
    return true;
}

plat::ImageCursor* CCursor::CreateCursorFromBitmap(const char* fileName) {
    // Counts attempts, including those that fail.
    ++m_bitmapLoads;
    SetCurrentPackage("Datas.bin");
    CDataFile file;
    if (!fileName || !file.Open(fileName))
        return nullptr;
    std::vector<uint8_t> bytes(file.GetSize());
    // A short read shrinks the buffer, so DecodeBitmap judges only the bytes that arrived.
    if (!bytes.empty())
        bytes.resize(file.Read(bytes.data(), uint32_t(bytes.size())));
    std::vector<uint32_t> argb;
    int32_t w = 0, h = 0;
    if (!DecodeBitmap(bytes, &argb, &w, &h))
        return nullptr;
    return plat::CreateImageCursor(argb.data(), w, h, 0, 0);
}
