#pragma once
// Process-wide settings store: the values the Windows client kept in the registry, plus the
// data constants (cipher keys, seeds, masks, limits) that the program keeps configurable.
// A plain "key = value" text file under $XDG_CONFIG_HOME/qelclient/settings.ini; lines starting
// with '#' are comments. Thread-safe. Tests set their own values with Set().
#include <cstdint>
#include <map>
#include <mutex>
#include <string>

namespace plat {

class Settings {
public:
    // The default file: $XDG_CONFIG_HOME/qelclient/settings.ini (or ~/.config/...).
    static std::string DefaultPath();

    // Reads a file; missing file is not an error (returns false, keeps current values).
    bool Load(const std::string& path);
    // Writes all values back (creating the folder); returns false when it cannot be written.
    bool Save(const std::string& path) const;

    std::string GetString(const std::string& key, const std::string& def = std::string()) const;
    // Integers accept decimal or 0x-prefixed hexadecimal; a malformed value gives `def`.
    int64_t GetInt(const std::string& key, int64_t def = 0) const;
    bool Has(const std::string& key) const;

    void SetString(const std::string& key, const std::string& value);
    // "key=value" as the tools take it after --set; false (nothing set) without '='.
    bool SetAssignment(const std::string& keyValue);
    void SetInt(const std::string& key, int64_t value);
    void Erase(const std::string& key);
    void Clear();

private:
    mutable std::mutex m_lock;
    std::map<std::string, std::string> m_values;
};

// The one instance of the process.
Settings& GetSettings();

} // namespace plat
