#pragma once
// Looks up the judgement words, the banners and the crazy gauge's chain of the second play
// style's song screen. The local words are looked up before the player windows are made: a
// player window's names end in its seat number and would otherwise hide the local stars'
// numbered names (seat 0's "AlphaPerfectStarIn0" is also star 0's).
#include "state/vz/play/VZPlayScreenRefs.h"

namespace vzplay {

extern const char* const kWordNames[5]; // Perfect, Great, Cool, Bad, Miss

void FindLocalWords(SJudgeWords& words);
void FindSeatWords(SJudgeWords& words, int seat);
// "Finish" or "FreeStyle": WinEft<name>, Scale<name>In, Trans<name>0-9, Trans<name>Out, ...
void FindBanner(SBanner& banner, const char* name);
void FindCrazyChain(SCrazyRefs& crazy);

// Shows a judgement word from its start: every effect of the word and its stars rewound, the
// scale-in started, the word's window shown.
void StartWord(SJudgeWord& word);
// A banner's effects rewound, its scale-in started and its window shown: the chain of its
// effects' ends runs the rest.
void StartBanner(SBanner& banner);
// Hides the five word windows.
void HideWords(SJudgeWords& words);
// The combo of a streak of perfects (hidden below 2; digits left alone above 100).
void ShowCombo(SJudgeWords& words, uint8_t streak);

} // namespace vzplay
