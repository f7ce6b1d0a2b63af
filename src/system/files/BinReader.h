#pragma once
// Bounded little-endian reader over a whole file image. Every model, motion, camera and
// sequence parser reads through it: a read past the end, or a count that the rest of the image
// cannot hold, raises the program exception with the file kind and what was being read, so a
// damaged file gives a clear error instead of reading outside the image.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

class CBinReader {
public:
    // `what` names the file kind in error messages ("mesh", "motion", ...); `source` and
    // `function` are the log source and "Class::Method" of the parser.
    CBinReader(const void* data, size_t size, const char* what, const char* source, const char* function);

    size_t Tell() const { return m_pos; }
    size_t Size() const { return m_size; }
    size_t Remaining() const { return m_size - m_pos; }
    const uint8_t* Here() const { return m_data + m_pos; }

    uint8_t U8(const char* field);
    uint32_t U32(const char* field);
    float F32(const char* field);
    void Floats(float* out, size_t count, const char* field);
    void Bytes(void* out, size_t count, const char* field);
    void Skip(size_t count, const char* field);
    // Reads a fixed field of `width` bytes holding a zero-terminated text (the text ends at the
    // first zero or at the end of the field).
    std::string FixedString(size_t width, const char* field);
    // Reads a zero-terminated text; a text without its terminator before the end is an error.
    std::string CString(const char* field);

    // A count of records of `recordSize` bytes each: refused when the rest of the image cannot
    // hold them.
    uint32_t Count(uint32_t count, size_t recordSize, const char* field);

    // Raises the program exception naming the file kind, the field and the offset.
    [[noreturn]] void Fail(const char* field, const char* problem) const;

private:
    void Need(size_t count, const char* field);

    const uint8_t* m_data;
    size_t m_size;
    size_t m_pos = 0;
    const char* m_what;
    const char* m_source;
    const char* m_function;
};
