/*
 * Turns a library name into a full path, loads it and holds the handle until Free() or
 * destruction. Symbols from GetSymbol are valid only while the library stays loaded.
 */
#include "platform/OptionalLibrary.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include "platform/ProgramFolder.h"

namespace plat {

OptionalLibrary::~OptionalLibrary()
{
    if (!m_keep)
        Free();
}

std::string OptionalLibrary::FileNameFor(const std::string& name)
{
    // "bin\Foo.dll" becomes "Foo.so"; a name without that ending just gains ".so".
    std::string base = name;
    size_t sep = base.find_last_of("\\/");
    if (sep != std::string::npos)
        base = base.substr(sep + 1);
    if (base.size() > 4) {
        std::string ext = base.substr(base.size() - 4);
        if (ext == ".dll" || ext == ".DLL")
            base.resize(base.size() - 4);
    }
    return base + ".so";
}

bool OptionalLibrary::Load(const std::string& name)
{
    // When the program folder is only known as "./", LoadFrom refuses it as not a full path.
    return LoadFrom(GetProgramFolder(), name);
}

bool OptionalLibrary::LoadFrom(const std::string& folder, const std::string& name)
{
    // The earlier library goes first, so a failed load leaves none loaded.
    Free();
    std::string path = folder;
    if (!path.empty() && path.back() != '/')
        path += '/';
    path += FileNameFor(name);
    if (path.empty() || path[0] != '/')
        return false; // only a full path, so the search path never picks a stranger's library
    struct stat st{};
    if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    // RTLD_NOW makes missing functions fail the load here, not at a later call.
    m_handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    return m_handle != nullptr;
}

void* OptionalLibrary::GetSymbol(const char* symbol) const
{
    return m_handle ? dlsym(m_handle, symbol) : nullptr;
}

void OptionalLibrary::Free()
{
    if (m_handle)
        dlclose(m_handle);
    m_handle = nullptr;
}

} // namespace plat
