// The song state's per-frame step as far as the loading, start, report and leave need it: the
// state's full frame step (labels, award scenes) replaces this file.
#include "avatar/Dancer.h"
#include "net/Msg.h"
#include "state/gameplay/GameplayLog.h"
#include "state/gameplay/GameplayTables.h"
#include "state/gameplay/StateGameplay.h"
#include "system/motion/DanceSeq.h"

void CStateGameplay::StepFrame()
{
    if (gameplay::ModeGroup(m_nGameMode) == gameplay::GROUP_NORMAL)
        UpdateGame();
}
