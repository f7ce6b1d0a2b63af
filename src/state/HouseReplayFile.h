#pragma once
// Which replay state a replay file a house's television chose leads to: the second play style's
// state (19) when the file's tag is one the house plays (5 up to the house's last tag) and its
// room block marks that style, else the first one's (18), also for a file that cannot be opened
// or ends early. Each house has its own last tag.
#include <cstdint>
#include <string>

namespace housereplay {

constexpr int kStateReplay = 18, kStateReplayStyle2 = 19;
constexpr int kFirstTag = 5;
constexpr uint32_t kStyleOffset = 144; // of the room block, after the tag

// `problem` gets why an unreadable file went to the first state (left empty otherwise).
int StateOfFile(const std::string& path, int lastTag, std::string* problem);

} // namespace housereplay
