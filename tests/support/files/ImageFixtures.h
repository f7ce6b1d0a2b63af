#pragma once
// Small picture files for texture tests: PNG through our writer, DDS byte by byte.
#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

// A PNG of w x h pixels given as 0xAARRGGBB (alpha is written as opaque).
bool WritePng(const std::string& path, uint32_t w, uint32_t h, const std::vector<uint32_t>& argb);

// The picture sheet of the control pixel tests: 256 pixels wide, one band of 20 rows for each
// colour, top down, written as a PNG.
bool WriteBandSheet(const std::string& path, const std::vector<uint32_t>& bands);
// The colours those tests give their bands, shared so that every test reads the same names.
namespace bands {
constexpr uint32_t kGreen = 0xFF00FF00, kBlue = 0xFF0000FF, kRed = 0xFFFF0000, kWhite = 0xFFFFFFFF,
                   kYellow = 0xFFFFFF00, kMagenta = 0xFFFF00FF;
} // namespace bands
// The bytes of a PNG of w x h pixels given as 0xAARRGGBB, alpha kept; empty on failure.
std::vector<uint8_t> PngBytes(uint32_t w, uint32_t h, const std::vector<uint32_t>& argb);
// w x h pixels of one colour with a white frame one pixel wide.
std::vector<uint32_t> FramedBlock(uint32_t w, uint32_t h, uint32_t colour);

// A DDS of one A8R8G8B8 level (pixels 0xAARRGGBB) or one DXT1 level (`dxt1` blocks); the two
// reserved words at offsets 32 and 36 carry `storedW` and `storedH`.
std::vector<uint8_t> DdsArgb(uint32_t w, uint32_t h, const std::vector<uint32_t>& argb, uint32_t storedW = 0,
                             uint32_t storedH = 0);
std::vector<uint8_t> DdsDxt1(uint32_t w, uint32_t h, const std::vector<uint8_t>& blocks);
bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes);

} // namespace testsupport
