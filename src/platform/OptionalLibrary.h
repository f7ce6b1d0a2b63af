#pragma once
// A library that the program uses when it is present: loaded only from the program's own
// folder by full path, never through the library search path. "Name.dll" is looked for as
// "<program folder>/Name.so".
#include <string>

namespace plat {

class OptionalLibrary {
public:
    OptionalLibrary() = default;
    ~OptionalLibrary(); // keeps the library loaded unless Free() was called (see Keep)
    OptionalLibrary(const OptionalLibrary&) = delete;
    OptionalLibrary& operator=(const OptionalLibrary&) = delete;

    // False when the file is absent or does not load (no error: the library is optional).
    bool Load(const std::string& name);
    bool LoadFrom(const std::string& folder, const std::string& name);
    bool IsLoaded() const { return m_handle != nullptr; }
    void* GetSymbol(const char* symbol) const;
    void Free();
    // The loaded library stays for the rest of the process (the destructor leaves it alone).
    void Keep() { m_keep = true; }

    static std::string FileNameFor(const std::string& name);

private:
    void* m_handle = nullptr;
    bool m_keep = false;
};

} // namespace plat
