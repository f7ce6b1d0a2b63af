/*
 * Cuts the server's digit times into pieces at fixed offsets, either to build a comparable number
 * or to build display text.
 */
#include "dialog/family/FamilyTimeText.h"

#include <cstring>

#include "dialog/family/FamilyDlgSupport.h"

namespace familydlg {

namespace {
constexpr size_t kTimeDigits = 14;

uint32_t Piece(const char* text, size_t from, size_t count)
{
    return uint32_t(LeadingNumber(std::string(text + from, count)));
}
} // namespace

int32_t TimeToValue(const char* text, bool withClock)
{
    // The length check keeps the fixed offsets below inside the text; characters after the
    // fourteenth are ignored.
    if (!text || std::strlen(text) < kTimeDigits || std::strncmp(text, "00000000000000", kTimeDigits) == 0)
        return 0;
    const uint32_t year = Piece(text, 0, 4), month = Piece(text, 4, 2), day = Piece(text, 6, 2);
    // For 15 March 2024 this gives (24 * 12 + 3) * 31 + 15 = 9036 days, or 780710400 seconds.
    const uint32_t days = ((year - 2000u) * 12u + month) * 31u + day;
    uint32_t value = days * 86400u;
    if (withClock)
        value += Piece(text, 8, 2) * 3600u + Piece(text, 10, 2) * 60u + Piece(text, 12, 2);
    return int32_t(value);
}

std::string FormatTime(const char* text, bool withClock)
{
    const std::string t(text ? text : "");
    // substr throws when it starts past the end, hence the check: "202403" comes out as
    // "2024-03-".
    auto piece = [&t](size_t from, size_t count) { return from < t.size() ? t.substr(from, count) : std::string(); };
    std::string out = piece(0, 4) + "-" + piece(4, 2) + "-" + piece(6, 2);
    if (withClock)
        out += "  " + piece(8, 2) + ":" + piece(10, 2);
    return out;
}

} // namespace familydlg
