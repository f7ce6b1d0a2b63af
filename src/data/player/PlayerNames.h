#pragma once
// Player names: compared without regard to the case of ASCII letters, the two bytes of a GBK
// double-byte character exactly (a trail byte in the letter range is not a letter).
#include <cstddef>
#include <string>

// The lookup key of a name: ASCII letters in lower case, the two bytes of a GBK character as
// they are. Two names are the same player exactly when their keys are equal.
std::string PlayerNameKey(const char* name);
// Copies a text into a fixed field, cut on a GBK character boundary, always terminated.
void CopyGbkField(char* field, size_t size, const char* text);
