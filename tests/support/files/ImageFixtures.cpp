#include "support/files/ImageFixtures.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <utility>

#include <stb_image_write.h>

#include "platform/gfx/ImageFile.h"

namespace testsupport {

namespace {
void Put32(std::vector<uint8_t>& b, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i) b[at + size_t(i)] = uint8_t(v >> (8 * i));
}

std::vector<uint8_t> Header(uint32_t w, uint32_t h)
{
    std::vector<uint8_t> b(128, 0);
    std::memcpy(b.data(), "DDS ", 4);
    Put32(b, 4, 124);      // header size
    Put32(b, 8, 0x1007);   // caps, height, width, pixel format
    Put32(b, 12, h);
    Put32(b, 16, w);
    Put32(b, 28, 1);       // mip levels
    Put32(b, 76, 32);      // pixel format size
    Put32(b, 108, 0x1000); // texture
    return b;
}
} // namespace

bool WritePng(const std::string& path, uint32_t w, uint32_t h, const std::vector<uint32_t>& argb)
{
    return plat::gfx::WriteImageFile(path, plat::gfx::IFT_PNG, w, h, argb.data(), w * 4);
}

std::vector<uint32_t> FramedBlock(uint32_t w, uint32_t h, uint32_t colour)
{
    std::vector<uint32_t> pixels(size_t(w) * h, colour);
    for (uint32_t y = 0; y < h; ++y)
        for (uint32_t x = 0; x < w; ++x)
            if (x == 0 || y == 0 || x + 1 == w || y + 1 == h)
                pixels[size_t(y) * w + x] = 0xFFFFFFFFu;
    return pixels;
}

namespace {
// Two independent 64-bit hashes of a picture (size and pixels): the key of the encoding cache.
std::pair<uint64_t, uint64_t> PictureKey(uint32_t w, uint32_t h, const std::vector<uint32_t>& argb)
{
    uint64_t fnv = 1469598103934665603ull, mix = (uint64_t(w) << 32) | h;
    auto add = [&](uint32_t v) {
        fnv = (fnv ^ v) * 1099511628211ull;
        mix = (mix ^ v) * 0x9E3779B97F4A7C15ull;
        mix ^= mix >> 29;
    };
    add(w);
    add(h);
    for (size_t i = 0; i < size_t(w) * h; ++i)
        add(argb[i]);
    return {fnv, mix};
}

std::vector<uint8_t> EncodePng(uint32_t w, uint32_t h, const std::vector<uint32_t>& argb)
{
    std::vector<uint8_t> out;
    std::vector<uint8_t> rgba(size_t(w) * h * 4);
    for (size_t i = 0; i < size_t(w) * h; ++i) {
        rgba[i * 4 + 0] = uint8_t(argb[i] >> 16);
        rgba[i * 4 + 1] = uint8_t(argb[i] >> 8);
        rgba[i * 4 + 2] = uint8_t(argb[i]);
        rgba[i * 4 + 3] = uint8_t(argb[i] >> 24);
    }
    auto append = [](void* context, void* data, int size) {
        auto* bytes = static_cast<std::vector<uint8_t>*>(context);
        bytes->insert(bytes->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
    };
    // Choosing each line's filter by trying all five took half of the time of making the starter
    // data; the generated pictures are flat colours and bands, which compress as well unfiltered.
    static const bool unfiltered = [] { return (stbi_write_force_png_filter = 0) == 0; }();
    (void)unfiltered;
    if (!stbi_write_png_to_func(append, &out, int(w), int(h), 4, rgba.data(), int(w) * 4))
        out.clear();
    return out;
}
} // namespace

std::vector<uint8_t> PngBytes(uint32_t w, uint32_t h, const std::vector<uint32_t>& argb)
{
    if (argb.size() < size_t(w) * h)
        return {};
    // Fixtures write the same generated pictures for every test of a program, and compressing
    // them again each time cost most of the dialog tests' run time: each picture is encoded once.
    static std::mutex lock;
    static std::map<std::pair<uint64_t, uint64_t>, std::vector<uint8_t>> encoded;
    const auto key = PictureKey(w, h, argb);
    {
        std::lock_guard<std::mutex> hold(lock);
        if (auto it = encoded.find(key); it != encoded.end())
            return it->second;
    }
    std::vector<uint8_t> out = EncodePng(w, h, argb);
    std::lock_guard<std::mutex> hold(lock);
    encoded.emplace(key, out);
    return out;
}

std::vector<uint8_t> DdsArgb(uint32_t w, uint32_t h, const std::vector<uint32_t>& argb, uint32_t storedW,
                             uint32_t storedH)
{
    std::vector<uint8_t> b = Header(w, h);
    Put32(b, 32, storedW);
    Put32(b, 36, storedH);
    Put32(b, 80, 0x41);  // RGB with alpha
    Put32(b, 88, 32);
    Put32(b, 92, 0x00FF0000);
    Put32(b, 96, 0x0000FF00);
    Put32(b, 100, 0x000000FF);
    Put32(b, 104, 0xFF000000);
    for (uint32_t p : argb)
        for (int i = 0; i < 4; ++i) b.push_back(uint8_t(p >> (8 * i)));
    return b;
}

std::vector<uint8_t> DdsDxt1(uint32_t w, uint32_t h, const std::vector<uint8_t>& blocks)
{
    std::vector<uint8_t> b = Header(w, h);
    Put32(b, 80, 0x4);  // four-character code
    std::memcpy(&b[84], "DXT1", 4);
    b.insert(b.end(), blocks.begin(), blocks.end());
    return b;
}

bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

bool WriteBandSheet(const std::string& path, const std::vector<uint32_t>& bands)
{
    constexpr uint32_t kWidth = 256, kBand = 20;
    const uint32_t height = uint32_t(bands.size()) * kBand;
    std::vector<uint32_t> sheet(size_t(kWidth) * height);
    for (size_t i = 0; i < sheet.size(); ++i)
        sheet[i] = bands[i / kWidth / kBand];
    return WritePng(path, kWidth, height, sheet);
}

} // namespace testsupport
