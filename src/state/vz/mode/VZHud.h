#pragma once
// The head-up display of the second play style: the judge bar with its ball and pulsing light,
// up to three skill boards with the offered rows of keys (typed keys animated), the level,
// free-style and companion-round gauges, the key-layout and chance icons, and the count-in texts.
// The play mode owns one, hands it the rows every frame and calls its draw operations in a fixed
// order; everything is drawn in the 800 x 600 screen through one sprite of its own.
#include <cstdint>
#include <memory>
#include <vector>

#include "state/vz/mode/VZHudImages.h"
#include "state/vz/mode/VZStep.h"

namespace Ctl2D {
class C2DSprite;
}

class CVZHud {
public:
    // Quantities every phase-driven drawing derives from the phase inside the bar.
    struct SPhase {
        float p = 0;    // the phase shifted by three quarters, 0..1
        int quarter = 0; // 0..3; 3 around the start of the bar
        float pulse = 0; // 1 at each quarter boundary, 0 midway
        float ease = 0;  // the pulse eased, 0..1
        uint32_t alpha = 0; // 255 x ease
    };
    static SPhase PhaseOf(float phase);

    CVZHud();
    ~CVZHud();
    CVZHud(const CVZHud&) = delete;
    CVZHud& operator=(const CVZHud&) = delete;

    void SetRows(const std::vector<VZStep>& shown, const VZStep& typedKeys);
    // The first row whose leading keys are the typed ones; 0 also when none is.
    uint8_t FindTypedRow() const;

    void DrawRows(float phase, int boards, uint8_t finish);
    void DrawCrazyRows(int level, float phase, int boards, uint8_t finish);
    void DrawJudgeBar(float phase);
    void EndDraw();

    // Gauges, icons and texts (VZHudPanels.cpp).
    void DrawLevelPanel(uint8_t freeStyle, int level, float fraction, uint8_t finish, float gauge);
    void DrawLevelPanelFixed(int level, float fraction, uint8_t finish);
    void DrawPetRoundPanel(int round, float gauge);
    void DrawKeyModeIcon(uint8_t kind);
    void DrawChanceIcon(uint8_t kind);
    void DrawReady();
    void DrawStart();
    void DrawCountdown(float phase);
    void DrawCrazyCountdown(float phase);
    void DrawCrazyReady();
    void DrawCrazyStart();
    void DrawCrazyDanceTime();

    bool IsActive() const { return active != 0; }
    bool HasEightKeyArrows() const { return eightKeyArrows != 0; }
    const std::vector<VZStep>& GetRows() const { return rows; }
    const VZStep& GetTyped() const { return typed; }
    // The texture handle of picture (a, b) of a set (0 for a missing picture).
    uint32_t Handle(int set, int a = 0, int b = 0) const;

    // A fill fraction as drawn: 0..1, anything not finite 0.
    static float ClampFill(float r);
    // The key digit shown for a reversed key: 1-9, 2-8, 3-7, 4-6 swap; 0 and 5 give 0.
    static int OppositeDigit(int digit);

private:
    // The bar's boards and keys; `crazy` uses the level-11 boards in the second pass, the crazy
    // key column and no companion masks.
    void DrawBoardsAndRows(float phase, int boards, uint8_t finish, bool crazy);
    void DrawBoard(int i, bool levelElevenSet, uint8_t finish, int quarter, uint32_t alpha);
    void DrawRowKeys(int j, const VZStep& r, bool crazy, uint32_t now, uint32_t colour, bool eightKeyStyle);
    // The picture of key k of a row; 0 (logged once) for a digit outside 0..9.
    uint32_t KeyPicture(const VZStep& r, int k, bool crazy, uint32_t now, bool eightKeyStyle);
    bool EightKeyStyle() const;

    // Whole picture at its natural size.
    void Draw(uint32_t pic, float x, float y, uint32_t colour);
    // The picture cut to the first `fraction` of its width (clamped, ClampFill).
    void DrawFilled(uint32_t pic, float x, float y, uint32_t colour, float fraction);
    void SetScale(float sx, float sy, float centreX = 0, float centreY = 0);
    // A gauge bar at (barX, 355) with its number (0: none) at (numberX, 346).
    void DrawBarGauge(uint32_t bar, float barX, uint32_t number, float numberX, float gauge, uint32_t back,
                      uint32_t fill);
    uint32_t LevelNumber(int n) const;
    void DrawFinishLabel(float y, uint32_t colour);
    void DrawFreeStyleGauge(uint32_t back, uint32_t glow, float fraction);

    std::vector<VZStep> rows;
    VZStep typed;
    std::unique_ptr<Ctl2D::C2DSprite> sprite;
    uint8_t active = 0;
    uint8_t eightKeyArrows = 0;
    bool badKeyLogged = false;
    std::vector<uint32_t> handles;
};
