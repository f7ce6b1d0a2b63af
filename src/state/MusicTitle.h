#pragma once
// The music title banner of the hall-side screens: when a background song starts (or a screen
// opens), its title shows for ten seconds in `MusicName` (effect `tranwin52`) and then fades
// (effect `AlphaTran`). `shownMusic` is the song whose banner last faded; `now` the local clock.
// A first look at a pending title more than ten seconds after the start shows nothing and only
// runs the fade. The title comes from the music player's title table, else it is the stem of the
// song's file name.
#include <cstdint>

void UpdateMusicTitle(int& shownMusic, uint32_t now);
