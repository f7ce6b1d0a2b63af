/*
 * Reads little-endian fields from a memory block that the caller keeps alive, moving one cursor
 * forward. Each read checks the bytes left before the cursor moves, so an error reports the offset
 * where the field starts. The methods rely on Fail throwing, as they would otherwise go on
 * reading.
 */
#include "system/files/BinReader.h"

#include "system/base/QelException.h"

CBinReader::CBinReader(const void* data, size_t size, const char* what, const char* source, const char* function)
    : m_data(static_cast<const uint8_t*>(data)), m_size(data ? size : 0), m_what(what), m_source(source),
      m_function(function)
{
}

void CBinReader::Fail(const char* field, const char* problem) const
{
    ThrowQelException(m_source, 0, m_function, "Damaged %s file: %s %s at offset %zu of %zu", m_what, field, problem,
                      m_pos, m_size);
}

void CBinReader::Need(size_t count, const char* field)
{
    // m_pos never exceeds m_size, so this subtraction cannot wrap, whereas m_pos + count could.
    if (count > m_size - m_pos)
        Fail(field, "runs past the end");
}

uint8_t CBinReader::U8(const char* field)
{
    Need(1, field);
    return m_data[m_pos++];
}

uint32_t CBinReader::U32(const char* field)
{
    Need(4, field);
    const uint8_t* p = m_data + m_pos;
    m_pos += 4;
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

float CBinReader::F32(const char* field)
{
    uint32_t bits = U32(field);
    float value;
    std::memcpy(&value, &bits, 4);
    return value;
}

void CBinReader::Floats(float* out, size_t count, const char* field)
{
    // Dividing avoids an overflow of count * 4, and checking the whole array first leaves `out`
    // untouched on failure.
    if (count > (m_size - m_pos) / 4)
        Fail(field, "runs past the end");
    for (size_t i = 0; i < count; ++i)
        out[i] = F32(field);
}

void CBinReader::Bytes(void* out, size_t count, const char* field)
{
    Need(count, field);
    if (count)
        std::memcpy(out, m_data + m_pos, count);
    m_pos += count;
}

void CBinReader::Skip(size_t count, const char* field)
{
    Need(count, field);
    m_pos += count;
}

std::string CBinReader::FixedString(size_t width, const char* field)
{
    Need(width, field);
    const char* p = reinterpret_cast<const char*>(m_data + m_pos);
    m_pos += width;
    // The cursor has passed the full width, but the text ends at the first zero: a width of 8
    // holding "AB" yields two characters.
    return std::string(p, strnlen(p, width));
}

std::string CBinReader::CString(const char* field)
{
    const char* p = reinterpret_cast<const char*>(m_data + m_pos);
    size_t len = strnlen(p, m_size - m_pos);
    if (len == m_size - m_pos)
        Fail(field, "has no terminating zero");
    m_pos += len + 1;
    return std::string(p, len);
}

uint32_t CBinReader::Count(uint32_t count, size_t recordSize, const char* field)
{
    // With 100 bytes left and records of 24, a count of 4 passes and 5 fails, before the caller
    // allocates anything for them. A record size of 0 skips the check.
    if (recordSize && count > (m_size - m_pos) / recordSize)
        Fail(field, "is larger than the file can hold");
    return count;
}
