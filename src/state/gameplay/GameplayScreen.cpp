// The song state's screen as far as loading and play need it: the onlooker list and the effect
// pass's first-frame mark. The full screen of the mode (layouts, common controls, mode panels,
// overlays) replaces this file.
#include "state/gameplay/StateGameplay.h"

void CStateGameplay::Load2DInterface()
{
    m_bEffectsStarted = 0;
    RefreshOnlookers();
}
