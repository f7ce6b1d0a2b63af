#pragma once
// Which replay state a replay file the television chose leads to: the second play style's state
// (19) when the file's tag is one the house plays and its room block marks that style, else the
// first one's (18), also for a file that cannot be opened or ends early.
#include <string>

constexpr const char* kReplayFolder = "record\\";

int ReplayStateOfFile(const std::string& path);
