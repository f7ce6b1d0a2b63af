#pragma once
// The material list (2140) the refine tests send: completed count, pair count, pairs.
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "net/Msg.h"

namespace refinetest {

inline CMsg MaterialList(uint8_t completed, std::initializer_list<std::pair<uint8_t, uint8_t>> pairs)
{
    std::vector<uint8_t> body = {completed, static_cast<uint8_t>(pairs.size())};
    for (auto [kind, amount] : pairs) {
        body.push_back(kind);
        body.push_back(amount);
    }
    return CMsg(2140, body.data(), body.size());
}

} // namespace refinetest
