#pragma once
// The rules script that the server sends in chunks (2103) after a 2102: the first chunk carries
// the total size, the last one a flag. Kept for the whole run once complete, in the song list
// manager. A total of 0 or less or above the limit (setting "login.maxScriptBytes", 4 MiB), or
// chunks that would pass the total, drop the transfer; a new request discards an unfinished one.
#include <cstddef>
#include <cstdint>

class CMsg;

namespace judgescript {

constexpr int64_t kDefaultLimit = 4 * 1024 * 1024;

// Whether the script has arrived whole in this run and the song list manager holds it (no
// more 2102 then).
bool IsComplete();
// Called as 2102 is sent: an unfinished transfer is discarded.
void BeginRequest();
// One 2103; false when the chunk was dropped (logged).
bool OnChunk(CMsg& msg);
// Forgets everything (tests).
void Reset();

} // namespace judgescript
