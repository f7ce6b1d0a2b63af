#pragma once
// The text tables of the data package: a file is read whole, then each non-empty line (CR LF or
// LF, cut to 259 bytes) is handed on.
#include <cstddef>
#include <functional>
#include <string>

// Reads `name` from "Datas.bin" whole; false (text empty) when the file is missing.
bool ReadPackageTable(const char* name, std::string& text);
// Calls `each` per non-empty line of a text (it need not be terminated).
void ForEachTableLine(const char* data, size_t size, const std::function<void(const char* line)>& each);
