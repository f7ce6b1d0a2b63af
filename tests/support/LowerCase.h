#pragma once
// Picture names are looked up in lower case: the fixture writers store them so.
#include <cctype>
#include <string>

namespace testsupport {

inline std::string LowerCase(std::string text)
{
    for (char& c : text)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

} // namespace testsupport
