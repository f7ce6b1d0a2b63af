#pragma once
// Log entries of the effect system's sources (skipped when there is no log manager).
#include <string>

void EffectLog(int type, int line, const char* function, const std::string& text);
