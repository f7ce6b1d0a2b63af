#pragma once
// What the chat tests compare sent lines with: the bytes of a string as it travels, joined
// parts, and a sent message as {id, body} collected from a fake network client.
#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "net/Msg.h"
#include "support/FakeNetHandler.h"

namespace chatbytes {

using Bytes = std::vector<uint8_t>;

// A string as it travels: u16 length, then its bytes.
inline Bytes Str(const std::string& s)
{
    Bytes b{uint8_t(s.size()), uint8_t(s.size() >> 8)};
    b.insert(b.end(), s.begin(), s.end());
    return b;
}
inline Bytes Cat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}
struct SSent {
    uint16_t id;
    Bytes body;
    bool operator==(const SSent& o) const { return id == o.id && body == o.body; }
};
inline std::ostream& operator<<(std::ostream& os, const SSent& s)
{
    return os << s.id << "(" << s.body.size() << " bytes)";
}
inline std::vector<SSent> SentOf(const CFakeNetHandler& net)
{
    std::vector<SSent> out;
    for (const CMsg& m : net.m_sent)
        out.push_back({m.GetID(), Bytes(m.GetBody(), m.GetBody() + m.GetBodySize())});
    return out;
}

} // namespace chatbytes
