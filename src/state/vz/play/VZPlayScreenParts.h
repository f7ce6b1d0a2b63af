#pragma once
// The parts of the second play style's screen that the song (state 13) and its replay (state 19)
// build alike: the song panel, the rank panel, the own judgement words and combo at their start,
// the sixteen overlay anchors with the seats' name plates, arrows and player windows, and the
// crazy gauge's controls at their start. Each fills the screen references; the caller binds the
// effects it listens to.
#include <cstdint>

#include "state/vz/play/VZPlayScreenRefs.h"

class CQelUIMgr;

namespace vzplay {

// Start1, Start2, the hidden song card, and the song's name and whole-number tempo (black text
// shadow, mode 2) from the enabled song list; a song the list lacks leaves the labels alone.
void FindSongPanel(SScreenRefs& r, int32_t songId);
// WinRank1 hidden, the place board's nick and score labels, the onlooker labels (black shadow,
// mode 1) and their title.
void FindRankPanel(SScreenRefs& r);
// The own judgement windows and stars, the banners' windows and labels and the combo hidden, the
// combo digits at 0.
void HideOwnJudgement(uint8_t mode);
// An anchor in each of the sixteen overlay layers (hidden), a name plate and a hidden turn arrow
// in anchors 0..5, the mode's player window in each, the seats' words found and hidden and their
// combo digits at 0; the seats' effects are appended to `r.endListened`.
void MakeSeatOverlays(CQelUIMgr& ui, SScreenRefs& r, uint8_t mode);
// The crazy gauge at its start: WinEftCrazyMove shown, the banners, letters, level pictures (but
// the first), lightnings, bonus and light hidden, the bonus counter rolling.
void FindCrazyGauge(SScreenRefs& r);
// The crazy gauge's value on its level pictures and letters: level 1 or 2 shows that level's
// picture alone, level 3 (full) hides the level font and every picture; the letters of the value
// shown, the rest hidden. Returns the level (0 below the first).
int32_t ShowGaugeLevel(SScreenRefs& r, int32_t gauge);
// Plays a gauge effect again from its start (a null effect is skipped).
void RestartGaugeEffect(Ctl2D::CEftBase* e);

} // namespace vzplay
