/*
 * Adds one-track clips to an archive, each told apart by its length and by the x of its single
 * key.
 */
#include "support/files/MotionFixtures.h"

#include "support/files/ArchiveWriter.h"
#include "support/files/SceneFiles.h"

namespace fixture {

void AddMotionClips(ArchiveWriter& archive, const std::string& folder, const std::vector<std::string>& names,
                    float firstLength)
{
    for (size_t i = 0; i < names.size(); ++i) {
        MotTrack track;
        // With firstLength 10, names[2] gets x 2 and length 12.
        track.matrixKeys.push_back({Translation(float(i), 0, 0), 0.0f});
        archive.Add(folder + "\\" + names[i], WriteMot({track}, firstLength + float(i)));
    }
}

} // namespace fixture
