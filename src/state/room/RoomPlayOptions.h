#pragma once
// The room's play options shown on its screen: the nine scroll speeds (the session's
// `scrollSpeedIndex` 0..8) and the names of the three note views (up, tilted, down).
#include <cstdint>
#include <cstdio>
#include <string>

namespace roomoptions {

inline constexpr int kScrollSpeedCount = 9;
inline constexpr float kScrollSpeeds[kScrollSpeedCount] = {1.0f, 1.5f, 2.0f, 2.5f, 3.0f, 4.0f, 5.0f, 6.0f, 8.0f};
inline constexpr int kNoteViewCount = 3;
inline constexpr const char* kNoteViews[kNoteViewCount] = {"向上", "倾斜", "向下"};

// The speed of an index as the screen shows it ("%.1f"); empty for an index past the table.
inline std::string ScrollSpeedText(uint8_t index)
{
    if (index >= kScrollSpeedCount)
        return {};
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", double(kScrollSpeeds[index]));
    return text;
}

} // namespace roomoptions
