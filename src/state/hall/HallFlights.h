#pragma once
// The hall's camera flights: one row per destination code (HallFlightTable.inc).
#include <cstddef>
#include <cstdint>

namespace hallflight {

enum EFade : uint8_t { FADE_NONE, FADE_ARRIVAL, FADE_LOBBY_EXIT };

struct SFlight {
    int code;
    int camera;     // camera scene number of CCameraMgr::LoadCameraLists
    EFade fade;     // a 1000 ms fade with this marker at the start
    int sceneMode;  // the hall scene mode set at the start, -1 none
    int place;      // the hall place set at the start, -1 none
};

// The row of a code; null for codes without a flight (8, and outside 1..47).
const SFlight* Find(int code);
size_t Count();
const SFlight& At(size_t i);

// Flights that end in the overview, and those that end at a building (arrival follows).
inline bool EndsInOverview(int code)
{
    return (code >= 9 && code <= 15) || code == 46;
}
inline bool EndsAtBuilding(int code)
{
    return (code >= 1 && code <= 7) || (code >= 16 && code <= 45);
}

} // namespace hallflight
