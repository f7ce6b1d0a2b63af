/*
 * Copies at most size - 1 bytes, cut where GbkCutLength allows, and always writes the terminator.
 */
#include "system/base/TextCopy.h"

#include <cstring>

#include "net/Msg.h"

void CopyTextCut(char* dest, size_t size, const char* text)
{
    if (!dest || size == 0)
        return;
    if (!text)
        text = "";
    size_t n = GbkCutLength(text, std::strlen(text), size - 1);
    std::memcpy(dest, text, n);
    dest[n] = 0;
}
