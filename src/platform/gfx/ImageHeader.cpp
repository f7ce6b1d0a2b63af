#include "platform/gfx/ImageHeader.h"

#include <algorithm>
#include <cstring>

#define STBI_NO_STDIO
#include <stb_image.h>

#include "platform/Settings.h"

namespace plat::gfx {

namespace {

enum class Kind { None, Dds, Png, Jpg, Bmp, Tga };

uint32_t HeaderLe16(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8; }
uint32_t HeaderLe32(const uint8_t* p) { return HeaderLe16(p) | HeaderLe16(p + 2) << 16; }
uint32_t HeaderBe16(const uint8_t* p) { return uint32_t(p[0]) << 8 | uint32_t(p[1]); }
uint32_t HeaderBe32(const uint8_t* p) { return HeaderBe16(p) << 16 | HeaderBe16(p + 2); }
uint64_t CeilDiv(uint64_t a, uint64_t b) { return (a + b - 1) / b; }
uint32_t Magnitude(uint32_t v) { return int32_t(v) < 0 ? uint32_t(-int64_t(int32_t(v))) : v; }

Kind KindOf(const uint8_t* data, size_t size)
{
    if (size >= 4 && std::memcmp(data, "DDS ", 4) == 0) return Kind::Dds;
    if (size >= 4 && std::memcmp(data, "\x89PNG", 4) == 0) return Kind::Png;
    if (size >= 2 && data[0] == 0xFF && data[1] == 0xD8) return Kind::Jpg;
    if (size >= 2 && data[0] == 'B' && data[1] == 'M') return Kind::Bmp;
    // TGA has no signature: a colour map type of 0 or 1 and an image type we read.
    if (size >= 18 && data[1] <= 1 && ((data[2] >= 1 && data[2] <= 3) || (data[2] >= 9 && data[2] <= 11)))
        return Kind::Tga;
    return Kind::None;
}

// The size the header claims; false when the header is cut or has none.
bool ClaimedSize(Kind kind, const uint8_t* data, size_t size, uint32_t* w, uint32_t* h)
{
    switch (kind) {
    case Kind::Dds:
        if (size < 128 || HeaderLe32(data + 4) != 124) return false;
        *h = HeaderLe32(data + 12);
        *w = HeaderLe32(data + 16);
        return true;
    case Kind::Png: {
        // IHDR comes first, after the CgBI chunk of the reader's iPhone form when there is one.
        size_t chunk = 8;
        if (size >= 16 && std::memcmp(data + 12, "CgBI", 4) == 0) chunk += 12 + size_t(HeaderBe32(data + 8));
        if (chunk > size || size - chunk < 16 || std::memcmp(data + chunk + 4, "IHDR", 4) != 0) return false;
        *w = HeaderBe32(data + chunk + 8);
        *h = HeaderBe32(data + chunk + 12);
        return true;
    }
    case Kind::Bmp:
        if (size < 26) return false;
        if (HeaderLe32(data + 14) == 12) {
            *w = HeaderLe16(data + 18);
            *h = HeaderLe16(data + 20);
        } else {
            *w = Magnitude(HeaderLe32(data + 18));
            *h = Magnitude(HeaderLe32(data + 22));  // negative: rows stored top down
        }
        return true;
    case Kind::Tga:
        *w = HeaderLe16(data + 12);
        *h = HeaderLe16(data + 14);
        return true;
    case Kind::Jpg:
        // The first frame header (SOF0 to SOF15 but DHT, JPG and DAC) holds the size.
        for (size_t pos = 2; pos + 4 <= size;) {
            if (data[pos] != 0xFF) return false;
            const uint8_t marker = data[pos + 1];
            if (marker == 0xFF) {
                ++pos;
                continue;
            }
            if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
                pos += 2; // markers without a segment
                continue;
            }
            if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
                if (pos + 9 > size) return false;
                *h = HeaderBe16(data + pos + 5);
                *w = HeaderBe16(data + pos + 7);
                return true;
            }
            if (marker == 0xD9 || marker == 0xDA) return false;
            pos += 2 + HeaderBe16(data + pos + 2);
        }
        return false;
    case Kind::None: break;
    }
    return false;
}

// Every Huffman table of a JPEG (DHT segments, also those between the scans of a progressive
// file) holds at most 256 codes and lies inside its segment. The JPEG reader builds its code
// list in a 257-entry array without that check, so a table claiming more codes would write past
// it.
bool JpegHuffmanTablesFit(const uint8_t* data, size_t size)
{
    size_t pos = 2;
    while (pos + 4 <= size) {
        if (data[pos] != 0xFF) {
            ++pos; // entropy-coded bytes of a scan
            continue;
        }
        const uint8_t marker = data[pos + 1];
        if (marker == 0xFF || marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            pos += marker == 0xFF ? 1 : 2; // fill, stuffed byte or a marker without a segment
            continue;
        }
        if (marker == 0xD9) return true;
        const size_t end = pos + 2 + HeaderBe16(data + pos + 2);
        if (marker == 0xC4) {
            if (end > size) return false;
            for (size_t t = pos + 4; t < end;) {
                if (t + 17 > end) return false;
                uint32_t codes = 0;
                for (size_t i = 1; i <= 16; ++i) codes += data[t + i];
                if (codes > 256 || t + 17 + codes > end) return false;
                t += 17 + codes;
            }
        }
        pos = end;
    }
    return true;
}

// The fewest bytes a file of this kind can hold a w x h picture in, however well packed. The
// readers pad a short file with black instead of failing, so without this bound a file of a
// few bytes makes them decode a whole picture of the claimed size.
uint64_t LeastBytes(Kind kind, const uint8_t* data, size_t size, uint64_t w, uint64_t h)
{
    switch (kind) {
    // Half a byte a pixel (DXT1, the densest format). Not rounded up to whole 4 x 4 blocks: a
    // picture smaller than a block may be stored uncompressed in fewer bytes than one block.
    case Kind::Dds: return 128 + CeilDiv(uint64_t(w) * h, 2);
    case Kind::Png: return CeilDiv(h * (1 + CeilDiv(w, 8)), 1032);   // a bit a pixel, deflate's best ratio
    case Kind::Jpg: return CeilDiv(CeilDiv(w, 8) * CeilDiv(h, 8), 8); // a bit for every 8 x 8 block
    case Kind::Bmp: {
        // Rows of whole 32-bit words, uncompressed (the reader has no run-length form).
        uint32_t bits = 1;
        if (size >= 30) bits = HeaderLe32(data + 14) == 12 ? HeaderLe16(data + 24) : HeaderLe16(data + 28);
        return h * CeilDiv(w * std::max(1u, bits), 32) * 4;
    }
    case Kind::Tga: {
        // Types 1 to 3 hold every pixel, 9 to 11 run-length packets of at most 128 pixels.
        const uint64_t bytesPerPixel = std::max(1u, (uint32_t(data[16]) + 7) / 8);
        if (data[2] >= 9) return 18 + CeilDiv(w * h, 128) * (1 + bytesPerPixel);
        return 18 + w * h * bytesPerPixel;
    }
    case Kind::None: break;
    }
    return 0;
}

} // namespace

uint64_t MaxImagePixels()
{
    const int64_t v = GetSettings().GetInt("image.max_pixels", int64_t(kDefaultMaxImagePixels));
    return v > 0 ? uint64_t(v) : kDefaultMaxImagePixels;
}

ImageCheck CheckImageHeader(const uint8_t* data, size_t size, uint32_t* width, uint32_t* height)
{
    if (width) *width = 0;
    if (height) *height = 0;
    if (!data || size == 0 || size > 0x7FFFFFFF) return ImageCheck::Unknown;
    const Kind kind = KindOf(data, size);
    uint32_t w = 0, h = 0;
    if (!ClaimedSize(kind, data, size, &w, &h)) return ImageCheck::Unknown;
    if (width) *width = w;
    if (height) *height = h;
    if (w == 0 || h == 0) return ImageCheck::Unknown;
    if (w > kMaxImageSide || h > kMaxImageSide || uint64_t(w) * h > MaxImagePixels()) return ImageCheck::OverLimits;
    if (LeastBytes(kind, data, size, w, h) > size) return ImageCheck::CutShort;
    if (kind == Kind::Jpg && !JpegHuffmanTablesFit(data, size)) return ImageCheck::Unknown;
    if (kind != Kind::Dds) {
        // The reader's own look at the header must find the same picture.
        int iw = 0, ih = 0, comp = 0;
        if (!stbi_info_from_memory(data, int(size), &iw, &ih, &comp) || uint32_t(iw) != w || uint32_t(ih) != h)
            return ImageCheck::Unknown;
    }
    return ImageCheck::Fits;
}

const char* ImageCheckText(ImageCheck check)
{
    switch (check) {
    case ImageCheck::Fits: return "fits";
    case ImageCheck::Unknown: return "not a picture we read";
    case ImageCheck::OverLimits: return "larger than the picture size limits";
    case ImageCheck::CutShort: return "shorter than its claimed size needs";
    }
    return "";
}

} // namespace plat::gfx
