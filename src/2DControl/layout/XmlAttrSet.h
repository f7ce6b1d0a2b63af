#pragma once
// The attribute set of one layout element and the value forms that layout attributes are
// written in (integer, unsigned, float, boolean, colour, text). Layout texts are GBK bytes and
// stay so. A reader answers whether the attribute is absent, read, or present with a value that
// does not convert; the creator that asked raises its own message for the last case.
#include <cstdint>

namespace pugi {
class xml_node;
struct xml_node_struct;
} // namespace pugi

namespace Ctl2D {

enum class EAttrRead {
    kAbsent,
    kOk,
    kBad,
};

// Value forms on their own (tested directly; the attribute readers use them).
namespace AttrForm {
bool ParseInt(const char* text, int32_t* out);
bool ParseUnsigned(const char* text, uint32_t* out);
bool ParseFloat(const char* text, float* out);
bool ParseBool(const char* text, bool* out);
// "%x"-style: blanks, an optional "0x", hexadecimal digits up to the first other character;
// false when there is no digit (the caller keeps its default).
bool ParseColour(const char* text, uint32_t* out);
} // namespace AttrForm

class CXmlAttrSet {
public:
    CXmlAttrSet() = default;
    explicit CXmlAttrSet(const pugi::xml_node& node);

    // The value text of an attribute (names are case-sensitive), or null when it is absent.
    const char* Find(const char* name) const;
    bool Has(const char* name) const { return Find(name) != nullptr; }

    EAttrRead Int(const char* name, int32_t* out) const;
    EAttrRead Unsigned(const char* name, uint32_t* out) const;
    EAttrRead Float(const char* name, float* out) const;
    EAttrRead Bool(const char* name, bool* out) const;
    // Present colours always read; text without any hexadecimal digit keeps *out.
    EAttrRead Colour(const char* name, uint32_t* out) const;

private:
    pugi::xml_node_struct* m_node = nullptr;
};

} // namespace Ctl2D
