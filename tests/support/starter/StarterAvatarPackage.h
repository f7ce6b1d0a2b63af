#pragma once
// The starter set's avatar package ("Datas\Avatar.bin"): the shop skeletons that the avatar show
// control loads once at the log-in screen (a missing one ends start-up) and the two body
// skeletons the player avatar builder asks for. Each is a small chain of three bones; no meshes
// come with them, so a model built on them draws nothing of its own.
#include <string>
#include <vector>

class ArchiveWriter;

namespace testsupport {

// File names, in the order the show control loads them, then "female.hrc" and "male.hrc".
const std::vector<std::string>& StarterAvatarSkeletons();
// Adds "Avatar\<file>" for each skeleton.
void AddStarterAvatarPackage(ArchiveWriter& archive);
// Writes the same files loose into <folder>/Datas/Avatar, as tests read them from disk.
bool WriteStarterAvatarFiles(const std::string& folder);

} // namespace testsupport
