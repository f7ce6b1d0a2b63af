#pragma once
// Picture files: reading PNG, JPG, TGA and BMP (decoded to A8R8G8B8) and DDS (kept in its own
// format, compressed blocks included, with its mip levels); writing BMP, PNG and JPG.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/gfx/ImageHeader.h"
#include "platform/gfx/Types.h"

namespace plat::gfx {

class Device;
class Surface;
class Texture;

struct Image {
    uint32_t width = 0;
    uint32_t height = 0;
    Format format = FMT_UNKNOWN;
    std::vector<std::vector<uint8_t>> levels;  // level 0 first, rows top down
};


// Decodes a whole file held in memory; false for unknown, damaged or oversized pictures.
// Nothing is decoded unless CheckImageHeader says the picture fits.
bool DecodeImage(const uint8_t* data, size_t size, Image* image);
bool DecodeDds(const uint8_t* data, size_t size, Image* image);

// What the texture loader learns about a picture.
struct ImageInfo {
    uint32_t Width = 0;
    uint32_t Height = 0;
    gfx::Format Format = FMT_UNKNOWN;
};

// Creates a texture from a picture file in memory: the picture's own size and format, `levels`
// mip levels (0: the whole chain; a DDS keeps the levels it has), in `pool`. Uncompressed
// levels the file does not hold are made by averaging 2 x 2 blocks.
Result CreateTextureFromFileInMemory(Device* device, const void* data, uint32_t size, uint32_t levels, Pool pool,
                                     Texture** texture, ImageInfo* info);

enum ImageFileType { IFT_BMP = 0, IFT_JPG = 1, IFT_PNG = 3 };

// Writes 0xAARRGGBB pixels (rows `pitch` bytes apart, top down) as a picture file.
bool WriteImageFile(const std::string& path, ImageFileType type, uint32_t width, uint32_t height,
                    const uint32_t* pixels, uint32_t pitch);
// Writes the rectangle (whole surface when null) of a system-memory surface.
Result SaveSurfaceToFile(const std::string& path, ImageFileType type, Surface* surface, const Rect* rect);

} // namespace plat::gfx
