/*
 * Flattens the screen's control references into the set the recorded events write to.
 * EventTargetsFrom copies pointers only, so a control the layout lacks stays null in the result.
 * The team score labels and the two callbacks keep their empty defaults here, and whoever needs
 * them has to set them after the call.
 */
#include "state/replay/vz/VZReplayEventTargets.h"

SVZReplayEventTargets EventTargetsFrom(const vzplay::SScreenRefs& ui)
{
    SVZReplayEventTargets t;
    t.own = ui.words;
    // Copies the judgement words of the six seat windows, one window for each dancer seat.
    for (int s = 0; s < SVZReplayEventTargets::kSeats; ++s)
        t.seat[s] = ui.seat[s].words;
    t.winStartMusic = ui.songCard;
    t.start[0] = ui.start[0];
    t.start[1] = ui.start[1];
    t.winLogo = ui.winLogo;
    t.modeLogo = ui.modeLogo;
    t.logoIn = ui.logoIn;
    t.logoOut = ui.logoOut;
    t.logoAlphaOut = ui.logoAlphaOut;
    t.myScore = ui.myScore;
    t.myPetScore = ui.myPetScore;
    t.crazyMain = ui.crazyMain;
    t.crazyMoveMain = ui.crazyMoveMain;
    t.gaugeLine = ui.gaugeLine;
    t.bonusSmall = ui.bonusSmall;
    t.bonusLarge = ui.bonusLarge;
    t.bonusLargeAdd = ui.bonusLargeAdd;
    t.barLight = ui.barLight;
    t.fontLevel = ui.fontLevel;
    for (int i = 0; i < 3; ++i)
        t.levelPicture[i] = ui.levelPicture[i];
    t.fontCrazy = ui.fontCrazy;
    t.fontCrazy3 = ui.fontCrazy3;
    for (int i = 0; i < 2; ++i) {
        t.lightningBlue[i] = ui.lightningBlue[i];
        t.lightningYellow[i] = ui.lightningYellow[i];
    }
    t.crazy = ui.crazy;
    return t;
}
