// The room's message switch: the pet refresh's early delivery, the table from id to handler,
// the six ids the room answers itself, then the message to the open dialogs.
#include <algorithm>
#include <iterator>

#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "dialog/popups/ActiveDegreeDlg.h"
#include "net/Msg.h"
#include "state/StateMgr.h"
#include "state/lobby/LobbyHooks.h"
#include "state/room/StateRoom.h"
#include "system/services/MonsterHuntMgr.h"
#include "ui/QelUIMgr.h"
#include "ui/UIDialog.h"

namespace {
constexpr uint16_t kMsgPetRefresh = 11011;
constexpr uint16_t kMsgRoomRefresh = 3014;
constexpr uint16_t kMsgTaskStates = 13034;
constexpr uint16_t kMsgSeatItemAnimation = 14006;
constexpr uint32_t kCountdownMs = 30000;

// Step 3: while none of these is open, only the award exchange dialog gets the message.
const ERoomDialog kMainDialogs[] = {
    RDLG_MUSIC_SELECT, RDLG_PLAYER_INFO, RDLG_INVITE,       RDLG_ITEM_BAG,      RDLG_CHEER,       RDLG_PET_INFO,
    RDLG_MAIL,         RDLG_WARDROBE,    RDLG_OPTION,       RDLG_COHABIT_INFO,  RDLG_BABY,        RDLG_REFINE,
    RDLG_COMPOSE,      RDLG_TREASURE_HOUSE, RDLG_RIGHTS_GAME, RDLG_LOVE_TREE,   RDLG_RAINBOW,     RDLG_CERTIFICATE,
    RDLG_BANGLE_SHOW,  RDLG_VIP,         RDLG_EVENT_INQUIRIES, RDLG_WINGS,      RDLG_BANGLE,
};
// Step 3 otherwise, in this order.
const ERoomDialog kMainOrder[] = {
    RDLG_REFINE,      RDLG_COMPOSE,  RDLG_TREASURE_HOUSE, RDLG_RIGHTS_GAME, RDLG_LOVE_TREE,    RDLG_RAINBOW,
    RDLG_CERTIFICATE, RDLG_BANGLE_SHOW, RDLG_VIP,         RDLG_MAIL,        RDLG_WARDROBE,     RDLG_COHABIT_INFO,
    RDLG_EVENT_INQUIRIES, RDLG_MUSIC_SELECT, RDLG_PLAYER_INFO, RDLG_INVITE,  RDLG_ITEM_BAG,     RDLG_CHEER,
    RDLG_PET_INFO,    RDLG_BABY,     RDLG_OPTION,
};
// Step 4, always.
const ERoomDialog kOtherOrder[] = {
    RDLG_COHABIT_TASK, RDLG_PLANT, RDLG_ANGEL_ENTRY, RDLG_ANGEL_GIFT, RDLG_WISH,       RDLG_ANGEL,      RDLG_WISH_LIST,
    RDLG_WISH_GIFT_LIST, RDLG_PIECES, RDLG_BOSS,     RDLG_ITEM_SPLIT, RDLG_WINGS,      RDLG_BANGLE,
};

// Every reader of a message starts at its beginning: the switch's handler and each open dialog
// after it.
void Deliver(IStateDialog* dialog, CMsg* msg)
{
    if (!dialog)
        return;
    msg->Clear();
    dialog->OnNetMsg(msg);
}

void Notice(const char* text)
{
    if (CQelUIMgr* ui = CQelUIMgr::Get()) {
        ui->ShowNotice(1, 0, 0, 0);
        ui->SetNoticeText(text);
    }
}
} // namespace

const CStateRoom::SMsgRoute CStateRoom::kRoutes[] = {
#include "state/room/RoomMsgTable.inc"
};

size_t CStateRoom::GetRouteCount()
{
    return std::size(kRoutes);
}

// A binary search, so the table must be sorted by ascending id; an entry out of order could be
// missed. The search stops at the first id not below the one wanted: with 3010 and 3014 as
// neighbours, 3012 lands on 3014, fails the comparison and gives null.
const CStateRoom::SMsgRoute* CStateRoom::FindRoute(uint16_t id)
{
    const SMsgRoute* end = kRoutes + std::size(kRoutes);
    const SMsgRoute* at = std::lower_bound(kRoutes, end, id, [](const SMsgRoute& r, uint16_t v) { return r.id < v; });
    return at != end && at->id == id ? at : nullptr;
}

// The room acts first and the dialogs after it, so they see the state its handler left. The switch
// is reached only by ids with no table entry; adding one of these six to the table would silence
// its case here.
void CStateRoom::OnNetMsg(CMsg* msg)
{
    if (!msg)
        return;
    const uint16_t id = msg->GetID();
    // The pet dialog gets this message ahead of the room's handler; ForwardToDialogs leaves it out
    // later so that it is not handled twice.
    if (id == kMsgPetRefresh)
        Deliver(m_dialogs[RDLG_PET_INFO], msg);
    // The pet dialog may have read the message, so it is rewound for the handler.
    msg->Clear();
    if (!RouteTable(id, msg)) {
        switch (id) {
        case 4506: OnPromoterReplyPassed(); break;
        case 4516: Notice("回复消息已经向学员传递"); break;
        case 12310: OnMonsterCatalogue(); break;
        case 13061: OnTaskMarkerDone(); break;
        case 19005: OnRefineOpen(); break;
        case 61006: OnActivityClosed(); break;
        default: break;
        }
    }
    ForwardToDialogs(msg);
}

// True means the id is in the table, not that a handler ran: refreshes held back below and entries
// without a function also return true, which keeps them out of the switch. The dialogs still get
// the message.
bool CStateRoom::RouteTable(uint16_t id, CMsg* msg)
{
    const SMsgRoute* route = FindRoute(id);
    if (!route)
        return false;
    if (id == kMsgRoomRefresh && m_refusedMark != 0)
        return true;
    if (id == kMsgTaskStates && !IsOwnHouseRoom())
        return true;
    // Comes after the two filters, so a message held back is not traced.
    if (m_routeTrace)
        m_routeTrace(id, route->handler);
    if (route->fn)
        (this->*route->fn)(msg);
    // Cleared only once the handler has returned, so the handler still finds the request pending.
    if (id == kMsgSeatItemAnimation)
        m_itemRequestPending = 0;
    return true;
}

// Whether a main dialog is open is settled once at the start, but each slot is read at its turn,
// so a dialog closed by an earlier one's handling is passed over.
void CStateRoom::ForwardToDialogs(CMsg* msg)
{
    CStateMgr* mgr = CStateMgr::Get();
    // The overlay counts as open here though it gets no message from this method; with it alone
    // open, the award exchange dialog gets nothing.
    bool anyOpen = mgr && dynamic_cast<CActiveDegreeDlg*>(mgr->GetDialog(CStateMgr::DLG_OVERLAY));
    for (ERoomDialog kind : kMainDialogs)
        anyOpen = anyOpen || m_dialogs[kind];
    if (!anyOpen) {
        Deliver(m_dialogs[RDLG_EXCHANGE_AWARD], msg);
    } else {
        for (ERoomDialog kind : kMainOrder)
            if (!(kind == RDLG_PET_INFO && msg->GetID() == kMsgPetRefresh))
                Deliver(m_dialogs[kind], msg);
    }
    for (ERoomDialog kind : kOtherOrder)
        Deliver(m_dialogs[kind], msg);
}

// An answer of 0 makes the local player a trainee once: 255 then replaces it, so a repeated
// message only shows the notice.
void CStateRoom::OnPromoterReplyPassed()
{
    if (m_promoterAnswer == 0) {
        CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
        if (CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr)
            own->m_listByte1 = 1; // now a trainee
        m_promoterAnswer = 255;
    }
    Notice("回复消息已经向推广员传递");
}

void CStateRoom::OnMonsterCatalogue()
{
    if (CMonsterHuntMgr* hunt = CMonsterHuntMgr::Get())
        hunt->GetCatalog().ShowNewMonsterNotice();
}

void CStateRoom::OnTaskMarkerDone()
{
    if (IsOwnHouseRoom())
        m_taskMarkerState = 1;
}

// An open refine dialog is kept as it is rather than created again; the compose dialog is retired
// either way.
void CStateRoom::OnRefineOpen()
{
    if (!m_dialogs[RDLG_REFINE])
        Create(RDLG_REFINE);
    Retire(RDLG_COMPOSE);
}

// The overlay slot can hold other dialogs, so the cast picks out the one this message concerns;
// otherwise nothing happens.
void CStateRoom::OnActivityClosed()
{
    CStateMgr* mgr = CStateMgr::Get();
    if (auto* activity = mgr ? dynamic_cast<CActiveDegreeDlg*>(mgr->GetDialog(CStateMgr::DLG_OVERLAY)) : nullptr)
        activity->MarkClosed();
}

void CStateRoom::OnCountdownStart(CMsg*)
{
    StartCountdown(LocalNow() + kCountdownMs);
}

// Keeps an end time on the LocalNow clock, not a remaining time: started at 100000 ms, the
// countdown above ends at 130000. A second start replaces the first deadline.
void CStateRoom::StartCountdown(uint32_t deadline)
{
    m_countdownDeadline = deadline;
    m_countdownRunning = 1;
}

// The leading :: is needed: without it the method would call itself without end.
void CStateRoom::ReadIgnoredResult(CMsg* msg)
{
    ::ReadIgnoredResult(msg);
}

// The hook is optional; while none is set, the message is dropped.
void CStateRoom::HandleTimeSampleAck(CMsg* msg)
{
    if (LobbyLinks().timeSample)
        LobbyLinks().timeSample(msg);
}
