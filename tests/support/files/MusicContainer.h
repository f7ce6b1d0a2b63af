#pragma once
// Writes the enciphered music container (.zqm) that the music player deciphers: one byte, two
// skipped blocks of 756 bytes, then the body. The plain image is enciphered as the player
// expects it (the first 1,024 bytes with the DES key, every later byte b as c - b); its first
// 512 bytes are the head block that the caller hands to the player and are not in the file.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace fixture {

// A container of `size` bytes (at least 1,513 + plain.size() - 512 is filled from the image).
std::vector<uint8_t> MusicContainer(size_t size, const std::vector<uint8_t>& plain, const uint8_t* key, uint8_t c,
                                    std::vector<uint8_t>& head);

} // namespace fixture
