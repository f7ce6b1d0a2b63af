#pragma once
// The bracelet tests' bodies written by hand: i32 values little-endian and texts after their
// 16-bit length.
#include <cstdint>
#include <initializer_list>
#include <string>

#include "../family/FamilyDlgFixture.h"

namespace bangletestbytes {

using familydlgtest::Bytes;

inline void Put(Bytes& b, int32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(uint8_t(uint32_t(v) >> (8 * i)));
}
inline Bytes Ints(std::initializer_list<int32_t> values)
{
    Bytes b;
    for (int32_t v : values)
        Put(b, v);
    return b;
}
inline void PutText(Bytes& b, const std::string& text)
{
    b.push_back(uint8_t(text.size()));
    b.push_back(uint8_t(text.size() >> 8));
    b.insert(b.end(), text.begin(), text.end());
}

} // namespace bangletestbytes
