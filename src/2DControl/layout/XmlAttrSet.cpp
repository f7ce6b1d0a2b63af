/*
 * Converts the text of layout attributes into integers, floats, booleans and colours. A
 * CXmlAttrSet looks the attribute up by name and hands its text to a parser in AttrForm, which
 * trims blanks, checks the form and range, and writes the result only on success. ReadWith turns
 * the outcome into absent, bad or read, so a caller can put its default in the output variable
 * first and keep it when nothing usable is found. Colours take their own path, because they accept
 * trailing text and do not report a bad value.
 */
#include "2DControl/layout/XmlAttrSet.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include <pugixml.hpp>

namespace Ctl2D {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The text without leading and trailing blanks, as [begin, end).
void Trim(const char* text, const char** begin, const char** end) {
    const char* b = text;
    while (IsBlank(*b))
        ++b;
    const char* e = b + std::strlen(b);
    while (e > b && IsBlank(e[-1]))
        --e;
    *begin = b;
    *end = e;
}

// Decimal digits of [p, end) into a 64-bit magnitude; false without digits, on other
// characters, or beyond `limit`.
bool Digits(const char* p, const char* end, uint64_t limit, uint64_t* out) {
    // An empty range is refused here, so a lone sign or a blank text does not read as 0.
    if (p == end)
        return false;
    uint64_t value = 0;
    for (; p != end; ++p) {
        if (!IsDigit(*p))
            return false;
        // The limit is tested after each digit and no caller passes more than UINT32_MAX, so value
        // * 10 stays far inside 64 bits however long the text is.
        value = value * 10 + static_cast<uint64_t>(*p - '0');
        if (value > limit)
            return false;
    }
    *out = value;
    return true;
}

// Only the text is lowered, so word must be given in lower case. Only ASCII letters are changed,
// whatever the locale.
bool EqualsNoCase(const char* b, const char* e, const char* word) {
    const size_t n = std::strlen(word);
    if (static_cast<size_t>(e - b) != n)
        return false;
    for (size_t i = 0; i < n; ++i) {
        char c = b[i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != word[i])
            return false;
    }
    return true;
}

template <class T, class Fn>
EAttrRead ReadWith(const char* text, T* out, Fn parse) {
    if (!text)
        return EAttrRead::kAbsent;
    // Parsing goes into a local, so *out keeps its earlier value when the result is kAbsent or
    // kBad.
    T value{};
    if (!parse(text, &value))
        return EAttrRead::kBad;
    *out = value;
    return EAttrRead::kOk;
}

} // namespace

namespace AttrForm {

bool ParseInt(const char* text, int32_t* out) {
    if (!text)
        return false;
    const char *b, *e;
    Trim(text, &b, &e);
    bool negative = false;
    if (b != e && (*b == '-' || *b == '+')) {
        negative = *b == '-';
        ++b;
    }
    uint64_t magnitude = 0;
    // The negative range reaches one further than the positive: "-2147483648" has magnitude 2^31
    // and passes, while "2147483648" is refused. Negating in 64 bits avoids overflow for that
    // lowest value. A blank between sign and digits also fails.
    if (!Digits(b, e, negative ? uint64_t{1} << 31 : INT32_MAX, &magnitude))
        return false;
    *out = static_cast<int32_t>(negative ? -static_cast<int64_t>(magnitude) : static_cast<int64_t>(magnitude));
    return true;
}

bool ParseUnsigned(const char* text, uint32_t* out) {
    if (!text)
        return false;
    const char *b, *e;
    Trim(text, &b, &e);
    uint64_t value = 0;
    if (!Digits(b, e, UINT32_MAX, &value))
        return false;
    *out = static_cast<uint32_t>(value);
    return true;
}

bool ParseFloat(const char* text, float* out) {
    if (!text)
        return false;
    const char *b, *e;
    Trim(text, &b, &e);
    const char* p = b;
    if (p != e && (*p == '-' || *p == '+'))
        ++p;
    // Digits on both sides of the point count together, so "5." and ".5" are accepted while "."
    // and "-" are not. Exponents such as "1e3" fail because p stops at the letter.
    size_t digits = 0;
    while (p != e && IsDigit(*p)) {
        ++p;
        ++digits;
    }
    if (p != e && *p == '.') {
        ++p;
        while (p != e && IsDigit(*p)) {
            ++p;
            ++digits;
        }
    }
    if (digits == 0 || p != e)
        return false;
    // The checked text holds only sign, digits and one point, which strtof reads the same in
    // every locale that uses '.' (the program never changes the C locale).
    char buffer[64];
    const size_t n = static_cast<size_t>(e - b);
    // Text of 64 or more characters after trimming is refused, which leaves room for the
    // terminator.
    if (n >= sizeof(buffer))
        return false;
    std::memcpy(buffer, b, n);
    buffer[n] = 0;
    // strtof sets errno on a range error but does not clear it on success, so an old ERANGE would
    // otherwise be taken for this call's.
    errno = 0;
    const float value = std::strtof(buffer, nullptr);
    // ERANGE is also possible for values too close to zero. Those are kept; only overflow, where
    // the result is huge, is refused.
    if (errno == ERANGE && (value > 1.0f || value < -1.0f))
        return false;
    *out = value;
    return true;
}

bool ParseBool(const char* text, bool* out) {
    if (!text)
        return false;
    const char *b, *e;
    Trim(text, &b, &e);
    if (EqualsNoCase(b, e, "true")) {
        *out = true;
        return true;
    }
    if (EqualsNoCase(b, e, "false")) {
        *out = false;
        return true;
    }
    // Any other text must be a number, and nonzero means true: "2" gives true, "0.0" gives false,
    // "yes" fails.
    float number = 0;
    if (!ParseFloat(text, &number))
        return false;
    *out = number != 0.0f;
    return true;
}

bool ParseColour(const char* text, uint32_t* out) {
    if (!text)
        return false;
    const char* p = text;
    while (IsBlank(*p))
        ++p;
    // "0x" with no digit after it still fails, since the skipped zero does not count as a digit.
    if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X'))
        p += 2;
    uint64_t value = 0;
    bool any = false;
    for (;; ++p) {
        int digit;
        if (IsDigit(*p))
            digit = *p - '0';
        else if (*p >= 'a' && *p <= 'f')
            digit = *p - 'a' + 10;
        else if (*p >= 'A' && *p <= 'F')
            digit = *p - 'A' + 10;
        else
            break;
        any = true;
        // Once past 32 bits the value is pinned at 2^32, so further digits cannot wrap it:
        // "1FFFFFFFF" ends as 0xFFFFFFFF.
        value = value * 16 + static_cast<uint64_t>(digit);
        if (value > UINT32_MAX)
            value = UINT32_MAX + uint64_t{1}; // saturates like the C conversion; kept below
    }
    if (!any)
        return false;
    *out = value > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(value);
    return true;
}

} // namespace AttrForm

// Keeps only pugixml's internal node pointer, so the document must outlive this set and the texts
// that Find returns.
CXmlAttrSet::CXmlAttrSet(const pugi::xml_node& node) : m_node(node.internal_object()) {}

const char* CXmlAttrSet::Find(const char* name) const {
    if (!m_node || !name)
        return nullptr;
    const pugi::xml_attribute a = pugi::xml_node(m_node).attribute(name);
    // An attribute that is present but empty gives "" and not null, so Has is true for it.
    return a ? a.value() : nullptr;
}

EAttrRead CXmlAttrSet::Int(const char* name, int32_t* out) const {
    return ReadWith(Find(name), out, AttrForm::ParseInt);
}
EAttrRead CXmlAttrSet::Unsigned(const char* name, uint32_t* out) const {
    return ReadWith(Find(name), out, AttrForm::ParseUnsigned);
}
EAttrRead CXmlAttrSet::Float(const char* name, float* out) const {
    return ReadWith(Find(name), out, AttrForm::ParseFloat);
}
EAttrRead CXmlAttrSet::Bool(const char* name, bool* out) const {
    return ReadWith(Find(name), out, AttrForm::ParseBool);
}
EAttrRead CXmlAttrSet::Colour(const char* name, uint32_t* out) const {
    const char* text = Find(name);
    if (!text)
        return EAttrRead::kAbsent;
    // The result is ignored on purpose of the contract: without a hexadecimal digit *out is
    // untouched and the read still counts as kOk.
    AttrForm::ParseColour(text, out);
    return EAttrRead::kOk;
}

} // namespace Ctl2D
