#pragma once
// CRC-32 as zlib computes it (reflected polynomial 0xEDB88320, initial value all ones, result
// complemented).
#include <cstddef>
#include <cstdint>

uint32_t Crc32(const void* data, size_t length);
