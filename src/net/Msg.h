#pragma once
// A numbered message between client and server: a 16-bit id and a body that is written field
// by field and read back in the same order. Integers are little-endian, 1, 2 or 4 bytes wide;
// a string is a u16 byte length followed by its GBK bytes, without a terminator; raw blocks
// have a fixed size that both sides know.
//
// Reading never leaves the body: a read past the end, a string longer than the caller's
// buffer or a negative size gives zeros (or an empty / cut string) and sets the error flag.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class CMsg {
public:
    // A body never grows beyond this; writes that would pass it are dropped and flag an error.
    static constexpr size_t kMaxBodySize = 16u * 1024u * 1024u;
    // Longest string the wire format can carry (its length is 16 bits).
    static constexpr size_t kMaxStringSize = 0xFFFF;

    CMsg() = default;
    explicit CMsg(uint16_t id) : m_id(id) {}
    CMsg(uint16_t id, const void* body, size_t size);

    // Sets the id; returns the message so that writes chain.
    CMsg& ID(uint16_t id) { m_id = id; return *this; }
    uint16_t GetID() const { return m_id; }

    // Appends `size` bytes (1, 2 or 4 for integers in host little-endian order, any size for a
    // raw block). A negative size or a null pointer with a positive size flags an error.
    CMsg& WriteData(const void* data, int size);
    // Reads the next `size` bytes. When fewer remain, `data` is zero-filled, nothing is
    // consumed beyond the end and the error flag is set.
    CMsg& ReadData(void* data, int size);

    // Typed integer fields of 1, 2 or 4 bytes.
    template <class T>
    CMsg& Write(T value) {
        static_assert(std::is_trivially_copyable_v<T> && (sizeof(T) == 1 || sizeof(T) == 2 || sizeof(T) == 4),
                      "message fields are 1, 2 or 4 bytes");
        return WriteData(&value, static_cast<int>(sizeof(T)));
    }
    template <class T>
    CMsg& Read(T& value) {
        static_assert(std::is_trivially_copyable_v<T> && (sizeof(T) == 1 || sizeof(T) == 2 || sizeof(T) == 4),
                      "message fields are 1, 2 or 4 bytes");
        if constexpr (std::is_same_v<T, bool>) {
            // Any non-zero byte is true; copying it into a bool directly could make an invalid bool.
            uint8_t raw = 0;
            ReadData(&raw, 1);
            value = raw != 0;
            return *this;
        } else {
            return ReadData(&value, static_cast<int>(sizeof(T)));
        }
    }

    // String insertion. A null pointer writes an empty string; text over kMaxStringSize bytes
    // is cut at a character boundary and flags an error.
    CMsg& WriteString(std::string_view text);
    CMsg& operator<<(const char* text) { return WriteString(text ? std::string_view(text) : std::string_view()); }
    CMsg& operator<<(const std::string& text) { return WriteString(text); }

    // String extraction into a fixed buffer of `size` bytes (terminator included). A string
    // that does not fit is cut at a GBK character boundary and flags an error; the whole
    // string is consumed either way. `size` 0 or a null buffer consumes the string and flags.
    CMsg& ReadString(char* buffer, size_t size);
    template <size_t N>
    CMsg& operator>>(char (&buffer)[N]) { return ReadString(buffer, N); }
    // Extraction into a string object (bounded only by the body).
    CMsg& ReadString(std::string& text);
    CMsg& operator>>(std::string& text) { return ReadString(text); }

    // Rewinds to the first field, so that another consumer can read the message from the start;
    // the error flag of the previous reader is dropped with it.
    void Clear() { m_pos = 0; m_error = false; }
    // Overwrites the body's bytes with zeros, then empties it (a secret sent is not kept).
    void Wipe();
    // Empties the body and rewinds (the id stays).
    void Reset() { m_body.clear(); m_pos = 0; m_error = false; m_readPastEnd = false; }

    bool HasError() const { return m_error; }
    // Whether any reader ever asked for more than the body holds (a field past its end, a string
    // length past its end). Unlike the error flag, rewinding keeps it: after every consumer has
    // read the message, it tells that the message was shorter than its readers expected.
    bool WasReadPastEnd() const { return m_readPastEnd; }
    const uint8_t* GetBody() const { return m_body.data(); }
    size_t GetBodySize() const { return m_body.size(); }
    size_t GetReadPos() const { return m_pos; }
    size_t GetRemaining() const { return m_body.size() - m_pos; }

    bool operator==(const CMsg& other) const { return m_id == other.m_id && m_body == other.m_body; }

private:
    uint16_t m_id = 0;
    std::vector<uint8_t> m_body;
    size_t m_pos = 0;
    bool m_error = false;
    bool m_readPastEnd = false;
};

// Length in bytes of the longest prefix of `text` (at most `limit` bytes) that does not end
// inside a GBK double-byte character.
size_t GbkCutLength(const char* text, size_t size, size_t limit);

// Helpers used by the message readers: read 1, 2 or 4 bytes into a variable of that size and
// return the message so that reads chain.
template <class T>
CMsg& MsgReadByte(CMsg& msg, T& value) {
    static_assert(sizeof(T) == 1, "MsgReadByte reads one byte");
    return msg.Read(value);
}
template <class T>
CMsg& MsgReadShort(CMsg& msg, T& value) {
    static_assert(sizeof(T) == 2, "MsgReadShort reads two bytes");
    return msg.Read(value);
}
template <class T>
CMsg& MsgReadInt(CMsg& msg, T& value) {
    static_assert(sizeof(T) == 4, "MsgReadInt reads four bytes");
    return msg.Read(value);
}
// Appends 2 bytes.
inline CMsg& MsgWriteShort(CMsg& msg, uint16_t value) { return msg.Write(value); }

// Same helpers for readers that hold the message by pointer.
template <class T>
CMsg* MsgReadByte(CMsg* msg, T& value) { MsgReadByte(*msg, value); return msg; }
template <class T>
CMsg* MsgReadShort(CMsg* msg, T& value) { MsgReadShort(*msg, value); return msg; }
template <class T>
CMsg* MsgReadInt(CMsg* msg, T& value) { MsgReadInt(*msg, value); return msg; }
inline CMsg* MsgWriteShort(CMsg* msg, uint16_t value) { MsgWriteShort(*msg, value); return msg; }

// The reader of answers the client takes no notice of: one 4-byte field read and dropped.
inline void ReadIgnoredResult(CMsg* msg) {
    int32_t ignored = 0;
    if (msg)
        msg->Read(ignored);
}
