// The head-up display's gauges, icons and count-in texts.
#include <algorithm>

#include "state/vz/mode/VZHud.h"
#include "state/vz/mode/VZHudDraw.h"
#include "system/render/TextureMgr.h"

using vzhud::Blend;
using vzhud::kDim;
using vzhud::kWhite;

namespace {

constexpr float kLabelScale = 1.2f;

struct SColours {
    uint32_t base, gaugeBack, gaugeFill, glow, freeBack;
};
// The top byte is the opacity. When dim, the base drops from 0xFF to 0x7F and the glow from 0x3C
// to 0x1E, about half in both cases.
SColours ColoursFor(bool bright)
{
    if (bright)
        return {0xFFFFFFFFu, 0x80C8C8C8u, 0xC8808080u, 0x3CE6E6E6u, 0x3CE6E6E6u};
    return {0x7FFFFFFFu, 0x5C808080u, 0x1E808080u, 0x1E808080u, 0x5C808080u};
}

void Normal() { Blend(vzhud::kSrcAlpha, vzhud::kInvSrcAlpha); }
void Additive() { Blend(vzhud::kSrcAlpha, vzhud::kOne); }

// The centre of a picture drawn at (x, y): the 1.2 scale of the labels is taken about it, so
// that a label grows where it stands.
void CentreOf(uint32_t pic, float x, float y, float& cx, float& cy)
{
    // Without a texture manager the size stays 0 and the centre falls on the picture's corner.
    float w = 0, h = 0;
    if (CTextureMgr* textures = CTextureMgr::Get()) {
        w = static_cast<float>(textures->GetWidth(pic));
        h = static_cast<float>(textures->GetHeight(pic));
    }
    cx = x + w / 2;
    cy = y + h / 2;
}

} // namespace

// The scale has to be set after the centre is known and reset before returning, or the next
// picture drawn would be enlarged too.
void CVZHud::DrawFinishLabel(float y, uint32_t colour)
{
    const uint32_t label = Handle(VZIMG_FINISH_MOVE);
    float cx = 0, cy = 0;
    CentreOf(label, 294, y, cx, cy);
    SetScale(kLabelScale, kLabelScale, cx, cy);
    Draw(label, 294, y, colour);
    SetScale(1, 1);
}

// Draws the whole label in the back colour first, then adds the glow over its filled part. Where
// the four shifted copies overlap their light adds up, which makes the core brighter than the rim.
// Scale and blending are both restored at the end.
void CVZHud::DrawFreeStyleGauge(uint32_t back, uint32_t glow, float fraction)
{
    const uint32_t label = Handle(VZIMG_FREE_STYLE);
    float cx = 0, cy = 0;
    CentreOf(label, 294, 354, cx, cy);
    SetScale(kLabelScale, kLabelScale, cx, cy);
    Draw(label, 294, 354, back);
    Additive();
    // The glow: the filled part four times, a pixel or two off in each direction.
    for (const auto& [x, y] : {std::pair{296.0f, 354.0f}, {292.0f, 354.0f}, {294.0f, 356.0f}, {294.0f, 352.0f}})
        DrawFilled(label, x, y, glow, fraction);
    SetScale(1, 1);
    Normal();
}

// Pictures are stored one place below the number they show: 1 is at index 0 and 11 at index 10.
uint32_t CVZHud::LevelNumber(int n) const
{
    // Index 0 of the number table holds no picture: level (or round) 0 shows no number.
    return n >= 1 && n <= 11 ? Handle(VZIMG_LEVEL_NUMBER, n - 1) : 0;
}

void CVZHud::DrawBarGauge(uint32_t bar, float barX, uint32_t number, float numberX, float gauge, uint32_t back,
                          uint32_t fill)
{
    // The bar fills over the first three quarters of the gauge, the number over the last.
    const float g = ClampFill(gauge);
    Normal();
    Draw(bar, barX, 355, back);
    Additive();
    // A gauge of 0.6 fills the bar to 0.8 and leaves the number empty; 0.9 fills the bar
    // completely and the number to 4 * 0.15 = 0.6.
    DrawFilled(bar, barX, 355, fill, std::min(4 * g / 3, 1.0f));
    Normal();
    // Returning here is allowed because normal blending has just been restored.
    if (!number)
        return;
    Draw(number, numberX, 346, back);
    Additive();
    DrawFilled(number, numberX, 346, fill, std::max(0.0f, 4 * (g - 0.75f)));
    Normal();
}

// Shows one of three things: the finish label before all else, then the free-style gauge, then the
// level bar. The fraction matters only to the second and the gauge only to the third.
void CVZHud::DrawLevelPanel(uint8_t freeStyle, int level, float fraction, uint8_t finish, float gauge)
{
    const SColours c = ColoursFor(active != 0);
    if (finish == 1) {
        DrawFinishLabel(362, c.base);
        return;
    }
    if (freeStyle == 1) {
        DrawFreeStyleGauge(c.freeBack, c.glow, fraction);
        return;
    }
    const bool numbered = level >= 0 && level <= 11;
    DrawBarGauge(Handle(VZIMG_LEVEL), 282, numbered ? LevelNumber(level) : 0, 331, gauge, c.gaugeBack, c.gaugeFill);
}

// Here the free-style gauge and the level stand together, so the level is drawn about 20 pixels
// higher than in DrawLevelPanel, and whole instead of filling up.
void CVZHud::DrawLevelPanelFixed(int level, float fraction, uint8_t finish)
{
    const SColours c = ColoursFor(active != 0);
    if (finish == 1) {
        DrawFinishLabel(354, c.base);
        return;
    }
    DrawFreeStyleGauge(c.freeBack, c.glow, fraction);
    Draw(Handle(VZIMG_LEVEL), 282, 335, c.base);
    if (level >= 0 && level <= 11)
        Draw(LevelNumber(level), 331, 326, c.base);
}

// Borrows the level's number pictures for the round. Rounds outside 1..9 show the bar without a
// number.
void CVZHud::DrawPetRoundPanel(int round, float gauge)
{
    const SColours c = ColoursFor(active != 0);
    const bool numbered = round >= 0 && round <= 9;
    DrawBarGauge(Handle(VZIMG_PET_ROUND), 262, numbered ? LevelNumber(round) : 0, 348, gauge, c.gaugeBack, c.gaugeFill);
}

// Besides drawing, this sets the arrow style that row drawing reads, so it must run before the
// rows for a change to show in the same frame. Kinds 1 and 3 show the other layout's icon dimmed
// while the present arrows stay. An unknown kind keeps the last style.
void CVZHud::DrawKeyModeIcon(uint8_t kind)
{
    switch (kind) {
    case 0: Draw(Handle(VZIMG_4KEY), 546, 372, kWhite); eightKeyArrows = 0; break;
    case 1: Draw(Handle(VZIMG_8KEY), 546, 372, kDim); eightKeyArrows = 0; break;
    case 2: Draw(Handle(VZIMG_8KEY), 546, 374, kWhite); eightKeyArrows = 1; break;
    case 3: Draw(Handle(VZIMG_4KEY), 546, 372, kDim); eightKeyArrows = 1; break;
    default: break;
    }
}

// Kind 1 is dimmed and kind 2 bright; any other kind draws nothing.
void CVZHud::DrawChanceIcon(uint8_t kind)
{
    if (kind == 1 || kind == 2)
        Draw(Handle(VZIMG_CHANCE), 546, 428, kind == 1 ? kDim : kWhite);
}

void CVZHud::DrawReady() { Draw(Handle(VZIMG_READY), 270, 290, kWhite); }
void CVZHud::DrawStart() { Draw(Handle(VZIMG_START), 270, 290, kWhite); }

// Quarters 0, 1, 2 pick indices 2, 1, 0, so the count runs 3, 2, 1. Phase 0.25 is quarter 0 and
// shows 3; around the start of the bar, quarter 3, nothing is shown.
void CVZHud::DrawCountdown(float phase)
{
    const int q = PhaseOf(phase).quarter;
    if (q < 3)
        Draw(Handle(VZIMG_START_NUMBER, 2 - q), 337, 210, kWhite);
}

// Counts by the same quarters as DrawCountdown, with the other number pictures.
void CVZHud::DrawCrazyCountdown(float phase)
{
    const int q = PhaseOf(phase).quarter;
    if (q < 3)
        Draw(Handle(VZIMG_CRAZY_NUMBER, 2 - q), 337, 210, kWhite);
}

void CVZHud::DrawCrazyReady() { Draw(Handle(VZIMG_CRAZY_READY), 270, 226, kWhite); }
void CVZHud::DrawCrazyStart() { Draw(Handle(VZIMG_CRAZY_START), 270, 226, kWhite); }
void CVZHud::DrawCrazyDanceTime() { Draw(Handle(VZIMG_CRAZY_DANCE_TIME), 170, 10, kWhite); }
