#pragma once
// The numbers the rich list's player page shows from a record: ratio bars, the angel and the
// level bar, and the icon rows of fame, luck and charm. The bars hold 0..99, so a full bar
// shows 99; an undefined ratio (nothing counted, a step of zero) shows a value of the bar's
// range instead of what a division by zero would give.
#include <array>
#include <cstdint>
#include <string>

namespace plutocrat {

constexpr int kBarTop = 99;
constexpr int kIconCount = 12;
constexpr uint16_t kUnknownLevel = 65535, kTopLevel = 198;
constexpr uint8_t kTopAngelLevel = 10;
constexpr int32_t kAngelThresholds[11] = {0, 20, 80, 320, 960, 4800, 7680, 11520, 15360, 20160, 28800};

// part / whole x 100 truncated into 0..99; 0 when nothing was counted.
int RatioBar(uint64_t part, uint64_t whole);

struct SBar {
    int value = 0;
    std::string text;
};
// The angel bar: its value and " exp/next". Levels above 10 are taken as 10.
SBar AngelBar(uint32_t experience, uint8_t level);
// The level bar: "???" for the unknown level (value 0), 99 from level 198 on, else the share of
// the level's span with " exp/next" (or exp twice when the next threshold is 0).
SBar LevelBar(uint32_t experience, uint16_t level);

enum EIcon : uint8_t { ICON_EMPTY, ICON_FULL, ICON_PART, ICON_SUN, ICON_MOON, ICON_STAR };
using IconRow = std::array<EIcon, kIconCount>;

// Fame level F: F / 16 suns, then (F % 16) / 4 moons, then F % 4 stars.
IconRow FameIcons(int fameLevel);
// Halves of luck: trunc(luck x 0.001002004 x 24) for positive luck (998 gives 24).
int LuckHalves(int16_t luck);
// Full icons until the half at halves / 2.
IconRow LuckIcons(int halves);
// Charm tier (charm / 25) and its icons; tiers above 3 have no pictures and show none.
int CharmTier(int charm);
IconRow CharmIcons(int charm);

} // namespace plutocrat
