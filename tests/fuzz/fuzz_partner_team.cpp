// Any bytes as a partner-team answer or notice (the first byte picks the id of 12001..12028),
// and the same bytes as a partner prize file: the manager keeps its records within their fields
// and the table builds whole prizes or none.
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/player/PartnerPrize.h"
#include "data/player/PartnerTeamMgr.h"
#include "net/Msg.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    static CPartnerTeamMgr* team = [] {
        auto* t = new CPartnerTeamMgr;
        t->Init();
        return t;
    }();
    const uint16_t id = uint16_t(12001 + data[0] % 28);
    CMsg msg(id, data + 1, size - 1);
    team->OnNetMsg(&msg);
    team->Update();
    const PartnerTeamRecord& rec = team->GetTeam();
    if (rec.teamName[sizeof rec.teamName - 1] != 0 || rec.captain[sizeof rec.captain - 1] != 0 ||
        rec.member[sizeof rec.member - 1] != 0)
        __builtin_trap();
    CPartnerPrizeTable table;
    table.Parse(std::string(reinterpret_cast<const char*>(data), size));
    PartnerTeamRecord probe;
    uint8_t missing[CPartnerPrize::kMissingFlags];
    for (const auto& prize : table.GetPrizes()) {
        for (int32_t kind : prize->kinds)
            if (kind < 0 || kind >= CPartnerPrize::kKinds)
                __builtin_trap();
        prize->CanExchange(probe, missing);
    }
    return 0;
}
