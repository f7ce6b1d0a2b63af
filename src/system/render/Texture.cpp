/*
 * Holds one device texture together with what is needed to make it again: kind, size, levels,
 * format and whether it is kept across a device reset. The texture comes from a file, from an
 * empty creation or from a wrapped pointer, and m_owned records whether Release may free it.
 * Around a reset, ReleaseD3DTexture must run before RecreateD3DTexture, which creates only when no
 * texture is held.
 */
#include "system/render/Texture.h"

#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "platform/gfx/Device.h"
#include "platform/gfx/ImageFile.h"
#include "system/base/LogMgr.h"
#include "system/files/DataFile.h"

using namespace plat::gfx;

namespace {

bool EndsWithNoCase(const std::string& s, const char* suffix)
{
    size_t n = std::strlen(suffix);
    if (s.size() < n) return false;
    for (size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(s[s.size() - n + i])) != std::tolower(static_cast<unsigned char>(suffix[i])))
            return false;
    return true;
}

constexpr const char* kTextureSource = "system\\Texture";

// Reads four bytes, lowest first, whatever the processor's byte order: 20 03 00 00 in hexadecimal
// gives 0x320, which is 800.
uint32_t Le32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }

} // namespace

CTexture::CTexture(Device* device) : m_device(device) {}

CTexture::~CTexture() { Release(); }

bool CTexture::LoadFromFile(const char* name, uint32_t mipLevels, bool keep)
{
    if (!name || !m_device) return false;
    const std::string given = name;
    // A picture named .png is looked for first as the .dds of the same name.
    CDataFile file;
    bool open = false;
    size_t png = given.find(".png");
    if (png != std::string::npos) open = file.Open((given.substr(0, png) + ".dds").c_str());
    if (!open) open = file.Open(name);
    if (!open) return false;
    m_keep = keep;
    uint32_t size = file.GetSize();
    // The size is checked before the buffer is allocated, so an empty or oversized file costs no
    // memory.
    if (size == 0 || size > kMaxFileSize) return false;
    std::vector<uint8_t> data(size);
    if (file.Read(data.data(), size) != size) return false;
    file.Close();

    // A picture too large for its bytes or for the limits is refused before anything is
    // decoded; the name goes to the log so that the damaged file can be found.
    uint32_t claimedW = 0, claimedH = 0;
    const ImageCheck check = CheckImageHeader(data.data(), size, &claimedW, &claimedH);
    // Only these two results stop the load here. Any other goes on to the decoder, whose own
    // failure also ends in false.
    if (check == ImageCheck::OverLimits || check == ImageCheck::CutShort) {
        if (CLogMgr* log = CLogMgr::Get()) {
            const std::string text = "picture " + given + " (" + std::to_string(claimedW) + " x " +
                                     std::to_string(claimedH) + ") refused: " + ImageCheckText(check);
            log->Write(LOG_ERROR, kTextureSource, __LINE__, "CTexture::LoadFromFile", text.c_str());
        }
        return false;
    }
    Texture* texture = nullptr;
    ImageInfo info;
    if (Failed(CreateTextureFromFileInMemory(m_device, data.data(), size, mipLevels, keep ? POOL_MANAGED : POOL_DEFAULT,
                                             &texture, &info)))
        return false;
    // The previous texture is given up only now that the new one exists, so a file that can't be
    // decoded leaves the old picture in place.
    SafeRelease(m_texture);
    m_texture = texture;
    m_owned = true;
    m_kind = TEXKIND_ORDINARY;
    m_imageWidth = info.Width;
    m_imageHeight = info.Height;
    m_mipLevels = mipLevels;
    SurfaceDesc d;
    texture->GetLevelDesc(0, &d);
    m_textureWidth = d.Width;
    m_textureHeight = d.Height;
    m_format = d.Format;
    // A .dds named as such may carry the picture's own size in its header's reserved words.
    if (EndsWithNoCase(given, ".dds") && size >= 40) {
        uint32_t w = Le32(&data[32]), h = Le32(&data[36]);
        if (w == 0 && h == 0) {
            m_imageWidth = m_textureWidth;
            m_imageHeight = m_textureHeight;
        } else {
            m_imageWidth = w;
            m_imageHeight = h;
        }
    }
    return true;
}

// A wrapped texture is merely forgotten, since its reference belongs to whoever passed it in.
void CTexture::Release()
{
    if (m_owned) SafeRelease(m_texture);
    m_texture = nullptr;
    m_imageWidth = m_imageHeight = m_textureWidth = m_textureHeight = 0;
}

bool CTexture::Create(uint32_t width, uint32_t height, uint32_t kind, Format format, uint32_t levels, bool keep)
{
    if (!m_device) return false;
    uint32_t usage = 0;
    Pool pool;
    // Render targets can live only in the default pool, which doesn't survive a reset. Clearing
    // keep makes the manager's lost and reset passes include them.
    if (kind == TEXKIND_RENDERTARGET) {
        keep = false;
        usage = USAGE_RENDERTARGET;
        pool = POOL_DEFAULT;
    } else if (kind == TEXKIND_DYNAMIC) {
        usage = USAGE_DYNAMIC;
        // The managed pool can't be combined with dynamic usage, so a kept dynamic texture goes to
        // system memory.
        pool = keep ? POOL_SYSTEMMEM : POOL_DEFAULT;
    } else {
        pool = keep ? POOL_MANAGED : POOL_DEFAULT;
    }
    Texture* texture = nullptr;
    if (Failed(m_device->CreateTexture(width, height, levels, usage, format, pool, &texture))) return false;
    SafeRelease(m_texture);
    m_texture = texture;
    m_owned = true;
    m_kind = kind;
    m_keep = keep;
    m_mipLevels = levels;
    m_format = format;
    m_imageWidth = m_textureWidth = width;
    m_imageHeight = m_textureHeight = height;
    return true;
}

void CTexture::Wrap(Texture* texture)
{
    // Release has to come before m_owned is cleared, or a texture owned until now would be
    // forgotten without being freed.
    Release();
    m_owned = false;
    m_texture = texture;
    if (!texture) return;
    SurfaceDesc d;
    texture->GetLevelDesc(0, &d);
    m_imageWidth = m_textureWidth = d.Width;
    m_imageHeight = m_textureHeight = d.Height;
    m_mipLevels = texture->GetLevelCount();
    m_format = d.Format;
}

// Sizes, levels and format stay as they are, because RecreateD3DTexture builds the new texture
// from them.
void CTexture::ReleaseD3DTexture()
{
    if (m_owned) SafeRelease(m_texture);
}

bool CTexture::RecreateD3DTexture()
{
    // Without a device, with a texture still held, or for a wrapped one, nothing is created and
    // the result just tells whether a texture is present.
    if (!m_device || m_texture || !m_owned) return m_texture != nullptr;
    uint32_t usage = m_kind == TEXKIND_RENDERTARGET ? uint32_t(USAGE_RENDERTARGET) : 0u;
    return Succeeded(m_device->CreateTexture(m_imageWidth, m_imageHeight, m_mipLevels, usage, m_format, POOL_DEFAULT,
                                             &m_texture));
}
