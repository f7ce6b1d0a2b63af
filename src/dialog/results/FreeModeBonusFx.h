#pragma once
// The free-mode bonus of the results dialog: in free mode the experience and G bonus grows with
// the seated players, and the dialog blinks its two marks and shows the players past the first.
// The dialog creates it with its screen, animates it every frame and hands it each result entry.
#include <cstdint>

class CPlayerInfo;
namespace Ctl2D {
class CCtlBase;
}

// Whether the room session's free mode is active (the bonus shows and places read 8).
bool FreeModeActive();
// A result entry of a free-mode song reads place 8 (its mode byte).
void FreeModeMarkResult(CPlayerInfo& entry);

class CFreeModeBonusFx {
public:
    static constexpr uint32_t kBlinkMs = 300;
    // Finds `eftExp`, `FM_Exp`, `eftG`, `FM_G`; all four show only in free mode with more than one
    // playing seat taken and a playing local seat.
    bool Create();
    // Each frame while free mode is active: the blink of the two marks, the players past the first.
    void Animate();
    // The local seat's entry: without a result, or with one player alone, the bonus is hidden.
    void HideForSeat(const CPlayerInfo& entry);
    Ctl2D::CCtlBase* Control(int index) const { return index >= 0 && index < 4 ? m_controls[index] : nullptr; }

private:
    // eftExp, FM_Exp, eftG, FM_G
    Ctl2D::CCtlBase* m_controls[4] = {};
};
