#pragma once
// The song selection dialog's fixed tables: the thirteen play modes (list row, index, text and
// the game mode, key style and show-time flag each stands for) with the reverse mapping, the
// random level bands with their texts and tests, the formation names and the scene names.
#include <cstdint>

namespace musicsel {

struct SPlayModeRow {
    uint8_t index;
    const char* text;
    uint8_t gameMode;
    uint8_t keyStyle;
    uint8_t showTime;
};
constexpr int kPlayModeRows = 13;
// In list order: row r stands for index r - 1 (row 0 is index 255).
extern const SPlayModeRow kPlayModes[kPlayModeRows];
// An index's game mode, key style and show-time flag (any index outside the table: 0, 0, 0).
SPlayModeRow PlayModeOf(uint8_t index);
// The index the room's mode bytes give when the dialog is made; `stored` for a combination
// the table does not know.
uint8_t PlayModeIndexOf(uint8_t gameMode, uint8_t keyStyle, uint8_t showTime, uint8_t stored);
// The second step, when the dialog is built: key styles, show time and game modes 7 and 8 win.
uint8_t AdjustPlayModeIndex(uint8_t index, uint8_t gameMode, uint8_t keyStyle, uint8_t showTime);

constexpr int kBands = 7;
extern const char* const kBandTexts[kBands];
// The texts of bands 0..2 in game modes 1 and 7.
extern const char* const kPairBandTexts[3];
// Whether a song of level L fits the band.
bool LevelInBand(int band, int level);

constexpr int kFormations = 4;
extern const char* const kFormationNames[kFormations];

// Scene ids with names: 0..36 the normal scenes; 37 the colourful mode's, 38 the hunt's.
constexpr int kNamedScenes = 37;
extern const char* const kSceneNames[kNamedScenes];
constexpr int32_t kItemSceneA = 256, kItemSceneB = 257, kColorfulScene = 37, kHuntScene = 38;
constexpr int32_t kItemSceneAItem = 100978, kItemSceneBItem = 100977;
// The name of a scene id ("" for an id without one).
const char* SceneName(int32_t id);

} // namespace musicsel
