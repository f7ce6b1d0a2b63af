// Picture files from the archives: decoding any bytes must end in a picture or a refusal.
#include <cstddef>
#include <cstdint>

#include "platform/gfx/ImageFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    plat::gfx::Image image;
    if (plat::gfx::DecodeImage(data, size, &image)) {
        // Every level holds at least what its size needs.
        for (size_t i = 0; i < image.levels.size(); ++i) {
            uint32_t w = image.width >> i ? image.width >> i : 1, h = image.height >> i ? image.height >> i : 1;
            if (image.levels[i].size() < plat::gfx::ImageSize(image.format, w, h)) __builtin_trap();
        }
    }
    return 0;
}
