/*
 * Turns a record's raw numbers into bar values, bar texts and rows of icons. Bar values end in
 * ClampBar, with SpanBar first measuring how far experience has got within its step; the icon
 * functions start from an empty row and fill it from the left. No state is kept, so calls may come
 * in any order.
 */
#include "dialog/events/PlutocratRecordRules.h"

#include <algorithm>
#include <cstdio>

#include "data/player/PlayerInfo.h"

namespace plutocrat {

namespace {

int ClampBar(double value)
{
    // The negated test also sends NaN to 0; testing the top before the cast keeps the conversion
    // within int's range.
    if (!(value > 0.0))
        return 0;
    return value >= kBarTop ? kBarTop : int(value);
}

std::string Fraction(uint32_t a, uint32_t b)
{
    char text[32];
    std::snprintf(text, sizeof text, " %d/%d", int32_t(a), int32_t(b));
    return text;
}

// The share of a span in unsigned arithmetic as the thresholds are; a span of zero would
// divide by zero: the bar shows full instead.
int SpanBar(uint32_t experience, uint32_t low, uint32_t high)
{
    const uint32_t span = high - low;
    if (span == 0)
        return kBarTop;
    return ClampBar(double(uint32_t(experience - low)) / double(span) * 100.0);
}

} // namespace

int RatioBar(uint64_t part, uint64_t whole)
{
    if (whole == 0)
        return 0;
    return ClampBar(double(part) / double(whole) * 100.0);
}

SBar AngelBar(uint32_t experience, uint8_t level)
{
    const int a = std::min<int>(level, kTopAngelLevel);
    // Level 3 with 480 experience gives (480 - 320) / (960 - 320), so 25. At level 10 low and next
    // are both 28800 and either branch gives a full bar.
    const uint32_t low = uint32_t(kAngelThresholds[a]);
    const uint32_t next = uint32_t(kAngelThresholds[a < kTopAngelLevel ? a + 1 : kTopAngelLevel]);
    SBar bar;
    bar.value = experience < next ? SpanBar(experience, low, next) : kBarTop;
    bar.text = Fraction(experience, next);
    return bar;
}

SBar LevelBar(uint32_t experience, uint16_t level)
{
    SBar bar;
    // Tested first, as 65535 would also pass the top-level test below.
    if (level == kUnknownLevel) {
        bar.text = "???";
        return bar;
    }
    if (level >= kTopLevel) {
        bar.value = kBarTop;
        bar.text = Fraction(experience, experience);
        return bar;
    }
    const uint32_t low = uint32_t(LevelThreshold(level));
    const uint32_t high = uint32_t(LevelThreshold(level + 1));
    bar.value = SpanBar(experience, low, high);
    bar.text = Fraction(experience, high == 0 ? experience : high);
    return bar;
}

IconRow FameIcons(int fameLevel)
{
    IconRow row{};
    // 39 gives 2 suns, 1 moon and 3 stars. Clamped to 80, the row never needs more than 10 icons
    // (at 79).
    const int f = std::clamp(fameLevel, 0, 80);
    int k = 0;
    for (int i = 0; i < (f >> 4) && k < kIconCount; ++i)
        row[size_t(k++)] = ICON_SUN;
    for (int i = 0; i < (f % 16) / 4 && k < kIconCount; ++i)
        row[size_t(k++)] = ICON_MOON;
    for (int i = 0; i < f % 4 && k < kIconCount; ++i)
        row[size_t(k++)] = ICON_STAR;
    return row;
}

int LuckHalves(int16_t luck)
{
    // In single precision, as the factors are given: 998 then fills all 24.
    return luck > 0 ? int(float(luck) * 0.001002004f * 24.0f) : 0;
}

IconRow LuckIcons(int halves)
{
    IconRow row{};
    for (int k = 0; halves >= 1 && k < kIconCount; ++k) {
        // 5 halves give two full icons and a part; from 24 on all twelve are full.
        if (halves <= 24 && k >= halves / 2) {
            row[size_t(k)] = ICON_PART;
            break;
        }
        row[size_t(k)] = ICON_FULL;
    }
    return row;
}

int CharmTier(int charm) { return charm / 25; }

IconRow CharmIcons(int charm)
{
    IconRow row{};
    const int tier = CharmTier(charm);
    if (charm < 1 || tier > 3)
        return row;
    // Charm 60 is tier 2: n = 60 - 48 = 12, so six full icons and a part. Charm 99 leaves 27 and
    // fills the row.
    const int n = charm - 24 * tier;
    for (int l = 0; l < kIconCount; ++l) {
        if (l >= n / 2) {
            row[size_t(l)] = ICON_PART;
            break;
        }
        row[size_t(l)] = ICON_FULL;
    }
    return row;
}

} // namespace plutocrat
