#pragma once
// Disk paths of the data are Windows paths: '\' separators and case-insensitive names. This
// turns one into a path for this file system: separators become '/', and a component that does
// not exist as written is matched case-insensitively (ASCII) in its folder. Components that
// match nothing are kept as written (so a file can still be created there).
#include <string>

namespace plat {
std::string ToDiskPath(const char* path);
}
