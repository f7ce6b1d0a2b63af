#pragma once
// What both song states' gift shows do with a seat's gift overlays: the screen's controls seen by
// their part in the show (`GiftSceneOf`), a picture shown from its first frame, a counter shown
// with its number (capped), an effect started, and the totals of what another dancer received.
// The song screen's award scenes and the second play style's gift show walk their own steps and
// times over these.
#include <cstddef>

#include "state/gameplay/screen/GameplayPanelRefs.h"
#include "state/gameplay/songend/GiftOverlays.h"

namespace Ctl2D {
class CCtlBase;
class CCtlNumLabel;
class CCtlStatic;
class CEftBase;
} // namespace Ctl2D

namespace gameplay {

// The overlays the screen made for one seat, by their part in the show.
SGiftScene GiftSceneOf(const SGiftOverlay& overlay);

void ShowGiftControl(Ctl2D::CCtlBase* control, bool show = true);
// Shown and its animation restarted.
void ShowGiftPicture(Ctl2D::CCtlStatic* picture);
// Shown with `count`, at most `cap`.
void ShowGiftCount(Ctl2D::CCtlNumLabel* counter, size_t count, size_t cap);
void StartGiftEffect(Ctl2D::CEftBase* effect);
// The crow of a dancer who received nothing.
void ShowNoGift(SGiftScene& scene);
// What another dancer received, `big` of kind A and `small` of kind B: both kinds take the two
// rows (A above) and the last two flying packets, one kind the second row and the last packet,
// none the crow.
void ShowGiftTotals(SGiftScene& scene, size_t big, size_t small, size_t cap);

} // namespace gameplay
