#pragma once
// Warnings of the match state: bad input from the server or a file, refused and logged.
#include <string>

void MatchLogWarning(const char* function, const std::string& text);
