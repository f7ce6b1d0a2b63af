/*
 * Maps a title id to the text and colours of its label. TitleStyleOf settles the special ids first
 * and then searches kLadders, whose id ranges don't overlap, so at most one row matches. It keeps
 * no state, and a ladder text it returns points into the constant tables.
 */
#include "dialog/playerinfo/PlayerTextTables.h"

#include <cstddef>

#include "dialog/playerinfo/PlayerTextTables.inc"

namespace {

struct SLadder {
    uint8_t first, last; // title ids the ladder's range covers
    const char* const* entries;
    size_t count;
    uint32_t textColour, elementColour;
};

// Taking the array by reference lets N be deduced, so the count can't drift from the table.
template <size_t N>
constexpr SLadder Ladder(uint8_t first, uint8_t last, const char* const (&entries)[N], uint32_t text, uint32_t element)
{
    return {first, last, entries, N, text, element};
}

const SLadder kLadders[] = {
    Ladder(1, 11, kDancerTitles, 0xff9cf558u, 0xff000000u),
    Ladder(21, 26, kPetTitles, 0xffffc871u, 0xff000000u),
    Ladder(41, 53, kAngelTitles, 0xff83f3e9u, 0xff000000u),
    Ladder(61, 73, kLoveTitles, 0xffff88f5u, 0xff000000u),
    Ladder(101, 111, kRankTitles, 0xff98baffu, 0xff001e8cu),
    Ladder(121, 134, kWealthTitles, 0xffff7487u, 0xff6d001au),
    Ladder(141, 143, kFestivalTitles, 0xffff7487u, 0xff6d001au),
    Ladder(161, 163, kLoverTitles, 0xffff7487u, 0xff6d001au),
};

} // namespace

STitleStyle TitleStyleOf(uint8_t id)
{
    STitleStyle style;
    // 255 must be caught here, or the test for 180 and above would claim it.
    if (id == 0 || id == 255) {
        style.kind = STitleStyle::kEmpty;
        return style;
    }
    if (id >= 180) {
        style.kind = STitleStyle::kTable;
        style.textColour = 0xffff7487u;
        style.elementColour = 0xff6d001au;
        return style;
    }
    for (const SLadder& ladder : kLadders) {
        if (id < ladder.first || id > ladder.last)
            continue;
        // Entry 0 of a ladder is passed over: id 21 gives 21 - 21 + 1 = 1, and id 26 gives 6, the
        // last of the seven pet entries.
        const size_t index = size_t(id - ladder.first + 1);
        style.kind = STitleStyle::kLadder;
        style.text = ladder.entries[index];
        style.textColour = ladder.textColour;
        style.elementColour = ladder.elementColour;
        return style;
    }
    // Ids between the ladders (12..20, 27..40, ...) name no entry: the label shows nothing.
    style.kind = STitleStyle::kEmpty;
    return style;
}
