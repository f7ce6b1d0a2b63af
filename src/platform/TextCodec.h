#pragma once
// Conversions between the program's GBK texts and UTF-8 at the edges (window title, message
// boxes, clipboard). A character that does not convert becomes one '?'.
#include <string>

namespace plat {

std::string GbkToUtf8(const std::string& gbk);
std::string Utf8ToGbk(const std::string& utf8);
// A wide (UCS-4) text in the program's code page; a value that is not a character becomes '?'.
std::string WideToGbk(const std::wstring& wide);
// A GBK text widened to UCS-4 (the sound layer takes wide file paths); a byte run that does not
// convert becomes one '?'.
std::wstring GbkToWide(const std::string& gbk);

} // namespace plat
