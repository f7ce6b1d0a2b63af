#pragma once
// The size a picture file claims, read from its header alone, and whether it may be decoded:
// a damaged or hostile file can claim a picture of gigabytes in a few bytes, and decoding it
// first would stall a frame for seconds.
#include <cstddef>
#include <cstdint>

namespace plat::gfx {

// Largest side a picture file may have; larger ones are refused.
constexpr uint32_t kMaxImageSide = 8192;
// Most pixels a picture file may have unless the setting "image.max_pixels" says otherwise.
constexpr uint64_t kDefaultMaxImagePixels = 4096ull * 4096ull;
uint64_t MaxImagePixels();

// What the header of a picture file allows, read before anything is decoded or allocated.
enum class ImageCheck {
    Fits,        // may be decoded
    Unknown,     // no picture kind we read, or a damaged header
    OverLimits,  // a side over kMaxImageSide or more pixels than MaxImagePixels()
    CutShort,    // fewer bytes than the claimed size needs, even at the best possible packing
};
// `width` and `height` receive the claimed size when the header is readable (may be null).
ImageCheck CheckImageHeader(const uint8_t* data, size_t size, uint32_t* width, uint32_t* height);
const char* ImageCheckText(ImageCheck check);

} // namespace plat::gfx
