#pragma once
// Which song selection a normal room makes for its host, by the room's play style: the normal
// dialog, the second play style's or the plimo one; the plimo dialog and the colourful mode's
// normal dialog need the keyboard and are refused to a dance-mat player with a notice text.
#include <cstdint>

class CMusicSelDlg;

enum class EMusicSelKind : uint8_t { NORMAL, VZ, PLIMO, REFUSED };

struct SMusicSelChoice {
    EMusicSelKind kind = EMusicSelKind::NORMAL;
    const char* refusal = nullptr; // the notice text when refused
};

// `keyboardPlay` 1 for the keyboard, 0 for the dance mat.
SMusicSelChoice ChooseMusicSelDlg(uint8_t playStyle, uint8_t specialMode, uint8_t keyboardPlay);
// A new dialog of the kind (null for REFUSED).
CMusicSelDlg* MakeMusicSelDlg(EMusicSelKind kind);
