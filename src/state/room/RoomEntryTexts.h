#pragma once
// The fixed texts of the room's entry: the arrival line by the local player's fame and the
// alchemy material names of the notice that a room option names.
#include <cstdint>
#include <string>

namespace roomentry {

struct SArrivalLine {
    std::string text; // "" when the fame announces nothing
    uint32_t colour = 0;
    bool flag = false; // the chat line's flag
};

// The first row whose fame range holds `fame`; below 312 nothing.
SArrivalLine ArrivalLine(const char* name, int32_t fame);
// The announcement of another player entering (six bands, 312..121967); "" outside them.
SArrivalLine EntryAnnouncement(const char* name, int32_t fame);

constexpr int kMaterialCount = 25;
// The material of a room option 0..24; null outside.
const char* MaterialName(int index);

} // namespace roomentry
