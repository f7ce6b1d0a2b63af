#pragma once
// Reads a whole file through the file interface (the calling thread's current package first,
// then the disk) into memory, for the parsers that take a complete file image.
#include <cstdint>
#include <vector>

// False when the path does not open or cannot be read in full.
bool ReadDataFile(const char* path, std::vector<uint8_t>& out);
