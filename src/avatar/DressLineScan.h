#pragma once
// Scanning of one table line the way a "%d %s ..." pattern reads it: blanks are skipped before
// each field; a number must be there and fit its type; a token runs to the next blank.
#include <cstdint>
#include <string>

namespace dress_scan {
bool ScanInt(const char*& p, int32_t& value);
bool ScanFloat(const char*& p, float& value);
bool ScanToken(const char*& p, std::string& token);
} // namespace dress_scan
