/*
 * Makes in-memory picture files for the display's image sets: flat colour blocks, with white
 * arrows on the arrow sets if asked. For each set the size and colour come from two lookups that
 * depend on the set number alone, and the image tables give the index counts and file names. The
 * finished list is kept for the life of the process, one per arrow choice, and then copied into an
 * archive.
 */
#include "support/vz/VZHudPictures.h"

#include <algorithm>
#include <cstdlib>

#include "state/vz/mode/VZHudImages.h"
#include "support/files/ArchiveWriter.h"
#include "support/files/ImageFixtures.h"

namespace testsupport {

namespace {

// Relies on the enum order: a set inserted between these two values is marked as an arrow set too.
bool IsArrowSet(int set) { return set >= VZIMG_NORMAL && set <= VZIMG_PET_NORMAL_NORMAL; }

// A white arrow from the centre towards the keypad digit's direction (2 down, 4 left, 6 right,
// 8 up, 1, 3, 7, 9 the diagonals), three pixels thick.
void MarkArrow(std::vector<uint32_t>& pixels, uint32_t w, uint32_t h, int digit)
{
    // Indexed by digit, so it must be 0 to 9; 0 and 5 have no direction and leave just one white
    // pixel at the centre.
    static const int dx[10] = {0, -1, 0, 1, -1, 0, 1, -1, 0, 1};
    static const int dy[10] = {0, 1, 1, 1, 0, 0, 0, -1, -1, -1};
    const int cx = int(w) / 2, cy = int(h) / 2;
    // In a 32x32 picture the centre is 16 and the reach 13, so for digit 6 the shaft covers x 3 to
    // 29 on rows 15 to 17.
    const int reach = int(std::min(w, h)) / 2 - 3;
    for (int s = -reach; s <= reach; ++s)
        for (int t = -1; t <= 1; ++t) {
            // The shaft, and the head: a short bar across the shaft's far end.
            const int x = cx + dx[digit] * s + (dy[digit] != 0 ? t : 0);
            const int y = cy + dy[digit] * s + (dx[digit] != 0 ? t : 0);
            if (x >= 0 && y >= 0 && x < int(w) && y < int(h))
                pixels[size_t(y) * w + size_t(x)] = 0xFFFFFFFFu;
        }
    // The shaft runs to both sides of the centre, so this bar is what tells 4 from 6. It steps
    // along the direction turned by 90 degrees: for digit 6 at 32x32 it is column 29, rows 10 to
    // 22. On a diagonal it passes the picture's edge (digit 3 reaches x 35), hence the bounds
    // test.
    for (int s = -reach / 2; s <= reach / 2; ++s) {
        const int x = cx + dx[digit] * reach - dy[digit] * s;
        const int y = cy + dy[digit] * reach + dx[digit] * s;
        if (x >= 0 && y >= 0 && x < int(w) && y < int(h))
            pixels[size_t(y) * w + size_t(x)] = 0xFFFFFFFFu;
    }
}

} // namespace

SVZHudPictureSize VZHudPictureSize(int set)
{
    switch (set) {
    case VZIMG_JUDGE_BAR: return {152, 16};
    case VZIMG_JUDGE_LIGHT: return {48, 8};
    case VZIMG_JUDGE_BALL: return {16, 16};
    case VZIMG_BOARD_NORMAL: case VZIMG_BOARD_COLOR: case VZIMG_BOARD_LIGHT:
    case VZIMG_BOARD11_NORMAL: case VZIMG_BOARD11_COLOR: case VZIMG_BOARD11_LIGHT:
        return {256, 48};
    case VZIMG_FINISH_MOVE: case VZIMG_FREE_STYLE: return {120, 24};
    case VZIMG_LEVEL: case VZIMG_PET_ROUND: return {100, 16};
    case VZIMG_LEVEL_NUMBER: return {24, 24};
    case VZIMG_READY: case VZIMG_START: case VZIMG_CRAZY_READY: case VZIMG_CRAZY_START: return {260, 60};
    case VZIMG_START_NUMBER: case VZIMG_CRAZY_NUMBER: return {120, 120};
    case VZIMG_CRAZY_DANCE_TIME: return {460, 40};
    case VZIMG_4KEY: case VZIMG_8KEY: case VZIMG_CHANCE: return {48, 48};
    default: return {32, 32}; // the arrows
    }
}

uint32_t VZHudPictureColour(int set)
{
    switch (set) {
    // Dark boards, grey overlays (the display tints them by their drawing colour).
    case VZIMG_BOARD_NORMAL: return 0xFF302840u;
    // Same size as the other normal board, so the colour is what tells the two apart.
    case VZIMG_BOARD11_NORMAL: return 0xFF402830u;
    case VZIMG_BOARD_COLOR: case VZIMG_BOARD11_COLOR: return 0xFFA0A0A0u;
    case VZIMG_BOARD_LIGHT: case VZIMG_BOARD11_LIGHT: return 0xFF505050u;
    case VZIMG_JUDGE_BAR: return 0xFF6060A0u;
    case VZIMG_JUDGE_LIGHT: return 0xFFF0F080u;
    case VZIMG_JUDGE_BALL: return 0xFFFF8000u;
    default: break;
    }
    // The rest: spread over the colour cube, each set its own.
    const uint32_t r = 60 + (uint32_t(set) * 67) % 190, g = 60 + (uint32_t(set) * 131) % 190,
                   b = 60 + (uint32_t(set) * 29) % 190;
    // Each channel lies in 60 to 249, and 190 shares no factor with the multipliers, so set
    // numbers below 190 never repeat a colour here. Set number 3 would give 71, 73, 147.
    return 0xFF000000u | r << 16 | g << 8 | b;
}

namespace {

std::vector<std::pair<std::string, std::vector<uint8_t>>> MakePictureFiles(bool arrowMarks)
{
    std::vector<std::pair<std::string, std::vector<uint8_t>>> out;
    for (int set = 0; set < VZIMG_SET_COUNT; ++set) {
        const SVZHudImageSet& s = VZHudImageSet(set);
        const SVZHudPictureSize size = VZHudPictureSize(set);
        for (int a = 0; a < s.firstCount; ++a)
            for (int b = 0; b < s.secondCount; ++b) {
                std::vector<uint32_t> pixels(size_t(size.width) * size.height, VZHudPictureColour(set));
                // The first index doubles as the keypad digit, so an arrow set's first count must
                // not exceed 10.
                if (arrowMarks && IsArrowSet(set))
                    MarkArrow(pixels, size.width, size.height, a);
                const std::string& name = VZHudImageNames()[size_t(VZHudImageIndex(set, a, b))];
                // The length test comes first because size() - 4 would wrap round on a shorter
                // name.
                const bool png = name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0;
                out.emplace_back("VZMode\\" + name, png ? PngBytes(size.width, size.height, pixels)
                                                         : DdsArgb(size.width, size.height, pixels));
            }
    }
    return out;
}

} // namespace

std::vector<std::pair<std::string, std::vector<uint8_t>>> VZHudPictureFiles(bool arrowMarks)
{
    // Made once per kind, when first asked for: every test of the display writes the whole set.
    if (arrowMarks) {
        static const auto marked = MakePictureFiles(true);
        return marked;
    }
    // Built separately from the marked list, and returned by copy, so a caller may change its list
    // without touching the kept one.
    static const auto plain = MakePictureFiles(false);
    return plain;
}

void AddVZHudPictures(ArchiveWriter& archive, bool arrowMarks)
{
    for (const auto& [member, bytes] : VZHudPictureFiles(arrowMarks))
        archive.Add(member, bytes);
}

} // namespace testsupport
