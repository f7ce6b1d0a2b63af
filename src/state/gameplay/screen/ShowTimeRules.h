#pragma once
// The show-time gauge's arithmetic that the song and match states share: the level the points
// reach, the points that drain back while a show-time dance runs, the lean gauge's angle and
// picture frame, and the level meter of the horizontal note views.
#include <cstdint>

class CEffectMeter;

namespace gameplay {

// The highest level (2, 1, 0) whose threshold the points reach, -1 for none (a threshold equal
// to the points counts as reached).
int ReachedShowTimeLevel(int32_t points, const int32_t (&thresholds)[3]);
// The points while a show-time dance of `duration` ms has `remaining` ms left: p0 plus the
// level's threshold times the share left, whole numbers; p0 once nothing is left (or for a
// dance of no length).
int32_t DrainedShowTimePoints(int32_t p0, int32_t threshold, int32_t remaining, int32_t duration);
// The lean gauge's angle in degrees: 53 at the first threshold, 129 at the second, 180 at the
// third; a range of no width stands at its start angle.
int LeanGaugeAngle(int32_t points, const int32_t (&thresholds)[3]);
// Its picture frame: 0 at no points, 1..5, 6..10, 11..15 through the three ranges, 15 above.
int LeanGaugePicture(int32_t points, const int32_t (&thresholds)[3]);
// The level meter (effects 43, 40, 42 over the three ranges, from 0 to the thresholds, scale
// 100) in the screen rectangle; null when the meter cannot be made.
CEffectMeter* CreateLevelMeter(int32_t left, int32_t top, int32_t right, int32_t bottom,
                               const int32_t (&thresholds)[3], bool vertical);

} // namespace gameplay
