#pragma once
// The local millisecond clock that the scene reads (camera tracks, frame lengths for animation,
// texture scrolls and animations, the lens flare's lifetime): the instance manager's.
#include <cstdint>

// Local time and the last frame's length in ms; 0 while there is no instance manager or clock.
uint32_t SceneTimeNow();
uint32_t SceneFrameTime();
