#pragma once
// Which layout file the song screen loads and which of its controls the screen needs: special
// mode over key style over game mode, item battle over show time, show time over the other
// game modes.
#include <cstdint>
#include <string>
#include <vector>

namespace gameplay {

struct SScreenMode {
    uint8_t special = 0;      // room session: 1 and 3 angel, 2 monster hunt, 4 new-lean
    uint8_t keyStyle = 0;     // the state's normalised copy (0, 2..7)
    int gameMode = 0;         // the state's copy of the room's game mode
    uint8_t showTime = 0;     // 1 = show time
    uint8_t familyBattle = 0; // non-zero = family battle
    // What the mode panels add to the choice of names.
    uint8_t plainRoom = 0;    // the room's own bytes play the plain normal game
    uint8_t roomGameMode = 0; // the room's own game-mode byte
    uint8_t roomFamily = 0;   // the room's own family-battle byte
    uint8_t partner = 0;      // the partner game
    int giftTheme = 0;        // the options' gift theme
};

// The layout path below the UI package (always one of the sixteen files).
const char* ScreenLayoutFile(const SScreenMode& mode);

// The own life bar, score and rank show outside PK, show time, seven-lane and monster hunt.
bool OwnLifeBarApplies(const SScreenMode& mode);

// The controls and effects a layout chosen for `mode` must hold, in lookup order.
struct SRequiredNames {
    std::vector<std::string> controls;
    std::vector<std::string> effects;
};
SRequiredNames RequiredScreenNames(const SScreenMode& mode);
// The part of them the mode panels and the pet show need (appended by RequiredScreenNames).
void AppendPanelNames(const SScreenMode& mode, SRequiredNames& names);

} // namespace gameplay
