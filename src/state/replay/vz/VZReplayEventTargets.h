#pragma once
// The controls of the replay's screen that the recorded events write to: the central judgement
// and combo of the recording player, the seat windows' judgements and combos, the score labels,
// the start announcement, the mode logo and the crazy gauge. The screen fills them when it is
// built (EventTargetsFrom); any of them may be missing (null) and is then skipped. The finish and
// free-style banners are the screen's own operations, reached through the two callbacks.
#include <cstdint>
#include <functional>

#include "state/vz/play/VZPlayScreenRefs.h"

struct SVZReplayEventTargets {
    static constexpr int kSeats = 6;

    vzplay::SJudgeWords own;
    vzplay::SJudgeWords seat[kSeats];
    // WinStartMusic with Start1 and Start2.
    Ctl2D::CCtlBase* winStartMusic = nullptr;
    Ctl2D::CEftBase* start[2] = {};
    // WinLogo, the mode's own logo, ScaleLogoIn, ScaleLogoOut, AlphaLogoOut.
    Ctl2D::CCtlBase* winLogo = nullptr;
    Ctl2D::CCtlBase* modeLogo = nullptr;
    Ctl2D::CEftBase* logoIn = nullptr;
    Ctl2D::CEftBase* logoOut = nullptr;
    Ctl2D::CEftBase* logoAlphaOut = nullptr;
    // myscore, mypetscore, PKscore1_team1..3 and PKscore2_team1..3.
    Ctl2D::CCtlNumLabel* myScore = nullptr;
    Ctl2D::CCtlNumLabel* myPetScore = nullptr;
    Ctl2D::CCtlNumLabel* teamScore[2][3] = {};
    // The crazy gauge: WinCrazyMoveMain and AlphaCrazyMoveMain, gaugeline_y, bonus_small,
    // bonus_large, bouns_large_add, gauge_bar_light, gauge_font_level, gauge_font_level_0..2,
    // gauge_font_crazy, gauge_font_crazy_3, the lightnings b0, b1 and y0, y1; the banners, letters
    // and TransCrazyMove0..9 in `crazy`.
    Ctl2D::CCtlBase* crazyMain = nullptr;
    Ctl2D::CEftBase* crazyMoveMain = nullptr;
    Ctl2D::CCtlProgressBar* gaugeLine = nullptr;
    Ctl2D::CCtlNumLabel* bonusSmall = nullptr;
    Ctl2D::CCtlNumLabel* bonusLarge = nullptr;
    Ctl2D::CCtlBase* bonusLargeAdd = nullptr;
    Ctl2D::CCtlBase* barLight = nullptr;
    Ctl2D::CCtlBase* fontLevel = nullptr;
    Ctl2D::CCtlBase* levelPicture[3] = {};
    Ctl2D::CCtlBase* fontCrazy = nullptr;
    Ctl2D::CCtlBase* fontCrazy3 = nullptr;
    Ctl2D::CCtlBase* lightningBlue[2] = {};
    Ctl2D::CCtlBase* lightningYellow[2] = {};
    vzplay::SCrazyRefs crazy;
    // The screen's finish chain (sub-code 3) and free-style banner (sub-code 4, its kind).
    std::function<void()> startFinishEffect;
    std::function<void(uint8_t)> showFreeStyle;
};

// What the song screen's references already hold (the replay's screen finds the same names):
// everything but the team labels, the start announcement's window and the two callbacks.
SVZReplayEventTargets EventTargetsFrom(const vzplay::SScreenRefs& ui);
