#pragma once
// Hit-mask files of buttons: three little-endian u32 (bit count, word count, inline word), then
// the words. The word count written may differ from the words that follow, so that short and
// oversized files can be made.
#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

std::vector<uint8_t> HitMaskBytes(uint32_t bits, uint32_t wordCount, uint32_t inlineWord,
                                  const std::vector<uint32_t>& words);
// A mask with one bit per pixel of a w x h control, set where `inside(x, y)`.
std::vector<uint8_t> HitMaskFor(uint32_t w, uint32_t h, bool (*inside)(uint32_t x, uint32_t y));
// Writes the bytes to <folder>/Datas/<name> (the folder made) so that a data path finds them with
// the current package <folder>/Datas.bin; false on failure.
bool WriteHitMask(const std::string& folder, const std::string& name, const std::vector<uint8_t>& bytes);

} // namespace testsupport
