// The research room's and the recording studio's replies on arbitrary bodies: the first byte
// picks one of 63032, 63063, 63069, 63079 and the screen's notices 63201 and 63203 for the
// research room, 63052 and the notice 63202 for the studio (or, past them, reads the rest as
// `ResearchRoomInfo.txt` or `TechnologyInfo.txt`); the second moves the clock by that many
// seconds. The dialogs have no layout (every control look-up finds nothing) and a company with
// three technologies, three own stars and the agency's countdown groups. Nothing reads past a
// body, the technology under research is never outside the list, the own stars are never more
// than those held, and a frame runs after each message.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

#include "FuzzStarWorld.h"
#include "dialog/superstar/SuperStarManufactureDlg.h"
#include "dialog/superstar/SuperStarResearchRoomDlg.h"
#include "net/Msg.h"
#include "state/superstar/StateSuperStar.h"

namespace fuzz_star_research_target {

namespace {

using R = CSuperStarResearchRoomDlg;
using M = CSuperStarManufactureDlg;
const uint16_t kResearchIds[] = {R::kMsgResearchAck, R::kMsgUpgradeAck,    R::kMsgUpgradeSpeedUpAck,
                                 R::kMsgCancelAck,   R::kNoticeUpgradeDone, R::kNoticeResearchDone};
const uint16_t kStudioIds[] = {M::kMsgProduceAck, M::kNoticeStarsChanged};
constexpr size_t kResearchCount = sizeof kResearchIds / sizeof kResearchIds[0];
constexpr size_t kStudioCount = sizeof kStudioIds / sizeof kStudioIds[0];
constexpr size_t kChoices = kResearchCount + kStudioCount + 2; // the last two: the tables
constexpr int32_t kTechnologies = 3;

struct SWorld : SStarFuzzWorld {
    SWorld()
    {
        const char company[] = "1 100 110 10 2 200\n2 200 120 20 3 400\n";
        state.GetCompanyTable().Parse(company, sizeof company - 1);
        research.Create();
        studio.Create();
    }
    CStateSuperStar state;
    R research;
    M studio{&state};
};

void Refill(SWorld& w)
{
    if (!w.company.GetCompany() || w.company.GetTechnologyCount() != size_t(kTechnologies)) {
        w.company.Clear();
        auto record = std::make_unique<CompanyRecord>();
        std::strcpy(record->name, "Me");
        record->researchLevel = 1;
        record->level = 2;
        w.company.SetCompany(std::move(record));
        for (int32_t i = 0; i < kTechnologies; ++i)
            w.company.AddTechnology(std::string("5 10"), i * 2, std::string("10 20"));
    }
    EnsureOwnStars(w.stars, 3, [](SuperStarInfo& star, int32_t place) { star.state = place == 2 ? kStarProducing : kStarIdle; });
}

} // namespace

} // namespace fuzz_star_research_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzz_star_research_target;
    static SWorld* w = new SWorld;
    if (size < 2)
        return 0;
    Refill(*w);
    const size_t choice = data[0] % kChoices;
    w->clock.Advance(data[1] * 1000u);
    w->timers.TickAll();
    const char* text = reinterpret_cast<const char*>(data + 2);
    if (choice == kChoices - 2) {
        w->research.ParseResearchRoomInfo(text, size - 2);
    } else if (choice == kChoices - 1) {
        w->research.ParseTechnologyInfo(text, size - 2);
        for (const TechnologyRow& row : w->research.GetTechnologyTable())
            if (row.name.size() > 259)
                __builtin_trap();
    } else {
        CMsg msg(choice < kResearchCount ? kResearchIds[choice] : kStudioIds[choice - kResearchCount], data + 2, size - 2);
        if (choice < kResearchCount)
            w->research.OnNetMsg(&msg);
        else
            w->studio.OnNetMsg(&msg);
        if (msg.GetReadPos() > size - 2)
            __builtin_trap();
    }
    w->research.Update();
    w->studio.Update();
    const int32_t researching = w->company.GetCompany()->researching;
    if (researching < 0 || researching > kTechnologies || w->stars.GetStarCount("Me") != 3)
        __builtin_trap();
    return 0;
}
