#include "avatar/DressLineScan.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace dress_scan {
namespace {
bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

void SkipBlanks(const char*& p)
{
    while (IsBlank(*p))
        ++p;
}
} // namespace

bool ScanInt(const char*& p, int32_t& value)
{
    SkipBlanks(p);
    char* after = nullptr;
    errno = 0;
    const long v = std::strtol(p, &after, 10);
    // An id that does not fit 32 bits is not an id of any table: the line is refused rather
    // than filed under a clamped value.
    if (after == p || errno == ERANGE || v < INT32_MIN || v > INT32_MAX)
        return false;
    value = int32_t(v);
    p = after;
    return true;
}

bool ScanFloat(const char*& p, float& value)
{
    SkipBlanks(p);
    char* after = nullptr;
    const float v = std::strtof(p, &after);
    if (after == p)
        return false;
    value = v;
    p = after;
    return true;
}

bool ScanToken(const char*& p, std::string& token)
{
    SkipBlanks(p);
    const char* start = p;
    while (*p && !IsBlank(*p))
        ++p;
    if (p == start)
        return false;
    token.assign(start, size_t(p - start));
    return true;
}
} // namespace dress_scan
