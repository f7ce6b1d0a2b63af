/*
 * Creates the agency screen's countdown groups in a timer table passed in by the caller and takes
 * them down again. Each group except kGroupSpare gets a listener that turns an expiry into one
 * network request. The two keyed groups sort their keys with the Less functions here, and their
 * listeners read the expired key back to tell the server which star is meant. Nothing is
 * remembered between calls, so whoever creates the groups must also remove them.
 */
#include "state/superstar/StarAgencyTimers.h"

#include "net/Msg.h"
#include "state/StateNet.h"

namespace staragency {

namespace {
constexpr uint16_t kMsgStudyOver = 63043;
constexpr uint16_t kMsgProductionOver = 63045;
constexpr uint16_t kMsgCompanyStatus = 63058;
constexpr uint16_t kMsgResearchOver = 63064;
constexpr uint16_t kMsgUpgradeOver = 63070;

void SendUpgradeOver(int32_t kind)
{
    CMsg msg(kMsgUpgradeOver);
    msg.Write(kind);
    StateNetSend(msg, 0);
}
} // namespace

// The name is cut before it is stored, so two names that agree in the kept bytes make equal keys.
StarStudyKey::StarStudyKey(const std::string& name)
    : m_name(name.substr(0, GbkCutLength(name.c_str(), name.size(), kMaxName)))
{
}

bool StarStudyKey::Less(const CTimerKey* a, const CTimerKey* b)
{
    // Byte order: the names' bytes compared as unsigned.
    return static_cast<const StarStudyKey*>(a)->m_name < static_cast<const StarStudyKey*>(b)->m_name;
}

// The id decides only between equal owners: ("A", 9) sorts before ("B", 1), and ("B", 1) before
// ("B", 2).
bool StarProductionKey::Less(const CTimerKey* a, const CTimerKey* b)
{
    // The unchecked casts require that this group holds StarProductionKey objects only.
    const auto* x = static_cast<const StarProductionKey*>(a);
    const auto* y = static_cast<const StarProductionKey*>(b);
    if (x->m_owner != y->m_owner)
        return x->m_owner < y->m_owner;
    return x->m_id < y->m_id;
}

void CreateTimerGroups(CTimerTable& table)
{
    for (uint32_t kind : {kGroupDetector, kGroupAcademy, kGroupResearchRoom}) {
        table.CreateGroup(kind);
        table.AddListener(kind, [kind](CTimerKey*) { SendUpgradeOver(int32_t(kind)); });
    }
    table.CreateGroup(kGroupSpare);
    table.CreateGroupWithCompare(kGroupStudy, &StarStudyKey::Less);
    table.AddListener(kGroupStudy, [](CTimerKey* key) {
        auto* study = dynamic_cast<StarStudyKey*>(key);
        if (!study)
            return;
        CMsg msg(kMsgStudyOver);
        msg << study->GetName();
        StateNetSend(msg, 0);
    });
    table.CreateGroupWithCompare(kGroupProduction, &StarProductionKey::Less);
    table.AddListener(kGroupProduction, [](CTimerKey* key) {
        auto* production = dynamic_cast<StarProductionKey*>(key);
        if (!production)
            return;
        CMsg msg(kMsgProductionOver);
        msg << production->GetOwner();
        msg.Write(production->GetId());
        StateNetSend(msg, 0);
    });
    table.CreateGroup(kGroupResearch);
    table.AddListener(kGroupResearch, [](CTimerKey*) { StateNetSend(CMsg(kMsgResearchOver), 0); });
    table.CreateGroup(kGroupPoll);
    table.AddListener(kGroupPoll, [](CTimerKey*) { StateNetSend(CMsg(kMsgCompanyStatus), 1); });
}

void RemoveTimerGroups(CTimerTable& table)
{
    // Relies on the group numbers running without a gap from 0 to kGroupCount - 1.
    for (uint32_t id = 0; id < kGroupCount; ++id)
        table.RemoveGroup(id, false);
}

} // namespace staragency
