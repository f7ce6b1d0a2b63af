// Effect files and their list files: any bytes give a template whose counts and indices the
// simulation can use directly.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "system/effect/EftFile.h"

namespace fuzz_eft_target {

namespace {
bool InRange(int32_t v, int32_t lo, int32_t hi)
{
    return v >= lo && v <= hi;
}
} // namespace

} // namespace fuzz_eft_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzz_eft_target;
    // The input's halves land on the first element record and on the header, the parts a
    // short input could not reach otherwise; the length of the image follows the input too.
    const size_t half = size / 2;
    std::vector<uint8_t> image(kEftElementsOffset + half, 0);
    if (size >= 4)
        std::memcpy(image.data(), data, 4);
    if (half)
        std::memcpy(image.data() + kEftElementsOffset, data, half);
    if (size > 8 && (data[0] & 1)) {
        image.resize(kEftHeaderOffset + (size - half) + (data[1] & 0x3F));
        std::memcpy(image.data() + kEftHeaderOffset, data + half, size - half);
    }
    auto effect = std::make_unique<EftTemplate>();
    std::memset(static_cast<void*>(effect.get()), 0, sizeof(EftTemplate));
    EftFileExtras extras;
    ReadEftImage(image.data(), image.size(), "fuzz.eft", *effect, extras);

    const EftHeader& h = effect->header;
    if (!InRange(h.rootCount, 0, 32) || !InRange(h.linkCount, 0, 32))
        __builtin_trap();
    for (int k = 0; k < h.rootCount; ++k)
        if (!InRange(h.rootElement[k], 0, 31))
            __builtin_trap();
    for (int k = 0; k < h.linkCount; ++k)
        if (!InRange(h.linkParent[k], 0, 31) || !InRange(h.linkChild[k], 0, 31))
            __builtin_trap();
    for (const CEftEmitter& e : effect->elements) {
        if (!InRange(e.frameCount, 0, 16) || !InRange(e.currentFrame, 0, 15) || e.ringSegments > 1024 ||
            e.childCount != 0 || e.vertices || e.parent || e.instance)
            __builtin_trap();
        for (int f = 0; f < e.frameCount; ++f)
            if (!InRange(e.frameTexture[f], -1, 330))
                __builtin_trap();
    }
    ScanEftList(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
