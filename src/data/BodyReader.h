#pragma once
// Field reader over a message body for the player information messages. Texts are read whole
// and cut into their fixed fields on a character boundary, so that a long text is shortened
// rather than taken for a broken body; a body that ends early leaves Ok() false.
#include <cstddef>
#include <cstdint>
#include <string>

#include "net/Msg.h"

class CBodyReader {
public:
    explicit CBodyReader(CMsg& msg) : m_msg(msg) {}

    template <class T>
    T Get()
    {
        T value{};
        m_msg.Read(value);
        return value;
    }
    template <class T>
    CBodyReader& operator>>(T& value)
    {
        m_msg.Read(value);
        return *this;
    }
    template <size_t N>
    CBodyReader& Text(char (&field)[N])
    {
        return Text(field, N);
    }
    CBodyReader& Text(char* field, size_t size);
    std::string Text();

    // False when a read ran past the end of the body.
    bool Ok() const { return !m_msg.HasError(); }
    // True when `count` entries of at least `minBytes` each can still be in the body.
    bool CanHold(int64_t count, size_t minBytes) const
    {
        return count >= 0 && static_cast<uint64_t>(count) * minBytes <= m_msg.GetRemaining();
    }

private:
    CMsg& m_msg;
};
