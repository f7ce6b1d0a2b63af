#include "system/services/MonsterHuntLinks.h"

#include <string>
#include <vector>

#include "data/player/PlayerInfo.h"
#include "dialog/pet/MonsterCatalogueLinks.h"
#include "dialog/results/StatisticOwner.h"
#include "system/services/MonsterHuntMgr.h"

namespace monsterhunt {

// One catalogue entry as the capture panel shows it: the catalogue index is the kind byte of the
// taming request and the number in the cell; the tier is the class (2: an advanced monster);
// the model is the monster's pet record (its species, growth stage 1).
SMonsterEntry PanelEntry(const CMonsterEntry& entry)
{
    SMonsterEntry out;
    const int32_t state = entry.GetState();
    out.state = uint8_t(state >= 0 && state <= 2 ? state : 0);
    out.kind = uint8_t(entry.GetIndex());
    out.number = entry.GetIndex();
    out.progress = entry.GetTameDegree();
    out.needed = uint16_t(entry.GetRequiredDegree());
    if (CMonsterInfo* info = entry.GetInfo()) {
        out.name = info->GetName();
        out.petKind = info->GetSpecies();
        out.monsterClass = info->GetTier();
        if (auto pet = info->CreatePetRecord()) {
            out.lookSpecies = pet->m_kind;
            out.lookStage = pet->m_stage;
        }
    }
    return out;
}

std::vector<SMonsterEntry> PanelEntries(int start, int count)
{
    std::vector<SMonsterEntry> out;
    CMonsterHuntMgr* hunt = CMonsterHuntMgr::Get();
    if (!hunt)
        return out;
    std::vector<CMonsterEntry*> entries;
    const int32_t s = start, c = count;
    hunt->GetCatalog().ListEntries(&entries, &s, &c);
    for (const CMonsterEntry* entry : entries)
        out.push_back(PanelEntry(*entry));
    return out;
}

} // namespace monsterhunt

void LinkMonsterCatalogue(bool on)
{
    SMonsterCatalogueLinks& panel = MonsterCatalogueLinks();
    SStatisticLinks& results = StatisticLinks();
    if (!on) {
        panel = SMonsterCatalogueLinks{};
        results.huntPointsNeeded = nullptr;
        return;
    }
    panel.entries = &monsterhunt::PanelEntries;
    panel.size = [] {
        CMonsterHuntMgr* hunt = CMonsterHuntMgr::Get();
        return hunt ? int(hunt->GetCatalog().GetCount()) : 0;
    };
    // The next title's points: the top of the band the points are in; 0 past the last title.
    panel.nextTarget = [](int32_t points) {
        int32_t low = 0, high = 0;
        CMonsterHuntMgr::RankRangeOf(points, &low, &high);
        return high;
    };
    panel.titleName = [](int32_t target) { return std::string(CMonsterHuntMgr::HunterTitleOf(target)); };
    panel.requestList = [] {
        if (CMonsterHuntMgr* hunt = CMonsterHuntMgr::Get())
            hunt->RequestCatalog();
    };
    panel.tame = [](uint8_t kind, const std::string* name) {
        CMonsterHuntMgr* hunt = CMonsterHuntMgr::Get();
        if (!hunt)
            return;
        if (name)
            hunt->SendTameWithName(&kind, name);
        else
            hunt->SendTame(&kind);
    };
    results.huntPointsNeeded = [] {
        int32_t low = 0, high = 0;
        if (CMonsterHuntMgr* hunt = CMonsterHuntMgr::Get())
            hunt->GetOwnRankRange(&low, &high);
        return high;
    };
}
