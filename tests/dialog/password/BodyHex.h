#pragma once
// A message body as lower-case hexadecimal digits without spaces, to compare with bytes written
// out by hand in the tests of the security password.
#include <string>

#include "net/Msg.h"

namespace security_password_tests {

inline std::string BodyHex(const CMsg& m)
{
    static const char kDigits[] = "0123456789abcdef";
    std::string out;
    for (size_t i = 0; i < m.GetBodySize(); ++i) {
        out += kDigits[m.GetBody()[i] >> 4];
        out += kDigits[m.GetBody()[i] & 15];
    }
    return out;
}

} // namespace security_password_tests
