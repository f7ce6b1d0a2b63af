#pragma once
// The local millisecond clock that the scene reads (camera tracks, frame lengths for animation,
// texture scrolls and animations, the lens flare's lifetime).
#include <cstdint>

class ILocalTime;

// The clock in use; null before one is installed.
ILocalTime* GetSceneClock();
// Installs the clock (the owner keeps it alive; null removes it).
void SetSceneClock(ILocalTime* clock);
// Local time and the last frame's length in ms; 0 without a clock.
uint32_t SceneTimeNow();
uint32_t SceneFrameTime();
