/*
 * Packs a control's hit test into bits and writes the result as a file. HitMaskFor asks the
 * callback about each pixel and hands the words to HitMaskBytes, which stores the counts exactly
 * as given.
 */
#include "support/files/HitMaskWriter.h"

#include <filesystem>
#include <fstream>

namespace testsupport {

namespace {
void PutWord(std::vector<uint8_t>& out, uint32_t w) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(w >> (8 * i)));
}
} // namespace

std::vector<uint8_t> HitMaskBytes(uint32_t bits, uint32_t wordCount, uint32_t inlineWord,
                                  const std::vector<uint32_t>& words) {
    std::vector<uint8_t> out;
    PutWord(out, bits);
    PutWord(out, wordCount);
    PutWord(out, inlineWord);
    for (uint32_t w : words)
        PutWord(out, w);
    return out;
}

std::vector<uint8_t> HitMaskFor(uint32_t w, uint32_t h, bool (*inside)(uint32_t x, uint32_t y)) {
    const uint32_t bits = w * h;
    // Rounds up to whole words: 33 bits need 2.
    std::vector<uint32_t> words((bits + 31) / 32, 0u);
    for (uint32_t y = 0; y < h; ++y)
        for (uint32_t x = 0; x < w; ++x)
            if (inside(x, y))
                words[(y * w + x) / 32] |= 1u << ((y * w + x) % 32);
    // Pixels run row by row, lowest bit first. With w = 10, pixel (3, 4) is bit 43, which is bit
    // 11 of word 1.
    return HitMaskBytes(bits, static_cast<uint32_t>(words.size()), 0, words);
}

bool WriteHitMask(const std::string& folder, const std::string& name, const std::vector<uint8_t>& bytes) {
    std::error_code ec;
    // Taking ec keeps this from throwing; if the folder is missing, the stream fails to open and
    // the function returns false.
    std::filesystem::create_directories(std::filesystem::path(folder) / "Datas", ec);
    std::ofstream f(std::filesystem::path(folder) / "Datas" / name, std::ios::binary);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(f);
}

} // namespace testsupport
