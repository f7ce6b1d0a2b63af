#pragma once
// What the song screen's chat input keeps beyond one song: the lines the player sent (as typed,
// oldest first, at most 20) with the mark that lets the next browse start at the newest line.
#include <cstdint>
#include <deque>
#include <string>

namespace gameplay {

struct SChatHistory {
    static constexpr size_t kMaxLines = 20;
    std::deque<std::string> lines;
    uint8_t fresh = 0;
    int32_t index = 0; // the line the command keys' Up and Down showed last
};
SChatHistory& ChatHistory();

// Fills (on) or empties (off) the song screen's chat hooks: Enter in `ChatEdit` and the pick
// of a name in the chat lists. The system root links them with the chat manager.
void LinkChatHooks(bool on);

} // namespace gameplay
