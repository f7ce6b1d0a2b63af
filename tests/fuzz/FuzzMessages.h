#pragma once
// The message stream of the dispatcher fuzz targets: from byte `at` on, each message is a 16-bit
// id, a length byte and that many body bytes (cut at the input's end); `deliver` gets each.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "net/Msg.h"

template <typename Deliver>
void ForEachFuzzMessage(const uint8_t* data, size_t size, size_t at, Deliver deliver)
{
    while (at + 3 <= size) {
        const uint16_t id = uint16_t(data[at] | data[at + 1] << 8);
        size_t n = data[at + 2];
        at += 3;
        if (n > size - at)
            n = size - at;
        CMsg msg(id, data + at, n);
        at += n;
        deliver(msg);
    }
}

// A whole message body changed by the input: each pair of bytes (place, value) writes the value
// at the place modulo the body's size, so that a fuzzer reaches the steps behind a valid body.
inline std::vector<uint8_t> ChangedFuzzBody(const CMsg& base, const uint8_t* data, size_t size)
{
    std::vector<uint8_t> body(base.GetBody(), base.GetBody() + base.GetBodySize());
    for (size_t i = 0; i + 1 < size && !body.empty(); i += 2)
        body[data[i] % body.size()] = data[i + 1];
    return body;
}
