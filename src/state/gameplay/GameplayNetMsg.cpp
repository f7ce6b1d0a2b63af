// The song state's message dispatcher: every play message the server sends while a song runs
// goes by its id to one handler, and the three messages whose handling differs between the
// ordinary, team and couple games (4028, 4015/4107, 3007) go through a router by game mode. A
// message whose mode or feature has no handler yet is logged the first time it comes.
#include <string>

#include "net/Msg.h"
#include "state/StateDialog.h"
#include "state/gameplay/GameplayLog.h"
#include "state/gameplay/GameplayNetMsg.h"
#include "state/gameplay/GameplayTables.h"
#include "state/gameplay/StateGameplay.h"

namespace gameplay {

void PassToResultDialogs(CMsg& msg, IStateDialog* second, IStateDialog* first)
{
    for (IStateDialog* dialog : {second, first}) {
        if (!dialog)
            continue;
        msg.Clear();
        dialog->OnNetMsg(&msg);
    }
}

} // namespace gameplay

void CStateGameplay::OnNetMsg(CMsg* msg)
{
    if (!msg)
        return;
    switch (msg->GetID()) {
    case kMsgRecentNames: CopyRecentNames(msg); break;
    case kMsgActivityNotice: OnActivityNotice(msg); break;
    case kMsgGiftList: OnGiftList(msg); break;
    case kMsgRedBagList: OnRedBagList(msg); break;
    case kMsgLoveGiftList: OnRedBagList2(msg); break;
    case kMsgPlayerLeft: OnPlayerLeftMsg(msg); break;
    case kMsgOtherReport:
    case kMsgOtherReportPlimo: OnProgressMsg(msg); break;
    case kMsgShuffleArrived: OnShuffleList(msg); break;
    case kMsgStart: OnStartPlayMsg(msg); break;
    case kMsgSeatByte: {
        uint8_t ignored = 0;
        msg->Read(ignored);
        break;
    }
    case kMsgSeatMotion: OnSeatMotion(msg); break;
    case kMsgSeatWalk: OnSeatWalk(msg); break;
    case kMsgBubbleHit: OnBubbleHit(msg); break;
    case kMsgPairDropped: {
        uint32_t dropped[2] = {};
        msg->Read(dropped[0]).Read(dropped[1]);
        break;
    }
    case kMsgCatchAnswer: OnCatchAnswer(msg); break;
    case kMsgItemThrown: OnItemThrown(msg); break;
    case kMsgItemEnded: OnItemEnded(msg); break;
    case kMsgItemApplied: OnItemApplied(msg); break;
    case kMsgItemCharges: OnItemCharges(msg); break;
    case kMsgHuntNotice: OnHuntNotice(msg); break;
    case kMsgHuntMonsterLife: OnHuntMonsterLife(msg); break;
    case kMsgHuntCounterAttack: OnHuntCounterAttack(msg); break;
    case kMsgHunterHit: OnHunterHit(msg); break;
    // Other players and the server (GameplayOthers.cpp); 14005 reaches the same handler through
    // the room session before the state sees it.
    case 2030: OnXGTimeSampleAck(msg); break;
    case 3006: OnLeaveAck(msg); break;
    case 4036: OnPlayerJudge(msg); break;
    case 4045: OnPlayerEvent(msg); break;
    case 4047: OnPlayerShowTime(msg); break;
    case 4071: OnLifeRestoreCount(msg); break;
    case kMsgDrumRoll: OnPlayerRoll(msg); break;
    case 4075: OnRecordValue(msg); break;
    case 58002: OnResultNames(msg); break;
    case kMsgGameResult: OnGameResult(msg); break;
    // The rounds and the ending of the team games; in any other game they would end a round
    // nobody plays.
    case kMsgDuelFinished:
    case kMsgNextRound:
    case kMsgTurnPlate:
        if (gameplay::ModeGroup(m_nGameMode) != gameplay::GROUP_PK)
            LogUnhandledOnce(msg->GetID());
        else if (msg->GetID() == kMsgDuelFinished)
            OnDuelFinished(msg);
        else if (msg->GetID() == kMsgNextRound)
            OnNextRound(msg);
        else
            OnTurnPlateResult(msg);
        break;
    // Messages of modes and features whose handling is not built yet.
    case 4113: LogUnhandledOnce(msg->GetID()); break;
    default: break;
    }
    ForwardToStatisticDlg(msg);
}

void CStateGameplay::OnStartPlayMsg(CMsg* msg)
{
    // The team games (1, 7) start through their own rounds, the couple game (2) its own way.
    switch (gameplay::ModeGroup(m_nGameMode)) {
    case gameplay::GROUP_NORMAL: StartPlay(msg); break;
    case gameplay::GROUP_PK: OnPkStartPlay(msg); break;
    case gameplay::GROUP_COUPLE: OnCoupleStartPlay(msg); break;
    default: LogUnhandledOnce(msg->GetID()); break;
    }
}

void CStateGameplay::OnProgressMsg(CMsg* msg)
{
    switch (gameplay::ModeGroup(m_nGameMode)) {
    case gameplay::GROUP_NORMAL:
    case gameplay::GROUP_COUPLE: OnPlayProgress(msg); break;
    case gameplay::GROUP_PK: OnPkProgress(msg); break;
    default: break;
    }
    UpdateRanks();
}

void CStateGameplay::OnPlayerLeftMsg(CMsg* msg)
{
    switch (gameplay::ModeGroup(m_nGameMode)) {
    case gameplay::GROUP_NORMAL: OnPlayerLeft(msg); break;
    case gameplay::GROUP_PK: OnPkPlayerLeft(msg); break;
    case gameplay::GROUP_COUPLE: OnCouplePlayerLeft(msg); break;
    default: LogUnhandledOnce(msg->GetID()); break;
    }
    UpdateRanks();
}

void CStateGameplay::LogUnhandledOnce(uint16_t id)
{
    if (!m_unhandledLogged.insert(id).second)
        return;
    GameplayLogWarning("CStateGameplay::OnNetMsg", "message " + std::to_string(id) + " in game mode " +
                                                       std::to_string(m_nGameMode) + " is not handled yet");
}
