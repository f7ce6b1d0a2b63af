#include "state/login/LoginFile.h"

#include <cstdio>

#include <cstdint>

namespace loginfile {

bool Load(std::string& name, const char* path)
{
    std::FILE* f = std::fopen(path, "rb");
    if (!f)
        return false;
    char buffer[kMaxBytes + 1] = {};
    const size_t n = std::fread(buffer, 1, kMaxBytes, f);
    std::fclose(f);
    if (n == 0)
        return false;
    // A terminator inside the bytes ends the name, as the edit box would take it.
    size_t length = 0;
    while (length < n && buffer[length] != '\0')
        ++length;
    // A double-byte character whose second byte lies beyond the 20 bytes is dropped whole.
    size_t whole = 0;
    while (whole < length) {
        const size_t step = static_cast<uint8_t>(buffer[whole]) >= 0x81 ? 2 : 1;
        if (whole + step > length)
            break;
        whole += step;
    }
    name.assign(buffer, whole);
    return true;
}

void Save(const std::string& name, const char* path)
{
    std::FILE* f = std::fopen(path, "wb");
    if (!f)
        return;
    std::fwrite(name.data(), 1, name.size(), f);
    std::fclose(f);
}

void Remove(const char* path)
{
    std::remove(path);
}

} // namespace loginfile
