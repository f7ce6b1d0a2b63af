#pragma once
// The head-up display's pictures of the second play style (Datas\VZMode.bin) for tests and the
// starter set: every file name of the display, at a size that fits its place on the screen, in a
// colour of its set. With `arrowMarks` the arrow pictures get a white arrow pointing the way
// of their key digit (the starter set); without, every picture is one plain colour (pixel tests).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class ArchiveWriter;

namespace testsupport {

struct SVZHudPictureSize {
    uint32_t width, height;
};
SVZHudPictureSize VZHudPictureSize(int set);
// The plain colour of every picture of a set (opaque).
uint32_t VZHudPictureColour(int set);

// Member names below the data archive ("VZMode\<file>") and the picture bytes: DDS for ".dds"
// names, PNG for ".png" names.
std::vector<std::pair<std::string, std::vector<uint8_t>>> VZHudPictureFiles(bool arrowMarks);
void AddVZHudPictures(ArchiveWriter& archive, bool arrowMarks);

} // namespace testsupport
