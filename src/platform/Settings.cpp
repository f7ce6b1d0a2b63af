/*
 * Keeps settings as text in a sorted map that m_lock guards, and converts integers only when they
 * are asked for. Load parses a file and merges it into the map; Save writes the map back out, so
 * comment lines of the file are not carried over. The public accessors take the lock themselves,
 * and it is not recursive, so a method must not call another one while holding it.
 */
#include "platform/Settings.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace plat {

namespace {
std::string Trim(const std::string& s)
{
    size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos)
        return std::string();
    size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}
} // namespace

std::string Settings::DefaultPath()
{
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    std::string base;
    if (xdg && *xdg)
        base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = std::string(home) + "/.config";
    else
        base = ".";
    return base + "/qelclient/settings.ini";
}

bool Settings::Load(const std::string& path)
{
    std::ifstream in(path);
    if (!in)
        return false;
    // Parsed into a local map first, so the lock is not held during file reading.
    std::map<std::string, std::string> loaded;
    std::string line;
    while (std::getline(in, line)) {
        std::string t = Trim(line);
        if (t.empty() || t[0] == '#')
            continue;
        // Only the first '=' splits: "a = b=c" gives key "a" and value "b=c".
        size_t eq = t.find('=');
        if (eq == std::string::npos)
            continue;
        std::string key = Trim(t.substr(0, eq));
        if (!key.empty())
            loaded[key] = Trim(t.substr(eq + 1));
    }
    std::lock_guard<std::mutex> g(m_lock);
    // Keys the file lacks keep their current values; for a key repeated in the file, the last line
    // wins.
    for (auto& [k, v] : loaded)
        m_values[k] = v;
    return true;
}

bool Settings::Save(const std::string& path) const
{
    std::error_code ec;
    std::filesystem::path p(path);
    // A failure here is not reported by itself; it shows when the file cannot be opened.
    if (p.has_parent_path())
        std::filesystem::create_directories(p.parent_path(), ec);
    std::ofstream out(path, std::ios::trunc);
    if (!out)
        return false;
    std::lock_guard<std::mutex> g(m_lock);
    for (auto& [k, v] : m_values)
        out << k << " = " << v << '\n';
    return static_cast<bool>(out.flush());
}

std::string Settings::GetString(const std::string& key, const std::string& def) const
{
    std::lock_guard<std::mutex> g(m_lock);
    auto it = m_values.find(key);
    return it == m_values.end() ? def : it->second;
}

int64_t Settings::GetInt(const std::string& key, int64_t def) const
{
    std::string v = GetString(key);
    // An absent key and an empty value both give the default.
    if (v.empty())
        return def;
    errno = 0;
    char* end = nullptr;
    // Base 0 goes by the prefix: "0x1F" gives 31.
    long long n = std::strtoll(v.c_str(), &end, 0);
    // The whole text must be a number in range, so "12ms" gives the default.
    if (errno != 0 || end == v.c_str() || *end != '\0')
        return def;
    return n;
}

bool Settings::Has(const std::string& key) const
{
    std::lock_guard<std::mutex> g(m_lock);
    return m_values.count(key) != 0;
}

bool Settings::SetAssignment(const std::string& keyValue)
{
    const size_t eq = keyValue.find('=');
    if (eq == std::string::npos || eq == 0)
        return false;
    SetString(keyValue.substr(0, eq), keyValue.substr(eq + 1));
    return true;
}

void Settings::SetString(const std::string& key, const std::string& value)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_values[key] = value;
}

void Settings::SetInt(const std::string& key, int64_t value)
{
    SetString(key, std::to_string(value));
}

void Settings::Erase(const std::string& key)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_values.erase(key);
}

void Settings::Clear()
{
    std::lock_guard<std::mutex> g(m_lock);
    m_values.clear();
}

Settings& GetSettings()
{
    static Settings s;
    return s;
}

} // namespace plat
