/*
 * Decodes pictures held in memory into mip levels, creates textures from them, and writes surfaces
 * back out as picture files. DecodeImage sends DDS data to the parser here and the other formats
 * to stb_image; both routes check the claimed dimensions before any pixels are allocated.
 * CreateTextureFromFileInMemory then completes the mip chain and uploads it, or keeps the file
 * bytes and decodes them again on demand. In the other direction SaveSurfaceToFile converts a
 * locked rectangle to ARGB, and WriteImageFile encodes it in memory before opening the file.
 */
#include "platform/gfx/ImageFile.h"

#include <algorithm>
#include <cstring>
#include <memory>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_STDIO
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_ONLY_TGA
#define STBI_ONLY_BMP
#include <stb_image.h>
// PNG pictures are deflated by zlib rather than by the writer's own compressor, which is many
// times slower: screenshots are written while the game runs, and the test data is thousands of
// generated pictures.
#include <zlib.h>
#include <cstdlib>
namespace {
// Replaces the compressor inside stb_image_write, so the signature must match what that header
// calls. A null result reports failure to the writer.
unsigned char* ZlibDeflate(unsigned char* data, int size, int* outSize, int quality)
{
    // compressBound gives the worst-case size, so the output cannot run out of room. compress2
    // then overwrites bound with the length actually used.
    uLongf bound = compressBound(uLong(size));
    auto* out = static_cast<unsigned char*>(std::malloc(bound));  // the writer frees it with free()
    if (!out) return nullptr;
    // Limits the level to zlib's 1..9, so a quality of 0 becomes 1 and does not turn compression
    // off.
    int level = quality < Z_BEST_SPEED ? Z_BEST_SPEED : quality > Z_BEST_COMPRESSION ? Z_BEST_COMPRESSION : quality;
    if (compress2(out, &bound, data, uLong(size), level) != Z_OK) {
        std::free(out);
        return nullptr;
    }
    *outSize = int(bound);
    return out;
}
} // namespace
// Has to be defined before stb_image_write.h is included, since the implementation picks its
// compressor at that point.
#define STBIW_ZLIB_COMPRESS ZlibDeflate
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
// The implementations are made here once; a later source of the same batch includes the headers
// for their declarations only.
#undef STB_IMAGE_IMPLEMENTATION
#undef STB_IMAGE_WRITE_IMPLEMENTATION

#include "platform/gfx/Device.h"
#include "platform/gfx/PixelConvert.h"

namespace plat::gfx {

namespace {

// Assembles the value byte by byte, so it works at unaligned addresses and on any byte order: 78
// 56 34 12 gives 0x12345678.
uint32_t Le32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }

constexpr uint32_t kDdsPfAlpha = 0x1, kDdsPfAlphaOnly = 0x2, kDdsPfFourCC = 0x4, kDdsPfRgb = 0x40,
                   kDdsPfLuminance = 0x20000;

// Maps the 32-byte pixel format block of a DDS header to a Format. The channel masks must match
// exactly; any layout not listed gives FMT_UNKNOWN, which makes DecodeDds refuse the file.
Format DdsFormat(const uint8_t* pf)
{
    uint32_t flags = Le32(pf + 4), fourcc = Le32(pf + 8), bits = Le32(pf + 12);
    uint32_t r = Le32(pf + 16), g = Le32(pf + 20), b = Le32(pf + 24), a = Le32(pf + 28);
    if (flags & kDdsPfFourCC) {
        if (fourcc == FMT_DXT1 || fourcc == FMT_DXT3 || fourcc == FMT_DXT5) return Format(fourcc);
        // Some writers store the numeric format in the four-character code.
        if (fourcc == FMT_A8R8G8B8 || fourcc == FMT_X8R8G8B8 || fourcc == FMT_R5G6B5 || fourcc == FMT_A4R4G4B4 ||
            fourcc == FMT_A1R5G5B5 || fourcc == FMT_X1R5G5B5 || fourcc == FMT_L8 || fourcc == FMT_A8)
            return Format(fourcc);
        // Once the four-character code flag is set the masks are not consulted, even if the code
        // is unknown.
        return FMT_UNKNOWN;
    }
    bool alpha = (flags & kDdsPfAlpha) != 0;
    // Alpha needs both the flag and the expected mask; otherwise the top byte is treated as
    // unused.
    if ((flags & kDdsPfRgb) && bits == 32 && r == 0xFF0000 && g == 0xFF00 && b == 0xFF)
        return alpha && a == 0xFF000000u ? FMT_A8R8G8B8 : FMT_X8R8G8B8;
    if ((flags & kDdsPfRgb) && bits == 24 && r == 0xFF0000 && g == 0xFF00 && b == 0xFF) return FMT_R8G8B8;
    if ((flags & kDdsPfRgb) && bits == 16) {
        if (r == 0xF800 && g == 0x7E0 && b == 0x1F) return FMT_R5G6B5;
        if (r == 0xF00 && g == 0xF0 && b == 0xF) return FMT_A4R4G4B4;
        if (r == 0x7C00 && g == 0x3E0 && b == 0x1F) return alpha ? FMT_A1R5G5B5 : FMT_X1R5G5B5;
    }
    if ((flags & kDdsPfLuminance) && bits == 8) return FMT_L8;
    if ((flags & kDdsPfLuminance) && bits == 16 && alpha) return FMT_A8L8;
    if ((flags & kDdsPfAlphaOnly) && bits == 8) return FMT_A8;
    return FMT_UNKNOWN;
}

// One level from the one above by averaging 2 x 2 texels (A8R8G8B8 only).
std::vector<uint8_t> HalfLevel(const std::vector<uint8_t>& src, uint32_t w, uint32_t h, uint32_t* nw, uint32_t* nh)
{
    *nw = std::max(1u, w / 2);
    *nh = std::max(1u, h / 2);
    // A side of 1 stays 1 while the other side goes on halving, so a 4 x 1 level becomes 2 x 1.
    std::vector<uint8_t> out(size_t(*nw) * *nh * 4);
    for (uint32_t y = 0; y < *nh; ++y)
        for (uint32_t x = 0; x < *nw; ++x)
            for (uint32_t c = 0; c < 4; ++c) {
                uint32_t sum = 0;
                for (uint32_t dy = 0; dy < 2; ++dy)
                    for (uint32_t dx = 0; dx < 2; ++dx) {
                        // The clamp matters for a side of 1, where both samples then read the same
                        // texel. For a width of 5 the new width is 2, so columns 0 to 3 are
                        // averaged and the last is not read.
                        uint32_t sx = std::min(w - 1, x * 2 + dx), sy = std::min(h - 1, y * 2 + dy);
                        sum += src[(size_t(sy) * w + sx) * 4 + c];
                    }
                // Adding 2 rounds to the nearest value: a sum of 6 gives 2, a sum of 5 gives 1.
                out[(size_t(y) * *nw + x) * 4 + c] = uint8_t((sum + 2) / 4);
            }
    return out;
}

} // namespace

// Reads the levels stored one after another behind the header. The output image is assigned only
// on success, so a failed call leaves it as it was.
bool DecodeDds(const uint8_t* data, size_t size, Image* image)
{
    // The magic and header take 128 bytes together; this check covers every fixed-offset read
    // below.
    if (size < 128 || std::memcmp(data, "DDS ", 4) != 0) return false;
    uint32_t width = 0, height = 0;
    if (CheckImageHeader(data, size, &width, &height) != ImageCheck::Fits) return false;
    uint32_t mips = Le32(data + 28);
    Format f = DdsFormat(data + 76);
    if (f == FMT_UNKNOWN) return false;
    // A count of 0 is taken as one level. The upper limit also keeps the shifts by i within the
    // width of the type.
    mips = std::clamp(mips, 1u, 16u);
    Image img;
    img.width = width;
    img.height = height;
    img.format = f;
    size_t offset = 128;
    for (uint32_t i = 0; i < mips; ++i) {
        // Each side halves separately and stops at 1: 5 x 3 is followed by 2 x 1 and 1 x 1.
        uint32_t w = std::max(1u, width >> i), h = std::max(1u, height >> i);
        uint64_t bytes = ImageSize(f, w, h);
        // Checked before the copy, so no level reads past the end of the data. The sum is 64 bits
        // wide because ImageSize's result is held in a uint64_t.
        if (offset + bytes > size) {
            if (i == 0) return false;
            break;  // a chain cut short keeps the levels that are whole
        }
        img.levels.emplace_back(data + offset, data + offset + bytes);
        offset += size_t(bytes);
        // Nothing follows a 1 x 1 level, even if the header claims more.
        if (w == 1 && h == 1) break;
    }
    *image = std::move(img);
    return true;
}

bool DecodeImage(const uint8_t* data, size_t size, Image* image)
{
    // stb_image takes the length as an int, hence the upper limit.
    if (!data || size == 0 || size > 0x7FFFFFFF) return false;
    if (size >= 4 && std::memcmp(data, "DDS ", 4) == 0) return DecodeDds(data, size, image);
    uint32_t claimedW = 0, claimedH = 0;
    // Runs before stb_image so that a small file claiming huge dimensions is refused before memory
    // is allocated for it.
    if (CheckImageHeader(data, size, &claimedW, &claimedH) != ImageCheck::Fits) return false;
    int w = 0, h = 0, comp = 0;
    // The final 4 requests RGBA whatever the file holds; comp receives the file's own channel
    // count.
    stbi_uc* rgba = stbi_load_from_memory(data, int(size), &w, &h, &comp, 4);
    if (!rgba) return false;
    // The limits were checked against the claimed size, so a decoder that arrives at another size
    // is not accepted.
    if (uint32_t(w) != claimedW || uint32_t(h) != claimedH) {
        stbi_image_free(rgba);
        return false;
    }
    Image img;
    img.width = uint32_t(w);
    img.height = uint32_t(h);
    img.format = FMT_A8R8G8B8;
    // Copied once as decoded, then red and blue swapped in place (bytes B, G, R, A in memory).
    std::vector<uint8_t> level(rgba, rgba + size_t(w) * size_t(h) * 4);
    stbi_image_free(rgba);
    for (uint8_t *p = level.data(), *end = p + level.size(); p != end; p += 4) std::swap(p[0], p[2]);
    img.levels.push_back(std::move(level));
    *image = std::move(img);
    return true;
}

// Creates a texture from a picture in memory. A levels value of 0, or one above the full chain,
// asks for the full chain. The texture pointer is null after a failure past the argument check,
// and info is written only on success.
Result CreateTextureFromFileInMemory(Device* device, const void* data, uint32_t size, uint32_t levels, Pool pool,
                                     Texture** texture, ImageInfo* info)
{
    if (!device || !data || !texture) return ERR_INVALIDCALL;
    *texture = nullptr;
    Image img;
    if (!DecodeImage(static_cast<const uint8_t*>(data), size, &img)) return ERR_INVALIDCALL;
    // Counts the levels down to 1 x 1 from the longer side: 256 x 64 needs eight halvings, so full
    // is 9.
    uint32_t full = 1;
    for (uint32_t s = std::max(img.width, img.height); s > 1; s >>= 1) ++full;
    uint32_t want = levels == 0 || levels > full ? full : levels;
    // HalfLevel averages four-byte texels, so other formats get no generated levels. A DXT1 file
    // with 3 levels yields 3 even when 9 are asked for.
    if (IsCompressed(img.format) || img.format != FMT_A8R8G8B8) want = std::min<uint32_t>(want, uint32_t(img.levels.size()));
    while (img.levels.size() < want) {
        // This is the size of the last level present, from which the next one is made.
        uint32_t w = std::max(1u, img.width >> (img.levels.size() - 1)), h = std::max(1u, img.height >> (img.levels.size() - 1));
        uint32_t nw, nh;
        img.levels.push_back(HalfLevel(img.levels.back(), w, h, &nw, &nh));
    }
    Texture* t = nullptr;
    Result r = device->CreateTexture(img.width, img.height, want, 0, img.format, pool, &t);
    if (Failed(r)) return r;
    // A managed picture of one level decoded from a compressed file keeps the file, not its
    // pixels: the interface loads hundreds of pictures a screen seldom draws, and the pixels
    // are several times the file. They are decoded again when the texture is drawn or locked.
    if (pool == POOL_MANAGED && want == 1 && std::memcmp(data, "DDS ", 4) != 0) {
        // The bytes are copied because the refill can run after the caller's buffer is gone. The
        // shared pointer lets copies of the callback use one buffer.
        auto file = std::make_shared<const std::vector<uint8_t>>(static_cast<const uint8_t*>(data),
                                                                 static_cast<const uint8_t*>(data) + size);
        t->Level(0)->SetRefill([file](std::vector<uint8_t>& bytes) {
            Image again;
            // If decoding fails the destination is left untouched.
            if (!DecodeImage(file->data(), file->size(), &again) || again.levels.empty()) return;
            std::memcpy(bytes.data(), again.levels[0].data(), std::min(bytes.size(), again.levels[0].size()));
        });
        t->Touch();
        if (info) *info = ImageInfo{img.width, img.height, img.format};
        *texture = t;
        return OK;
    }
    for (uint32_t i = 0; i < want; ++i) {
        LockedRect lr;
        // The texture is released on failure, as the caller has not been given it yet.
        if (Failed(t->LockRect(i, &lr, nullptr, 0))) {
            t->Release();
            return ERR_INVALIDCALL;
        }
        const std::vector<uint8_t>& src = img.levels[i];
        size_t bytes = size_t(ImageSize(img.format, std::max(1u, img.width >> i), std::max(1u, img.height >> i)));
        // Copies the level as one block without looking at the pitch, so it relies on a locked
        // whole level having tightly packed rows.
        std::memcpy(lr.pBits, src.data(), std::min(bytes, src.size()));
        t->UnlockRect(i);
    }
    if (info) *info = ImageInfo{img.width, img.height, img.format};
    *texture = t;
    return OK;
}

namespace {
// The encoders may deliver their output in several pieces, so each call appends.
void WriteToString(void* context, void* data, int size)
{
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), size_t(size));
}
} // namespace

// Takes pixels as 0xAARRGGBB with the pitch in bytes. The picture is fully encoded before the file
// is opened, so a failed encode leaves an existing file alone.
bool WriteImageFile(const std::string& path, ImageFileType type, uint32_t width, uint32_t height,
                    const uint32_t* pixels, uint32_t pitch)
{
    if (width == 0 || height == 0 || width > kMaxImageSide || height > kMaxImageSide || !pixels) return false;
    // PNG is written with four channels and the others with three; the stride and counts passed to
    // the encoders below depend on this.
    const int comps = type == IFT_PNG ? 4 : 3;
    std::vector<uint8_t> rgb(size_t(width) * height * size_t(comps));
    for (uint32_t y = 0; y < height; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(pixels) + size_t(y) * pitch);
        for (uint32_t x = 0; x < width; ++x) {
            uint8_t* o = &rgb[(size_t(y) * width + x) * size_t(comps)];
            // Shifts pick the channels by value, giving the R, G, B order the encoders expect:
            // 0xFF102030 is stored as 10 20 30.
            o[0] = uint8_t(row[x] >> 16);
            o[1] = uint8_t(row[x] >> 8);
            o[2] = uint8_t(row[x]);
            if (comps == 4) o[3] = 0xFF;  // screenshots are opaque
        }
    }
    std::string bytes;
    int ok = 0;
    switch (type) {
    case IFT_BMP: ok = stbi_write_bmp_to_func(WriteToString, &bytes, int(width), int(height), 3, rgb.data()); break;
    case IFT_JPG: ok = stbi_write_jpg_to_func(WriteToString, &bytes, int(width), int(height), 3, rgb.data(), 90); break;
    case IFT_PNG:
        ok = stbi_write_png_to_func(WriteToString, &bytes, int(width), int(height), 4, rgb.data(), int(width) * 4);
        break;
    default: return false;
    }
    if (!ok) return false;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose comes first so that the file is closed even after a short write. Its result counts
    // because buffered data may reach the disk only then.
    return std::fclose(f) == 0 && written;
}

// Saves a rectangle of a surface, or all of it when rect is null. Right and bottom are exclusive,
// so 0, 0, 4, 2 means 4 x 2 pixels. Empty or out-of-bounds rectangles and formats that cannot be
// converted are refused before locking.
Result SaveSurfaceToFile(const std::string& path, ImageFileType type, Surface* surface, const Rect* rect)
{
    if (!surface) return ERR_INVALIDCALL;
    Rect r = rect ? *rect : Rect{0, 0, int32_t(surface->Width()), int32_t(surface->Height())};
    if (r.left < 0 || r.top < 0 || r.right <= r.left || r.bottom <= r.top || uint32_t(r.right) > surface->Width() ||
        uint32_t(r.bottom) > surface->Height() || !CanConvert(surface->GetFormat()))
        return ERR_INVALIDCALL;
    LockedRect lr;
    if (Failed(surface->LockRect(&lr, &r, LOCK_READONLY))) return ERR_INVALIDCALL;
    const uint32_t w = uint32_t(r.right - r.left), h = uint32_t(r.bottom - r.top);
    std::vector<uint32_t> argb(size_t(w) * h);
    // The lock covers only the rectangle, so rows are counted from its own top-left corner and no
    // left or top offset is added.
    for (uint32_t y = 0; y < h; ++y)
        PixelsToArgb(surface->GetFormat(), static_cast<const uint8_t*>(lr.pBits) + size_t(y) * lr.Pitch, &argb[size_t(y) * w], w);
    // Unlocked before encoding, so the surface is not held during compression and file output.
    surface->UnlockRect();
    return WriteImageFile(path, type, w, h, argb.data(), w * 4) ? OK : ERR_FAIL;
}

} // namespace plat::gfx
