/*
 * Scans a line in two passes over the format. The first creates one default field per conversion,
 * so callers may index all of them even after a failed scan; the second walks format and line
 * together and fills the fields in order. ParseDecimal does the number work for both ScanLine and
 * DecimalOf.
 */
#include "data/LineScan.h"

#include <cstring>

namespace {
bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Parses an optionally signed decimal at `p`; false when there is no digit. Out of range: 0.
bool ParseDecimal(const char*& p, int32_t& value)
{
    const char* q = p;
    bool negative = false;
    if (*q == '+' || *q == '-')
        negative = *q++ == '-';
    if (*q < '0' || *q > '9')
        return false;
    int64_t v = 0;
    bool overflow = false;
    for (; *q >= '0' && *q <= '9'; ++q) {
        // Once out of range the value stops growing, which keeps the 64-bit sum from overflowing,
        // but the remaining digits are still consumed.
        if (!overflow)
            v = v * 10 + (*q - '0');
        if (v > int64_t(INT32_MAX) + 1)
            overflow = true;
    }
    if (negative)
        v = -v;
    // The limit above lets 2147483648 through because "-2147483648" is valid; without the sign it
    // becomes 0 here.
    value = (overflow || v > INT32_MAX || v < INT32_MIN) ? 0 : static_cast<int32_t>(v);
    // The caller's position moves only on success, so a lone sign consumes nothing.
    p = q;
    return true;
}
} // namespace

int ScanLine(const char* line, const char* format, std::vector<SScanField>& fields)
{
    fields.clear();
    for (const char* f = format; *f; ++f)
        if (f[0] == '%' && (f[1] == 's' || f[1] == 'd')) {
            SScanField field;
            field.isNumber = f[1] == 'd';
            fields.push_back(field);
            ++f;
        }
    if (!line)
        return 0;
    const char* p = line;
    int matched = 0;
    for (const char* f = format; *f; ++f) {
        if (IsBlank(*f)) {
            while (IsBlank(*p))
                ++p;
            continue;
        }
        if (f[0] == '%' && (f[1] == 's' || f[1] == 'd')) {
            while (IsBlank(*p))
                ++p;
            SScanField& field = fields[static_cast<size_t>(matched)];
            if (f[1] == 'd') {
                if (!ParseDecimal(p, field.number))
                    return matched;
            } else {
                const char* start = p;
                while (*p && !IsBlank(*p))
                    ++p;
                if (p == start)
                    return matched;
                field.text.assign(start, p);
            }
            ++matched;
            ++f;
            continue;
        }
        // At the end of the line the terminator differs from any format character, so the scan
        // cannot run past it.
        if (*p != *f)
            return matched;
        ++p;
    }
    return matched;
}

int32_t DecimalOf(const std::string& text)
{
    const char* p = text.c_str();
    while (IsBlank(*p))
        ++p;
    int32_t value = 0;
    return ParseDecimal(p, value) ? value : 0;
}
