#pragma once
// Warnings of the song state: bad input from the server or a file, refused and logged.
#include <string>

void GameplayLogWarning(const char* function, const std::string& text);
