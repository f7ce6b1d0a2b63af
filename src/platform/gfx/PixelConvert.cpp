/*
 * Converts runs of pixels through 0xAARRGGBB, one pixel at a time, with a switch on the format.
 * Reading widens each channel to 8 bits and fills in what the format lacks; writing rounds to the
 * nearest value the narrower channel can hold. Both directions handle the formats that CanConvert
 * lists, so a format added to one switch belongs in all three.
 */
#include "platform/gfx/PixelConvert.h"

#include <cstring>

namespace plat::gfx {

namespace {
// Scales to 0..255, rounding to nearest by adding half the divisor. For 5 bits, 16 gives (4080 +
// 15) / 31 = 132, and 31 gives 255.
uint32_t Expand(uint32_t v, uint32_t bits) { return (v * 255 + ((1u << bits) - 1) / 2) / ((1u << bits) - 1); }
} // namespace

bool CanConvert(Format f)
{
    switch (f) {
    case FMT_A8R8G8B8:
    case FMT_X8R8G8B8:
    case FMT_R8G8B8:
    case FMT_R5G6B5:
    case FMT_X1R5G5B5:
    case FMT_A1R5G5B5:
    case FMT_A4R4G4B4:
    case FMT_A8:
    case FMT_L8:
    case FMT_A8L8: return true;
    default: return false;
    }
}

bool PixelsToArgb(Format f, const uint8_t* src, uint32_t* dst, uint32_t count)
{
    // With a count of 0 the format is not looked at and the result is true; CanConvert is the way
    // to ask about a format.
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t a = 255, r = 0, g = 0, b = 0;
        uint16_t w = 0;
        switch (f) {
        case FMT_A8R8G8B8:
            std::memcpy(&dst[i], src + i * 4, 4);
            continue;
        case FMT_X8R8G8B8:
            std::memcpy(&dst[i], src + i * 4, 4);
            // The unused top byte may hold anything, so it is forced to opaque.
            dst[i] |= 0xFF000000u;
            continue;
        case FMT_R8G8B8: b = src[i * 3]; g = src[i * 3 + 1]; r = src[i * 3 + 2]; break;
        case FMT_R5G6B5:
            std::memcpy(&w, src + i * 2, 2);
            r = Expand(w >> 11, 5); g = Expand((w >> 5) & 63, 6); b = Expand(w & 31, 5);
            break;
        case FMT_X1R5G5B5:
        case FMT_A1R5G5B5:
            std::memcpy(&w, src + i * 2, 2);
            r = Expand((w >> 10) & 31, 5); g = Expand((w >> 5) & 31, 5); b = Expand(w & 31, 5);
            if (f == FMT_A1R5G5B5) a = (w & 0x8000) ? 255 : 0;
            break;
        case FMT_A4R4G4B4:
            std::memcpy(&w, src + i * 2, 2);
            // Multiplying by 17 repeats the four bits: 0xA becomes 0xAA, and 15 becomes 255.
            a = (w >> 12) * 17; r = ((w >> 8) & 15) * 17; g = ((w >> 4) & 15) * 17; b = (w & 15) * 17;
            break;
        // The colour stays black; only alpha comes from the file's byte.
        case FMT_A8: a = src[i]; break;
        case FMT_L8: r = g = b = src[i]; break;
        case FMT_A8L8: r = g = b = src[i * 2]; a = src[i * 2 + 1]; break;
        default: return false;
        }
        dst[i] = (a << 24) | (r << 16) | (g << 8) | b;
    }
    return true;
}

bool ArgbToPixels(Format f, const uint32_t* src, uint8_t* dst, uint32_t count)
{
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t c = src[i];
        uint32_t a = c >> 24, r = (c >> 16) & 255, g = (c >> 8) & 255, b = c & 255;
        uint16_t w;
        switch (f) {
        case FMT_A8R8G8B8:
        case FMT_X8R8G8B8: std::memcpy(dst + i * 4, &c, 4); break;
        case FMT_R8G8B8: dst[i * 3] = uint8_t(b); dst[i * 3 + 1] = uint8_t(g); dst[i * 3 + 2] = uint8_t(r); break;
        case FMT_R5G6B5:
            // Undoes Expand with the same rounding: red 132 gives (4092 + 127) / 255 = 16 again.
            w = uint16_t(((r * 31 + 127) / 255) << 11 | ((g * 63 + 127) / 255) << 5 | ((b * 31 + 127) / 255));
            std::memcpy(dst + i * 2, &w, 2);
            break;
        case FMT_X1R5G5B5:
        case FMT_A1R5G5B5:
            w = uint16_t((a >= 128 ? 0x8000 : 0) | ((r * 31 + 127) / 255) << 10 | ((g * 31 + 127) / 255) << 5 |
                         ((b * 31 + 127) / 255));
            // The unused bit is set whatever the alpha, so the pixel reads as opaque if taken for
            // A1R5G5B5.
            if (f == FMT_X1R5G5B5) w |= 0x8000;
            std::memcpy(dst + i * 2, &w, 2);
            break;
        case FMT_A4R4G4B4:
            w = uint16_t(((a * 15 + 127) / 255) << 12 | ((r * 15 + 127) / 255) << 8 | ((g * 15 + 127) / 255) << 4 |
                         ((b * 15 + 127) / 255));
            std::memcpy(dst + i * 2, &w, 2);
            break;
        case FMT_A8: dst[i] = uint8_t(a); break;
        // The weights add up to 256, so white stays 255 after the shift, while pure red gives 76.
        case FMT_L8: dst[i] = uint8_t((r * 77 + g * 150 + b * 29) >> 8); break;
        case FMT_A8L8: dst[i * 2] = uint8_t((r * 77 + g * 150 + b * 29) >> 8); dst[i * 2 + 1] = uint8_t(a); break;
        default: return false;
        }
    }
    return true;
}

} // namespace plat::gfx
