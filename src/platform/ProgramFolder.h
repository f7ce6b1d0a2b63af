#pragma once
// The folder of the running program, in place of the module file name of the instance.
#include <string>

namespace plat {

// The folder of /proc/self/exe, ending with '/'; "./" when it cannot be read.
std::string GetProgramFolder();
// Cuts a program path after its last '\' or '/', keeping that separator ("" when there is none).
std::string FolderOfPath(const std::string& path);

} // namespace plat
