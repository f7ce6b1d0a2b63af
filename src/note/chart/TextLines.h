#pragma once
// Splits a small text file of names (image and effect sets) into its lines, without the line
// ends; a last empty line after the final line end is not a line.
#include <string>
#include <vector>

inline std::vector<std::string> SplitTextLines(const char* text, size_t size)
{
    std::vector<std::string> lines;
    std::string cur;
    for (size_t i = 0; i < size; ++i) {
        const char c = text[i];
        if (c == '\n') {
            lines.push_back(cur);
            cur.clear();
        } else if (c != '\r') {
            cur.push_back(c);
        }
    }
    if (!cur.empty())
        lines.push_back(cur);
    return lines;
}
