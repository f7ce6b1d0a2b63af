#pragma once
// The family dialogs' fourteen-digit times (YYYYMMDDhhmmss) as the server sends them: a value
// to compare sign-in times with the start of a day, and the date (with or without the clock)
// as the lists show it.
#include <cstdint>
#include <string>

namespace familydlg {

// A calendar of twelve 31-day months counted from the year 2000, in seconds, computed in 32
// bits that wrap and compared as signed values. Fourteen zeros mean never (0), and so does a
// text shorter than fourteen characters.
int32_t TimeToValue(const char* text, bool withClock);
// "YYYY-MM-DD", or with the clock "YYYY-MM-DD  hh:mm" (pieces the text lacks stay empty).
std::string FormatTime(const char* text, bool withClock);

} // namespace familydlg
