#pragma once
// Comparison of player names: ASCII letters without regard to case, the two bytes of a GBK
// double-byte character exactly (a trail byte in the letter range is not a letter).
#include <cstddef>

bool SamePlayerName(const char* a, const char* b);
// Copies a text into a fixed field, cut on a GBK character boundary, always terminated.
void CopyGbkField(char* field, size_t size, const char* text);
