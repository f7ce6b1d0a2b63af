#pragma once
// Reading the text fields of the broadcast messages: each string is cut to its field on a GBK
// character boundary, and a cut is logged.
#include <cstddef>
#include <string>

class CMsg;

// The next string of the message, at most `size - 1` bytes.
std::string ReadNoticeField(CMsg& msg, size_t size, const char* function);

// A warning in the run-time log under the broadcast code's file (text, never a format).
void NoticeLogWarning(const char* function, const std::string& text);
