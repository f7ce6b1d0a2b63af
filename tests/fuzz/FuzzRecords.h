#pragma once
// Fuzz inputs read as records {selector byte, length byte, body}: the selector picks what the
// body is fed to, the length is clipped to what is left of the input.
#include <cstddef>
#include <cstdint>

struct SFuzzRecord {
    uint8_t selector = 0;
    const uint8_t* body = nullptr;
    size_t size = 0;
};

// Cuts the record at `at` and moves `at` past it; false once fewer than two bytes are left.
inline bool NextFuzzRecord(const uint8_t* data, size_t size, size_t& at, SFuzzRecord& record)
{
    if (at + 2 > size)
        return false;
    record.selector = data[at];
    size_t n = data[at + 1];
    at += 2;
    if (n > size - at)
        n = size - at;
    record.body = data + at;
    record.size = n;
    at += n;
    return true;
}
