#pragma once
// Little-endian reads over a replay file image. Past the end every read gives zeros, as a short
// file does, and the cursor remembers that it was cut; counts of records are bounded by the
// bytes left. Shared by the readers of both play styles.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace replayfile {

class CByteCursor {
public:
    using WarnFn = void (*)(const std::string&);

    CByteCursor(const uint8_t* data, size_t size, WarnFn warn) : m_data(data), m_size(size), m_warn(warn) {}

    size_t Left() const { return m_size - m_pos; }
    bool AtEnd() const { return m_pos >= m_size; }
    // True once a read wanted more bytes than were left.
    bool WasCut() const { return m_cut; }

    void Bytes(void* out, size_t n)
    {
        const size_t have = std::min(n, Left());
        if (have)
            std::memcpy(out, m_data + m_pos, have);
        std::memset(static_cast<uint8_t*>(out) + have, 0, n - have);
        m_pos += have;
        m_cut = m_cut || have < n;
    }
    void Skip(size_t n)
    {
        const size_t have = std::min(n, Left());
        m_pos += have;
        m_cut = m_cut || have < n;
    }
    uint8_t U8()
    {
        uint8_t v;
        Bytes(&v, 1);
        return v;
    }
    uint16_t U16()
    {
        uint8_t b[2];
        Bytes(b, 2);
        return uint16_t(b[0] | b[1] << 8);
    }
    uint32_t U32()
    {
        uint8_t b[4];
        Bytes(b, 4);
        return uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
    }
    int32_t I32() { return static_cast<int32_t>(U32()); }
    // A field stored in a wider slot than its value: the low bits are kept.
    uint8_t Byte(bool wide) { return wide ? uint8_t(U32()) : U8(); }
    template <size_t N>
    void Words(uint32_t (&out)[N], size_t n)
    {
        for (size_t i = 0; i < n && i < N; ++i)
            out[i] = U32();
    }
    // A count of records of `size` bytes: at most what the bytes left can hold.
    uint32_t Count(uint32_t count, size_t size, const char* what)
    {
        const size_t most = Left() / size;
        if (count <= most)
            return count;
        if (m_warn)
            m_warn(std::string(what) + " count " + std::to_string(count) + " is more than the file holds: " +
                   std::to_string(most) + " read");
        m_overCount = true;
        return uint32_t(most);
    }
    // True once a count was more than the bytes left could hold.
    bool WasOverCount() const { return m_overCount; }

private:
    const uint8_t* m_data;
    size_t m_size;
    WarnFn m_warn;
    size_t m_pos = 0;
    bool m_cut = false;
    bool m_overCount = false;
};

} // namespace replayfile
