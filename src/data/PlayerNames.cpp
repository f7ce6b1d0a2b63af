/*
 * Compares and copies GBK names by walking whole characters, so that a trail byte is neither
 * case-folded nor split from its lead byte.
 */
#include "data/PlayerNames.h"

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

bool SamePlayerName(const char* a, const char* b)
{
    if (!a || !b)
        return false;
    while (*a && *b) {
        if (IsLead(static_cast<unsigned char>(*a))) {
            if (a[0] != b[0] || a[1] != b[1])
                return false;
            // Stepping on by two here would jump over both terminators.
            if (!a[1])
                return true; // both end on the same cut lead byte
            a += 2;
            b += 2;
            continue;
        }
        if (Lower(*a) != Lower(*b))
            return false;
        ++a;
        ++b;
    }
    // True only when both names ended together; "ab" against "abc" compares the terminator with
    // 'c'.
    return *a == *b;
}

void CopyGbkField(char* field, size_t size, const char* text)
{
    if (!field || size == 0)
        return;
    const size_t length = text ? std::strlen(text) : 0;
    const size_t kept = GbkCutLength(text ? text : "", length, size - 1);
    if (kept)
        std::memcpy(field, text, kept);
    field[kept] = '\0';
}
