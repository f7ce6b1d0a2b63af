#pragma once
// Reads a list's Columns node: count (required), then one Column child per column with width
// (required), color, font, fontheight, bold and italic. The two lists differ in their messages'
// source and lines and in whether the font height carries over to the next column.
#include <cstdint>
#include <functional>
#include <string>

namespace pugi {
class xml_node;
}

namespace Ctl2D {

struct SColumnRules {
    const char* source;
    const char* function;
    int countLine, widthMissingLine, widthBadLine, fontHeightLine, boldLine, italicLine;
    bool heightCarries; // the report list keeps the last fontheight for later columns
};

struct SColumnSpec {
    uint32_t width = 0;
    uint32_t colour = 0xff000000;
    std::string face;
    int32_t height = 12;
    int32_t weight = 400;
    bool italic = false;
};

// Calls `setCount` with the count, then `column` (index, spec) for each Column child below it.
void ReadColumns(const pugi::xml_node& node, const SColumnRules& rules, int32_t* carriedHeight,
                 const std::function<void(uint32_t)>& setCount,
                 const std::function<void(int32_t, const SColumnSpec&)>& column);

} // namespace Ctl2D
