#pragma once
// Conversion of pixel rows between 32-bit 0xAARRGGBB and the uncompressed surface formats.
#include <cstdint>

#include "platform/gfx/Types.h"

namespace plat::gfx {

// Reads `count` pixels of format `f` as 0xAARRGGBB; false for formats without a conversion.
bool PixelsToArgb(Format f, const uint8_t* src, uint32_t* dst, uint32_t count);
bool ArgbToPixels(Format f, const uint32_t* src, uint8_t* dst, uint32_t count);
bool CanConvert(Format f);

} // namespace plat::gfx
