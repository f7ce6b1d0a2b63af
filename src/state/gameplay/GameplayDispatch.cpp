// The song state's message routing as far as the loading, start, report, gift and leave messages
// need it: the state's full dispatcher (every play message, the routes by game mode, the
// dialogs) replaces this file.
#include "avatar/Dancer.h"
#include "net/Msg.h"
#include "state/gameplay/GameplayLog.h"
#include "state/gameplay/GameplayTables.h"
#include "state/gameplay/StateGameplay.h"
#include "system/motion/DanceSeq.h"

void CStateGameplay::OnNetMsg(CMsg* msg)
{
    if (!msg)
        return;
    switch (msg->GetID()) {
    case kMsgStart: StartPlay(msg); break;
    case kMsgPlayerLeft: OnPlayerLeft(msg); break;
    case kMsgRecentNames: CopyRecentNames(msg); break;
    case kMsgActivityNotice: OnActivityNotice(msg); break;
    case kMsgBubbleHit: OnBubbleHit(msg); break;
    case kMsgCatchAnswer: OnCatchAnswer(msg); break;
    case kMsgShuffleArrived: m_bShuffleListReceived = 1; break;
    case kMsgOtherReport:
    case kMsgOtherReportPlimo: OnOtherReport(msg); break;
    case kMsgRedBagList: OnRedBagList(msg); break;
    case kMsgLoveGiftList: OnRedBagList2(msg); break;
    case kMsgBackToHall: OnBackToHallAck(msg); break;
    default: break;
    }
}

void CStateGameplay::OnOtherReport(CMsg* msg)
{
    uint8_t seat = 0;
    uint32_t segment = 0;
    float budget = 0.0f;
    msg->Read(seat).Read(segment).Read(budget);
    if (msg->HasError() || seat >= kSlots) {
        GameplayLogWarning("CStateGameplay::OnOtherReport", "progress report with seat " + std::to_string(seat) +
                                                                " ignored");
        return;
    }
    const uint8_t slot = m_nSeatToSlot[seat];
    if (slot >= kSlots || !m_pDancer[slot] || m_pDancer[slot] == m_pMyDancer)
        return;
    if (!m_pDanceSeq || segment >= m_pDanceSeq->GetSegmentCount())
        return;
    // A report of segment s announces what its player dances at segment s + 2.
    auto& queue = m_queSlotDance[slot];
    if (queue.size() < 64)
        queue.push_back({segment + 2, budget});
    m_bQueueActive[slot] = 1;
}
