#pragma once
// One gift of the song's gift list (message 2111): the item, who sent it to whom and its flag.
// Names are kept as the server's 17-byte fields (16 characters and the terminator).
#include <cstdint>

namespace gameplay {

struct SGiftRecord {
    uint32_t item = 0;
    char sender[17] = {};
    char receiver[17] = {};
    uint8_t flag = 0;
};

} // namespace gameplay
