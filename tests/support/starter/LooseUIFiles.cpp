#include "support/starter/LooseUIFiles.h"

#include <filesystem>
#include <fstream>

namespace testsupport {

void WriteLooseUIMember(const std::string& folder, std::string member, const void* data, size_t size)
{
    for (char& c : member)
        if (c == '\\')
            c = '/';
    const std::filesystem::path path = folder + "/Datas/UI/" + member;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(static_cast<const char*>(data), std::streamsize(size));
}

} // namespace testsupport
