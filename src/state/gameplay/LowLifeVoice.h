#pragma once
// The voice that warns the local player whose life has just fallen below 100, at most once in
// 30 s; the song and match states both play it from their judgement listeners.
#include <cstdint>
#include <memory>

class CDancer;
class CSoundCue;

namespace gameplay {

constexpr uint32_t kLowLifeVoiceGapMs = 30000;
constexpr int32_t kLowLife = 100;

// Plays the warning on `cue` (made on first use) when `me` fell from `lifeBefore` >= 100 to below
// 100 and more than 30000 ms have passed since its last mark; marks the time. True when played.
bool WarnLowLife(std::shared_ptr<CSoundCue>& cue, CDancer& me, int32_t lifeBefore, uint32_t now);

} // namespace gameplay
