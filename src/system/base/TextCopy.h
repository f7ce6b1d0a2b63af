#pragma once
// Copies a text into a fixed buffer with its terminator, cut so that it fits and never ends
// inside a GBK double-byte character. A null text copies as empty. `size` must be at least 1.
#include <cstddef>

void CopyTextCut(char* dest, size_t size, const char* text);
