// The activity prize table's wires to the screens that use it; every entry looks the table up
// when it runs, so a message or a dialog after the table's deletion finds nothing to do.
#include "data/ActPrizeFile.h"
#include "data/ActivityPrizeTable.h"
#include "data/room/RoomSession.h"
#include "dialog/lobby/ActDlgLinks.h"
#include "dialog/results/StatisticOwner.h"
#include "state/StateServices.h"
#include "state/lobby/LobbyHooks.h"

namespace {

// Serves two hooks, the state services' consumer and the lobby's flags link; the table itself
// picks out the message it handles.
void OfferToTable(CMsg* msg)
{
    if (CActivityPrizeTable* table = CActivityPrizeTable::Get())
        table->OnNetMsg(msg);
}

void Link()
{
    // This hook is a member of the room session, so it can be set only while one exists; the other
    // hooks are reached without a session.
    if (CRoomSession* room = CRoomSession::Get())
        room->emptyPrizeList = [] {
            if (CActivityPrizeTable* table = CActivityPrizeTable::Get())
                table->Clear();
        };
    // Reports a value for the current room's kind. It is false without a table, a room or a
    // matching record, and `value` is then left alone.
    StatisticLinks().deferredEvent = [](int32_t* value) {
        const CActivityPrizeTable* table = CActivityPrizeTable::Get();
        const CRoomSession* room = CRoomSession::Get();
        return table && room && table->FindValue(room->GetRoomKind(), value);
    };
    ActPrizeFileLoader() = [](const std::string& path) {
        if (CActivityPrizeTable* table = CActivityPrizeTable::Get())
            table->LoadActAddPrizeFile(path);
    };
    GetStateServices().consumers.activityPrize = &OfferToTable;
    LobbyLinks().actPrizeFlags = &OfferToTable;
    LobbyLinks().actPrizeFileName = [] {
        const CActivityPrizeTable* table = CActivityPrizeTable::Get();
        return table ? table->GetVersion() : std::string();
    };
    // Hands out a pointer into the table, not a copy, so the dialog must not keep it beyond the
    // table's life.
    ActDlgLinks().activities = []() -> const ActivityList* {
        const CActivityPrizeTable* table = CActivityPrizeTable::Get();
        return table ? &table->GetActivities() : nullptr;
    };
}

// Clears the same hooks that Link sets; a hook added there needs its counterpart here. The room
// session may be gone by now, hence the test.
void Unlink()
{
    if (CRoomSession* room = CRoomSession::Get())
        room->emptyPrizeList = nullptr;
    StatisticLinks().deferredEvent = nullptr;
    ActPrizeFileLoader() = nullptr;
    GetStateServices().consumers.activityPrize = nullptr;
    LobbyLinks().actPrizeFlags = nullptr;
    LobbyLinks().actPrizeFileName = nullptr;
    ActDlgLinks().activities = nullptr;
}

} // namespace

void LinkActivityPrizeTable(bool on)
{
    if (on)
        Link();
    else
        Unlink();
}
