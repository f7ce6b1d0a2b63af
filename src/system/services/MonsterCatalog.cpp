/*
 * Owns the monster entries in a map ordered by index and hands out bare pointers to them. The
 * catalogue message updates entries filed beforehand, compares each new degree with the stored one
 * and sets a flag. The notice call later reads and clears that flag, so receiving and announcing
 * stay separate steps.
 */
#include "system/services/MonsterCatalog.h"

#include <string>
#include <utility>

#include "net/Msg.h"
#include "state/StateServices.h"
#include "system/base/LogMgr.h"
#include "system/services/MonsterTable.h"

CMonsterCatalog::~CMonsterCatalog()
{
    Clear();
}

CMonsterInfo* CMonsterCatalog::FindInfo(const uint16_t* index)
{
    CMonsterEntry* entry = FindEntry(index);
    return entry ? entry->GetInfo() : nullptr;
}

CMonsterEntry* CMonsterCatalog::FindEntry(const uint16_t* index) const
{
    if (!index)
        return nullptr;
    const auto found = m_entries.find(*index);
    return found == m_entries.end() ? nullptr : found->second.get();
}

// The parameter owns the entry, so one refused for an occupied index is destroyed when the call
// returns.
bool CMonsterCatalog::AddEntry(const uint16_t* index, std::unique_ptr<CMonsterEntry> entry)
{
    if (!index || !entry)
        return false;
    return m_entries.emplace(*index, std::move(entry)).second;
}

void CMonsterCatalog::Clear()
{
    m_entries.clear();
}

void CMonsterCatalog::ListEntries(std::vector<CMonsterEntry*>* out, const int32_t* start, const int32_t* count) const
{
    if (!out)
        return;
    out->clear();
    const int64_t total = int64_t(m_entries.size());
    int64_t first = 0, end = total;
    if (start && count && *start >= 0 && *count >= 0) {
        // Positions count entries, not indices: with 23 entries, start 20 and count 6 give first
        // 20 and end 23, thus three entries. The sum is taken in 64 bits and cannot overflow.
        first = *start;
        end = first + *count >= total ? total : first + *count;
    }
    int64_t position = 0;
    for (const auto& [index, entry] : m_entries) {
        if (position >= first && position < end)
            out->push_back(entry.get());
        ++position;
    }
}

void CMonsterCatalog::OnCatalogAck(CMsg* msg)
{
    if (!msg)
        return;
    bool found = false;
    size_t read = 0;
    for (uint16_t index = 1; index <= monsterhunt::kMonsterCount; ++index) {
        int16_t degree = 0;
        msg->Read(degree);
        if (msg->HasError())
            break;
        // Counted before the lookup, because an index without an entry still takes its degree off
        // the message.
        ++read;
        CMonsterEntry* entry = FindEntry(&index);
        if (!entry)
            continue;
        const int32_t state = degree == -1 ? MONSTER_UNMET : degree == 0 ? MONSTER_SEEN : degree > 0 ? MONSTER_TAMING : -1;
        if (state >= 0)
            entry->SetState(&state);
        // Must be read before SetTameDegree overwrites it: going from -1 to 0 marks a new monster,
        // going from 0 to 40 does not.
        const int16_t previous = entry->GetTameDegree();
        if (!found && previous < 0 && previous < degree)
            found = true;
        entry->SetTameDegree(&degree);
    }
    if (read < monsterhunt::kMonsterCount)
        if (CLogMgr* log = CLogMgr::Get())
            log->Write(LOG_WARNING, ".\\system\\services\\MonsterCatalog", __LINE__, "CMonsterCatalog::OnCatalogAck",
                       ("catalogue 12310 holds " + std::to_string(read) + " of 23 degrees: those read are applied").c_str());
    // Entries start at degree -1, so the first catalogue would report each monster already met as
    // new.
    if (m_firstLoad) {
        m_firstLoad = 0;
        m_newMonster = 0;
    } else {
        m_newMonster = found ? 1 : 0;
    }
}

void CMonsterCatalog::ShowNewMonsterNotice()
{
    if (!m_newMonster)
        return;
    m_newMonster = 0;
    if (IStateUiHooks* ui = GetStateServices().ui) {
        ui->ShowNotice(1, 0, 0, 0);
        ui->SetNoticeText(kNewMonsterText);
    }
}
