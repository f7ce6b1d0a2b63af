#pragma once
// The starter set's avatar package ("Datas\Avatar.bin"): the shop skeletons that the avatar show
// control loads once at the log-in screen (a missing one ends start-up), each the dancers' body
// skeleton (its head 100 above the feet, so what a scene keeps over a head stands on screen), and the dancers (StarterDancers.h): the body skeletons the player
// avatar builder and the preset outfits ask for, the parts, their textures and idle clips.
#include <string>
#include <vector>

class ArchiveWriter;

namespace testsupport {

// The shop skeletons' file names, in the order the show control loads them.
const std::vector<std::string>& StarterAvatarSkeletons();
// Adds "Avatar\<file>" for each shop skeleton, and the dancers.
void AddStarterAvatarPackage(ArchiveWriter& archive);
// Writes the shop and body skeletons loose into <folder>/Datas/Avatar, as tests read them from disk.
bool WriteStarterAvatarFiles(const std::string& folder);

} // namespace testsupport
