#pragma once
// The rainbow task's answer (63301) as the hall and the own house take it: {i32 result;
// 0: u8 x4, i32 x3}. Result -1 shows "数据库错误"; result 0 stores the values and their arrival
// time in the player information manager. The caller opens its rainbow dialog anew when this
// says so.
#include <cstdint>

class CMsg;

namespace rainbowanswer {

// True when the values were stored whole (the caller then replaces its rainbow dialog). Values
// that end early keep nothing and are logged under `source` and `function`.
bool Read(CMsg& msg, uint32_t now, const char* source, const char* function);

} // namespace rainbowanswer
