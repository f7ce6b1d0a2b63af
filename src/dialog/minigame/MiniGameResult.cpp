/*
 * Packs the result of a garden game into one message, adding two flags read from the garden data
 * at the moment of sending, and forwards the mini-game flag to the state manager.
 */
#include "dialog/minigame/MiniGameResult.h"

#include "data/room/GardenData.h"
#include "dialog/baby/CoupleDlgUi.h"
#include "net/Msg.h"
#include "state/StateMgr.h"

namespace minigame {

bool SendResult(const SResult& r)
{
    // A together value above 1 matches neither case and is refused too.
    if (!((r.together == 0 && r.won == 1) || r.together == 1))
        return false;
    const CGardenData* garden = CGardenData::Get();
    const uint8_t home = garden ? uint8_t(garden->inMyHouse & 0xFF) : 0;
    const uint8_t together = garden ? uint8_t(garden->together & 0xFF) : 0;
    CMsg msg(kMsgResult);
    msg.Write(r.pot).Write(r.game).Write(r.together).Write(r.won).Write(r.difficulty).Write(home).Write(together);
    coupledlg::Send(msg, 1);
    return true;
}

void SetMiniGameFlag(bool on)
{
    if (CStateMgr* states = CStateMgr::Get())
        states->SetMiniGameFlag(on);
}

} // namespace minigame
