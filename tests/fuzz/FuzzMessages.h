#pragma once
// The message stream of the dispatcher fuzz targets: from byte `at` on, each message is a 16-bit
// id, a length byte and that many body bytes (cut at the input's end); `deliver` gets each.
#include <cstddef>
#include <cstdint>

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
