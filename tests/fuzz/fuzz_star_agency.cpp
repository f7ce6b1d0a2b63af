// The star-agency data on arbitrary bytes: the first byte picks what runs. 0..5: an answer
// (63004, 63006, 63014, 63016, 63020, or 63004 then 63006) with the rest as its body, read for
// the own player; 6..10: the rest as one of the five text tables (star levels, study rows,
// customer names, company rows, technology texts), then the technology steps of the table at
// levels from the bytes. Nothing sent is broken, every own star stays in all three indexes, a
// name stays within its field.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "FuzzQuietNet.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/superstar/CompanyTables.h"
#include "data/superstar/SuperStarCompany.h"
#include "data/superstar/SuperStarData.h"
#include "net/Msg.h"
#include "platform/clock/LocalTime.h"
#include "platform/clock/NormalTimer.h"
#include "platform/clock/TimeSource.h"
#include "system/InstanceMgr.h"

namespace fuzz_star_agency_target {

namespace {

using CCheckingNet = CFuzzCheckingNet;

struct SWorld {
    SWorld()
    {
        instance = std::make_unique<CInstanceMgr>(CreateNormalTimer(&clock), CreateLocalTime(&clock), new CCheckingNet);
        players.AddOrUpdatePlayer(CPlayerInfo(), true, false);
        std::strcpy(players.GetOwnInfo()->m_name, "Me");
    }
    plat::clock::FakeTimeSource clock{1000};
    std::unique_ptr<CInstanceMgr> instance;
    CSuperStarData stars;
    CPlayerInfoMgr players;
};

void CheckOwnStars(CSuperStarData& stars)
{
    if (stars.GetStarCount("Me") == 0)
        return;
    const StarSet& set = stars.GetStarSet("Me");
    if (set.ById().size() > set.Count() || set.ByState().size() != set.Count())
        __builtin_trap();
    for (const auto& [name, star] : set.ByName())
        if (std::strlen(star->name) >= sizeof star->name || name != star->name)
            __builtin_trap();
}

void Deliver(SWorld& w, uint16_t id, const uint8_t* body, size_t size)
{
    CMsg msg(id, body, size);
    switch (id) {
    case 63004: w.stars.OnMyStarsAck(&msg); break;
    case 63006: w.stars.OnStarItemsAck(&msg); break;
    case 63014: w.stars.OnPutOnAck(&msg); break;
    case 63016: w.stars.OnTakeOffAck(&msg); break;
    default: w.stars.OnBuyAck(&msg); break;
    }
}

} // namespace

} // namespace fuzz_star_agency_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzz_star_agency_target;
    static SWorld* w = new SWorld;
    if (size < 1)
        return 0;
    const int op = data[0] % 11;
    const uint8_t* body = data + 1;
    const size_t rest = size - 1;
    const char* text = reinterpret_cast<const char*>(body);
    static const uint16_t kIds[] = {63004, 63006, 63014, 63016, 63020};
    if (op < 5) {
        Deliver(*w, kIds[op], body, rest);
    } else if (op == 5) {
        Deliver(*w, 63004, body, rest);
        Deliver(*w, 63006, body, rest);
    } else if (op == 6) {
        w->stars.ParseStarLevels(text, rest);
    } else if (op == 7) {
        w->stars.ParseDianPu(text, rest);
        int32_t c = 0;
        for (int level : {-1, 0, 1, w->stars.GetDianPuRowCount(), w->stars.GetDianPuRowCount() + 1})
            (void)w->stars.GetDianPuRow(level, c, c, c, c);
    } else if (op == 8) {
        w->stars.ParseCustomerNames(text, rest);
        w->stars.ParseDemoView(text, rest);
    } else if (op == 9) {
        CompanyTable table;
        table.Parse(text, rest);
        if (table.GetRowCount() > rest)
            __builtin_trap();
        for (int32_t level : {-1, 0, 1, 0x7FFFFFFF})
            (void)table.Column(level, 6);
    } else {
        TechnologyTable table;
        table.Parse(text, rest);
        std::vector<int32_t> levels;
        for (size_t i = 0; i < rest && i < 16; ++i)
            levels.push_back(int32_t(int8_t(body[i])));
        CSuperStarCompany company;
        company.AddTechnologySteps(table, levels);
        auto record = std::make_unique<CompanyRecord>();
        record->researching = rest > 0 ? int8_t(body[0]) : 0;
        company.SetCompany(std::move(record));
        company.AdvanceTechnology(table);
        for (size_t t = 0; t < company.GetTechnologyCount() + 1; ++t)
            (void)company.GetTechNumber(t, int(rest % 4));
    }
    CheckOwnStars(w->stars);
    if (w->stars.GetStarCount("Me") > 64)
        w->stars.ClearStars();
    return 0;
}
