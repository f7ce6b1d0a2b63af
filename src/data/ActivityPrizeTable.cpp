#include "data/ActivityPrizeTable.h"

#include "data/room/RoomSession.h"
#include "dialog/results/StatisticOwner.h"
#include "net/Msg.h"

namespace {
CActivityPrizeTable* g_pActivityPrizeTable = nullptr;
} // namespace

CActivityPrizeTable::CActivityPrizeTable() { g_pActivityPrizeTable = this; }

CActivityPrizeTable::~CActivityPrizeTable()
{
    if (g_pActivityPrizeTable == this)
        g_pActivityPrizeTable = nullptr;
}

CActivityPrizeTable* CActivityPrizeTable::Get() { return g_pActivityPrizeTable; }

bool CActivityPrizeTable::ReadStatus(CMsg& msg, SActivityStatus& out)
{
    SActivityStatus s;
    msg.Read(s.kind);
    if (s.kind < 2)
        msg.Read(s.value);
    else
        msg.Read(s.a).Read(s.b);
    if (msg.HasError())
        return false;
    out = s;
    return true;
}

void CActivityPrizeTable::Append(const SActivityStatus& status)
{
    if (m_status.size() < kMaxRecords)
        m_status.push_back(status);
}

bool CActivityPrizeTable::ApplyStatus(const SActivityStatus& status)
{
    const bool even = status.kind % 2 == 0;
    if (even) {
        m_status.clear();
        m_status.push_back(status);
        return true;
    }
    if (status.kind < 0)
        return false;
    switch (m_status.size()) {
    case 0: m_status.push_back(status); return true;
    case 1:
        if (m_status[0].kind % 2 != 0)
            m_status.clear();
        m_status.push_back(status);
        return true;
    case 2: m_status[1] = status; return true;
    default: return false;
    }
}

bool CActivityPrizeTable::FindValue(int32_t kind, int32_t* value) const
{
    for (const SActivityStatus& s : m_status)
        if (s.kind == kind) {
            if (value)
                *value = s.value;
            return true;
        }
    return false;
}

void LinkActivityPrizeTable(bool on)
{
    if (CRoomSession* room = CRoomSession::Get())
        room->emptyPrizeList = on ? std::function<void()>([] {
            if (CActivityPrizeTable* table = CActivityPrizeTable::Get())
                table->Clear();
        })
                                  : nullptr;
    StatisticLinks().deferredEvent = on ? std::function<bool(int32_t*)>([](int32_t* value) {
        const CActivityPrizeTable* table = CActivityPrizeTable::Get();
        const CRoomSession* room = CRoomSession::Get();
        return table && room && table->FindValue(room->GetRoomKind(), value);
    })
                                        : nullptr;
}
