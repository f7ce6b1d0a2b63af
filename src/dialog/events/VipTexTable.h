#pragma once
// The VIP privilege texts of `VipTex.txt` (data package): lines "level line text", the level
// 0..9, the line 0..19, the text one word. The rich list's player page and the VIP dialog read
// the same file into the same table of 200 texts.
#include <cstddef>
#include <cstdint>
#include <string>

class CVipTexTable {
public:
    static constexpr const char* kFile = "VipTex.txt";
    static constexpr int kLevels = 10, kLinesPerLevel = 20;

    // Reads the file of the data package (the current package is put back); a missing file
    // leaves the table empty.
    void Load();
    // Fills the table from a file's text. Lines that do not scan into three values, or whose
    // level or line lies outside the table, are skipped (and counted in the log).
    void Read(const char* data, size_t size);
    // The text of a level's line; "" outside the table.
    const std::string& Text(int32_t level, int32_t line) const;

private:
    std::string m_texts[kLevels * kLinesPerLevel];
};

// The number of privilege lines of VIP levels 0..5; -1 for other levels, which keep the count
// they had.
int32_t VipLineCountOfLevel(int32_t level);
