#pragma once
// What the own house and the shared house do alike with their interface: the slide effects and
// the 隐藏界面 / 显示界面 toggle.
#include <cstdint>

namespace Ctl2D {
class CEftBase;
} // namespace Ctl2D

namespace houseui {

constexpr int kSoundUiHide = 230, kSoundUiShow = 231;

// Restarts an effect from its first frame (null: nothing).
void RestartEffect(Ctl2D::CEftBase* effect);
// Shown (hidden 0): the interface slides out (`slideOut`), sound 230, only `uidisplay` on.
// Hidden: the slide-out stops, the interface slides in (`slideIn`), sound 231, only `uihide` on.
// Then `hidden` flips.
void ToggleInterface(uint8_t& hidden, Ctl2D::CEftBase* const (&slideIn)[2], Ctl2D::CEftBase* const (&slideOut)[2]);

} // namespace houseui
