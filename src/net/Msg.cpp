/*
 * Appends fields to a byte vector and reads them back through one cursor, m_pos, which writes
 * leave alone. Bad sizes and short bodies set m_error and still return the message, so a chain
 * runs on and the caller can check once at its end. A read past the end also moves the cursor to
 * the end, so later fields fail too instead of being taken from the wrong offset.
 */
#include "net/Msg.h"

#include <algorithm>
#include <bit>
#include <cstring>

static_assert(std::endian::native == std::endian::little,
              "message fields are copied as little-endian host integers");

CMsg::CMsg(uint16_t id, const void* body, size_t size) : m_id(id) {
    if (body && size > 0) {
        if (size > kMaxBodySize) {
            size = kMaxBodySize;
            m_error = true;
        }
        const auto* p = static_cast<const uint8_t*>(body);
        m_body.assign(p, p + size);
    }
}

CMsg& CMsg::WriteData(const void* data, int size) {
    if (size < 0 || (size > 0 && !data)) {
        m_error = true;
        return *this;
    }
    // Compared by subtraction, which cannot wrap because the body never exceeds kMaxBodySize.
    if (static_cast<size_t>(size) > kMaxBodySize - m_body.size()) {
        m_error = true;
        return *this;
    }
    const auto* p = static_cast<const uint8_t*>(data);
    m_body.insert(m_body.end(), p, p + size);
    return *this;
}

CMsg& CMsg::ReadData(void* data, int size) {
    if (size < 0) {
        m_error = true;
        return *this;
    }
    if (size == 0)
        return *this;
    if (!data) {
        m_error = true;
        return *this;
    }
    const size_t n = static_cast<size_t>(size);
    if (n > GetRemaining()) {
        std::memset(data, 0, n);
        m_pos = m_body.size();
        m_error = true;
        m_readPastEnd = true;
        return *this;
    }
    std::memcpy(data, m_body.data() + m_pos, n);
    m_pos += n;
    return *this;
}

// Walks from the start because a GBK trail byte can look like a lead byte, so the cut cannot be
// judged from the bytes around it. With two double-byte characters and a limit of 3, the second
// would end at 4, so the result is 2.
size_t GbkCutLength(const char* text, size_t size, size_t limit) {
    if (!text)
        return 0;
    const size_t end = std::min(size, limit);
    size_t i = 0;
    while (i < end) {
        const auto b = static_cast<unsigned char>(text[i]);
        // A lead byte takes the next byte with it (when the text has one).
        const size_t width = (b >= 0x81 && b <= 0xFE && i + 1 < size) ? 2 : 1;
        if (i + width > end)
            break;
        i += width;
    }
    return i;
}

CMsg& CMsg::WriteString(std::string_view text) {
    size_t n = text.size();
    if (n > kMaxStringSize) {
        n = GbkCutLength(text.data(), text.size(), kMaxStringSize);
        m_error = true;
    }
    // Room for length and text is checked together, so a length never goes into the body without
    // its bytes.
    if (2 + n > kMaxBodySize - m_body.size()) {
        m_error = true;
        return *this;
    }
    const uint16_t len = static_cast<uint16_t>(n);
    WriteData(&len, 2);
    return WriteData(text.data(), static_cast<int>(n));
}

CMsg& CMsg::ReadString(char* buffer, size_t size) {
    uint16_t len = 0;
    if (GetRemaining() < 2) {
        m_pos = m_body.size();
        m_error = true;
        m_readPastEnd = true;
    } else {
        std::memcpy(&len, m_body.data() + m_pos, 2);
        // At least 2 bytes remain here, so the subtraction cannot wrap.
        if (len > GetRemaining() - 2) {
            // The length claims more than the body holds: nothing of it is trusted.
            m_pos = m_body.size();
            m_error = true;
            m_readPastEnd = true;
            len = 0;
        } else {
            m_pos += 2;
        }
    }
    const char* src = len ? reinterpret_cast<const char*>(m_body.data() + m_pos) : "";
    // The cursor moves before the buffer is looked at, so the next field lines up even when this
    // string is cut or has nowhere to go.
    m_pos += len;
    if (!buffer || size == 0) {
        m_error = true;
        return *this;
    }
    size_t n = len;
    // One byte is kept for the terminator: a 10-byte string read into 8 bytes keeps at most 7.
    if (n > size - 1) {
        n = GbkCutLength(src, len, size - 1);
        m_error = true;
    }
    if (n > 0)
        std::memcpy(buffer, src, n);
    buffer[n] = '\0';
    return *this;
}

CMsg& CMsg::ReadString(std::string& text) {
    text.clear();
    if (GetRemaining() < 2) {
        m_pos = m_body.size();
        m_error = true;
        m_readPastEnd = true;
        return *this;
    }
    uint16_t len = 0;
    std::memcpy(&len, m_body.data() + m_pos, 2);
    if (len > GetRemaining() - 2) {
        m_pos = m_body.size();
        m_error = true;
        m_readPastEnd = true;
        return *this;
    }
    m_pos += 2;
    text.assign(reinterpret_cast<const char*>(m_body.data() + m_pos), len);
    m_pos += len;
    return *this;
}

void CMsg::Wipe() {
    // Writing through volatile keeps the compiler from dropping these stores as dead ones ahead of
    // the clear.
    volatile uint8_t* p = m_body.data();
    for (size_t i = 0; i < m_body.size(); ++i)
        p[i] = 0;
    Reset();
}
