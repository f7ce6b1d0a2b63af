#pragma once
// The gift overlays of the festive events over the dancers, shared by the song states: for
// theme 1 the red envelopes, for 2 and 3 the chocolates and flowers, made into each seat's gift
// holder from the pictures of `folder`, with each seat's gift window (`folder` + "WinHonbbao%d.xml"
// or "WinLover%d.xml"); the windows' start effects join `listened`. Nothing for other themes.
#include <string>
#include <vector>

#include "state/gameplay/screen/GameplayPanelRefs.h"

namespace Ctl2D {
class CCtlBase;
class CEftBase;
} // namespace Ctl2D

namespace gameplay {

void CreateGiftOverlays(Ctl2D::CCtlBase* const (&holders)[6], int theme, const std::string& folder,
                        SSeatOverlays& overlays, std::vector<Ctl2D::CEftBase*>& listened);

} // namespace gameplay
