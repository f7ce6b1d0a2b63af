/*
 * Walks a borrowed memory block with one position that Read, Seek and ReadLine share. The block
 * must outlive its use here, and attaching another one starts again at 0.
 */
#include "system/files/MemReader.h"

#include <cstring>

void CMemReader::Attach(const void* data, uint32_t size)
{
    m_data = static_cast<const uint8_t*>(data);
    m_size = data ? size : 0;
    m_position = 0;
}

uint32_t CMemReader::Read(void* buffer, uint32_t length)
{
    if (!buffer || !m_data || m_position >= m_size)
        return 0;
    uint32_t n = m_size - m_position;
    if (length < n)
        n = length;
    std::memcpy(buffer, m_data + m_position, n);
    m_position += n;
    return n;
}

uint32_t CMemReader::Seek(int32_t distance, uint32_t origin)
{
    // Signed 64-bit arithmetic keeps the sum from wrapping before it is clamped: size 100 and
    // distance 10 from the end give 90.
    int64_t pos;
    if (origin == FILE_SEEK_BEGIN)
        pos = distance;
    else if (origin == FILE_SEEK_CURRENT)
        pos = int64_t(m_position) + distance;
    else
        pos = int64_t(m_size) - distance; // back from the end, as CDataFile counts it
    if (pos < 0)
        pos = 0;
    if (pos > int64_t(m_size))
        pos = m_size;
    m_position = static_cast<uint32_t>(pos);
    return m_position;
}

bool CMemReader::ReadLine(char* buffer)
{
    if (!buffer || !m_data || m_position >= m_size)
        return false;
    // Zeroing the whole buffer also supplies the terminating NUL.
    std::memset(buffer, 0, kLineMax);
    size_t kept = 0;
    uint32_t i = m_position;
    for (; i < m_size && m_data[i] != 0; ++i) {
        uint8_t c = m_data[i];
        if (c == '\r')
            continue;
        if (c == '\n') {
            if (kept == 0)
                continue; // an empty line is skipped
            m_position = i + 1;
            return true;
        }
        if (kept < kLineMax - 1) // a longer line is cut; the rest of it is passed over
            buffer[kept] = static_cast<char>(c);
        // Counts cut characters too, so an overlong line still counts as non-empty.
        ++kept;
    }
    m_position = i;
    if (kept == 0) {
        // Nothing but line breaks remained before the end or a NUL, so later calls fail at once.
        m_position = m_size;
        return false;
    }
    return true;
}
