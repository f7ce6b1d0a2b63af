#pragma once
// Motion clips for the motion library's archives: each clip is a one-track `.mot` whose length
// tells it apart from the others, so a test can see which file a list entry came from.
#include <string>
#include <vector>

class ArchiveWriter;

namespace fixture {

// Adds "<folder>\<name>" for every name; the clip of names[i] has length firstLength + i.
void AddMotionClips(ArchiveWriter& archive, const std::string& folder, const std::vector<std::string>& names,
                    float firstLength);

} // namespace fixture
