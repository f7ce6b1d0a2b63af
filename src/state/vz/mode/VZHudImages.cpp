/*
 * Turns the table of file-name patterns into one flat list of picture names and computes a
 * picture's place in it. The list is built once, on first use, and the texture handles are stored
 * in the same order, so names and indices must come from the same table.
 */
#include "state/vz/mode/VZHudImages.h"

#include <array>

namespace {

constexpr SVZHudImageSet kSets[] = {
#include "state/vz/mode/VZHudImages.inc"
};
// Checks only the number of entries; their order must follow the enum as well, since the set
// number is the index.
static_assert(sizeof(kSets) / sizeof(kSets[0]) == VZIMG_SET_COUNT, "one pattern per set");

// Each "%d" of the pattern replaced by the next of the numbers.
std::string Expand(const char* pattern, const std::array<int, 2>& numbers)
{
    std::string out;
    size_t next = 0;
    for (const char* c = pattern; *c; ++c) {
        // With both numbers used up, a further "%d" stays in the name as it is.
        if (c[0] == '%' && c[1] == 'd' && next < numbers.size()) {
            out += std::to_string(numbers[next++]);
            ++c;
        } else {
            out += *c;
        }
    }
    return out;
}

struct SIndexTable {
    std::vector<std::string> names;
    int first[VZIMG_SET_COUNT] = {};
};

const SIndexTable& Table()
{
    static const SIndexTable table = [] {
        SIndexTable t;
        for (int s = 0; s < VZIMG_SET_COUNT; ++s) {
            const SVZHudImageSet& set = kSets[s];
            t.first[s] = static_cast<int>(t.names.size());
            for (int a = 0; a < set.firstCount; ++a)
                for (int b = 0; b < set.secondCount; ++b)
                    t.names.push_back(Expand(set.pattern, {set.firstBase + a, set.secondBase + b}));
        }
        return t;
    }();
    return table;
}

} // namespace

const SVZHudImageSet& VZHudImageSet(int set)
{
    return kSets[set >= 0 && set < VZIMG_SET_COUNT ? set : 0];
}

const std::vector<std::string>& VZHudImageNames() { return Table().names; }

int VZHudImageIndex(int set, int a, int b)
{
    if (set < 0 || set >= VZIMG_SET_COUNT)
        return -1;
    const SVZHudImageSet& s = kSets[set];
    if (a < 0 || a >= s.firstCount || b < 0 || b >= s.secondCount)
        return -1;
    // In a set of 10 digits by 7 frames, picture (4, 2) lies 4 * 7 + 2 = 30 places after the set's
    // first.
    return Table().first[set] + a * s.secondCount + b;
}
