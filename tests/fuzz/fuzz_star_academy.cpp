// The star academy's replies on arbitrary bodies: the first byte picks one of 63024, 63040,
// 63042, 63063, 63069 and the screen's notices 63201 and 63202 (or, past them, reads the rest as
// `AcademyInfo.txt`); the second moves the clock by that many seconds. The dialog has no layout
// (every control look-up finds nothing) and a company, four own stars in the four states and the
// academy's countdown groups. Nothing reads past a body; the own stars are never more than
// those held, and a frame runs after each message.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

#include "FuzzStarWorld.h"
#include "dialog/superstar/SuperStarAcademyDlg.h"
#include "net/Msg.h"

namespace fuzz_star_academy_target {

namespace {

using D = CSuperStarAcademyDlg;
const uint16_t kIds[] = {D::kMsgStudyAck,   D::kMsgStopAck,         D::kMsgStopAllAck,      D::kMsgUpgradeAck,
                         D::kMsgSpeedUpAck, D::kNoticeUpgradeDone, D::kNoticeStarsChanged};
constexpr size_t kChoices = sizeof kIds / sizeof kIds[0] + 1; // the last: the academy table

struct SWorld : SStarFuzzWorld {
    SWorld()
    {
        const char study[] = "1 100 10 5 2\n2 200 20 6 3\n3 200 30 7 4\n";
        stars.ParseDianPu(study, sizeof study - 1);
        dlg.Create();
        const char table[] = "1 500 600 2\n2 1000 3600 3\n";
        dlg.ParseAcademyInfo(table, sizeof table - 1);
    }
    D dlg;
};

void Refill(SWorld& w)
{
    EnsureOwnCompany(w.company, [](CompanyRecord& c) { c.academyLevel = 1; });
    EnsureOwnStars(w.stars, 4, [](SuperStarInfo& star, int32_t place) {
        star.state = place;
        star.level = place;
    });
}

} // namespace

} // namespace fuzz_star_academy_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzz_star_academy_target;
    static SWorld* w = new SWorld;
    if (size < 2)
        return 0;
    Refill(*w);
    const size_t choice = data[0] % kChoices;
    w->clock.Advance(data[1] * 1000u);
    w->timers.TickAll();
    if (choice == kChoices - 1) {
        w->dlg.ParseAcademyInfo(reinterpret_cast<const char*>(data + 2), size - 2);
    } else {
        CMsg msg(kIds[choice], data + 2, size - 2);
        w->dlg.OnNetMsg(&msg);
        if (msg.GetReadPos() > size - 2)
            __builtin_trap();
    }
    w->dlg.Update();
    if (w->stars.GetStarCount("Me") != 4)
        __builtin_trap();
    return 0;
}
