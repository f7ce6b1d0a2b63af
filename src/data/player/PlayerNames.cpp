/*
 * Turns player names into lookup keys and copies texts into fixed fields, walking GBK text so that
 * a two-byte character is neither altered nor split.
 */
#include "data/player/PlayerNames.h"

#include <cstring>

#include "net/Msg.h"

namespace {
char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsLead(unsigned char c)
{
    return c >= 0x81 && c <= 0xFE;
}
} // namespace

std::string PlayerNameKey(const char* name)
{
    std::string key;
    for (const char* p = name ? name : ""; *p; ++p) {
        // A lead byte right before the terminator is taken as a single byte; skipping two would
        // step past the end of the text.
        if (IsLead(static_cast<unsigned char>(*p)) && p[1]) {
            key += p[0];
            key += p[1];
            ++p;
            continue;
        }
        key += Lower(*p);
    }
    return key;
}

void CopyGbkField(char* field, size_t size, const char* text)
{
    if (!field || size == 0)
        return;
    const size_t length = text ? std::strlen(text) : 0;
    // One byte is held back for the terminator. A null text gives length 0, so `memcpy` is not
    // reached with it.
    const size_t kept = GbkCutLength(text ? text : "", length, size - 1);
    if (kept)
        std::memcpy(field, text, kept);
    field[kept] = '\0';
}
