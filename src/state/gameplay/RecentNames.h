#pragma once
// The friends' names a song's chat offers for whispers: the player information services' recent
// name list, copied in without the names already there, so that a name the server sends again
// (2032, or the song's start) is listed once.
#include <string>
#include <vector>

namespace gameplay {

void AppendNewRecentNames(std::vector<std::string>& names);

} // namespace gameplay
