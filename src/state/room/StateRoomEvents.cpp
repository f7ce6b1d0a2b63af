// The event answers in the room: the boss event (2168) and the rainbow task's state (63301).
// Their values go into the player information manager, where the event dialogs read them, and
// the event's dialog opens anew (a dialog already open is replaced, never left unowned).
#include "data/BodyReader.h"
#include "data/player/PlayerInfoMgr.h"
#include "net/Msg.h"
#include "state/room/StateRoom.h"
#include "system/base/LogMgr.h"
#include "ui/QelUIMgr.h"

void CStateRoom::OnBossEvent(CMsg* msg)
{
    CBodyReader reader(*msg);
    int32_t first = 0, second = 0, seconds = 0;
    reader >> first >> second >> seconds;
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    if (!reader.Ok()) {
        if (CLogMgr* log = CLogMgr::Get())
            log->Write(LOG_WARNING, kSource, __LINE__, "CStateRoom::OnBossEvent", "the boss event's values end early: nothing is kept");
        return;
    }
    if (!players)
        return;
    // The arrival is on the local clock, which the hall stores too and the event dialog reads.
    players->m_bossEvent.Start(first, second, seconds, LocalNow());
    Retire(RDLG_BOSS);
    Create(RDLG_BOSS);
}

void CStateRoom::OnRainbowState(CMsg* msg)
{
    CBodyReader reader(*msg);
    const int32_t result = reader.Get<int32_t>();
    if (!reader.Ok())
        return;
    if (result == -1) {
        if (CQelUIMgr* ui = CQelUIMgr::Get()) {
            ui->ShowNotice(1, 0, 0, 0);
            ui->SetNoticeText("数据库错误");
        }
        return;
    }
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    if (result != 0 || !players)
        return;
    if (!players->StoreRainbowState(reader, LocalNow())) {
        if (CLogMgr* log = CLogMgr::Get())
            log->Write(LOG_WARNING, kSource, __LINE__, "CStateRoom::OnRainbowState", "the rainbow values end early: nothing is kept");
        return;
    }
    Retire(RDLG_RAINBOW);
    Create(RDLG_RAINBOW);
}
