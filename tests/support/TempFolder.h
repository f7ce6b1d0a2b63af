#pragma once
// A fresh folder for one test, unique to this process (several test runs may share the
// machine's temporary folder at once); removed again by the destructor.
#include <filesystem>
#include <string>

class TempFolder {
public:
    explicit TempFolder(const std::string& name);
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    std::string String() const { return m_path.string(); }

private:
    std::filesystem::path m_path;
};
