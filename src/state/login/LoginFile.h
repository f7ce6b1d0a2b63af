#pragma once
// login.dat in the program's folder: the account name of the last successful log-in, its bytes
// alone (no length, no terminator). Read back cut to 20 bytes, never inside a double-byte
// character.
#include <string>

namespace loginfile {

constexpr size_t kMaxBytes = 20;
constexpr const char* kPath = "login.dat";

// False when the file is missing or empty.
bool Load(std::string& name, const char* path = kPath);
// Creates or truncates; a failed write is ignored.
void Save(const std::string& name, const char* path = kPath);
void Remove(const char* path = kPath);

} // namespace loginfile
