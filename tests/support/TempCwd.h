#pragma once
// Runs a test inside a fresh temporary folder as the current directory (files the program
// writes beside itself, such as DefaultLog.xml, land there) and goes back afterwards.
#include <string>

class CTempCwd {
public:
    CTempCwd();
    ~CTempCwd(); // back to the previous directory; the folder and its files are removed
    CTempCwd(const CTempCwd&) = delete;
    CTempCwd& operator=(const CTempCwd&) = delete;

    const std::string& Path() const { return m_path; }
    bool Exists(const char* name) const;
    std::string Read(const char* name) const;

private:
    std::string m_path;
    std::string m_previous;
};
