#pragma once
// The refusals of an own shared-house invitation (13001 below 0), as the hall and the family
// states show them.
#include <cstdint>

// The text of a 13001 result below 0; "未知错误" for a code no text names.
const char* CohabitReplyRefusalText(int32_t code);
