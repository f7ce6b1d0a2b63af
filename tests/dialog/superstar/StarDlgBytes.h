#pragma once
// The agency dialogs' tests write the server's bytes by hand: little-endian 32-bit fields, texts
// as a 16-bit length and their bytes, 32-bit floats by their bits.
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "dialog/lobby/LobbyDlgFixture.h"

namespace stardlgbytes {

using Bytes = std::vector<uint8_t>;

inline Bytes Fields(std::initializer_list<int32_t> values)
{
    Bytes b;
    for (int32_t v : values)
        LobbyDlgTest::I32(b, v);
    return b;
}

inline void Name(Bytes& b, const std::string& name)
{
    b.push_back(uint8_t(name.size()));
    b.push_back(uint8_t(name.size() >> 8));
    b.insert(b.end(), name.begin(), name.end());
}

inline void F32(Bytes& b, float v)
{
    uint32_t bits = 0;
    std::memcpy(&bits, &v, 4);
    LobbyDlgTest::I32(b, int32_t(bits));
}

} // namespace stardlgbytes
