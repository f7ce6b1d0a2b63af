/*
 * Turns SDL scancodes into one-byte DIK codes by indexing an array that is filled once, on the
 * first lookup, from a list of pairs.
 */
#include <SDL.h>

#include <array>

#include "platform/input/Input.h"

namespace plat::input {

namespace {
struct Pair {
    int sdl;
    uint8_t dik;
};
constexpr Pair kTable[] = {
#include "platform/input/DikTable.inc"
};

std::array<uint8_t, SDL_NUM_SCANCODES> BuildTable()
{
    std::array<uint8_t, SDL_NUM_SCANCODES> t{};
    // Scancodes without a pair keep 0, the same answer that out-of-range input gets.
    for (const Pair& p : kTable)
        t[size_t(p.sdl)] = p.dik;
    return t;
}
} // namespace

uint8_t DikFromSdl(int sdlScancode)
{
    static const std::array<uint8_t, SDL_NUM_SCANCODES> table = BuildTable();
    if (sdlScancode < 0 || sdlScancode >= SDL_NUM_SCANCODES)
        return 0;
    return table[size_t(sdlScancode)];
}

} // namespace plat::input
