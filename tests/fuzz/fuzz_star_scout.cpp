// The talent scout's and the star record's replies on arbitrary bodies: the first byte picks one
// of the scout's 63008, 63010, 63012, 63063, 63069 and 63201, the record's 63081 and 63083 (and
// the store's answers it redraws after), or, past them, reads the rest as `DetectorInfo.txt`; the
// second moves the clock by that many seconds. The dialogs have no layout (every control look-up
// finds nothing), a company and two own stars with items. Nothing reads past a body, the report
// never holds more than four candidates, and a frame runs after each message.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

#include "FuzzStarWorld.h"
#include "dialog/superstar/SuperStarDetectorDlg.h"
#include "dialog/superstar/SuperStarRecordDlg.h"
#include "net/Msg.h"

namespace fuzz_star_scout_target {

namespace {

using Scout = CSuperStarDetectorDlg;
using Record = CSuperStarRecordDlg;
const uint16_t kScoutIds[] = {Scout::kMsgReportAck,  Scout::kMsgSignAck,    Scout::kMsgRenewAck,
                              Scout::kMsgUpgradeAck, Scout::kMsgSpeedUpAck, Scout::kNoticeUpgradeDone};
const uint16_t kRecordIds[] = {Record::kMsgDismissAck, Record::kMsgLevelUpAck, Record::kMsgPutOnAck,
                               Record::kMsgTakeOffAck, Record::kMsgBuyAck,     Record::kMsgMyStarsAck};
constexpr size_t kScouts = sizeof kScoutIds / sizeof kScoutIds[0];
constexpr size_t kRecords = sizeof kRecordIds / sizeof kRecordIds[0];
constexpr size_t kChoices = kScouts + kRecords + 1; // the last: the level table

struct SWorld : SStarFuzzWorld {
    SWorld()
    {
        stars.SetStarLevelExp(1, 0);
        stars.SetStarLevelExp(2, 100);
        scout.Create();
        const char table[] = "1 300 600 3600,1\n3 800 1800 3000,1\n";
        scout.ParseDetectorInfo(table, sizeof table - 1);
        record.Create();
    }
    Scout scout;
    Record record;
};

void Refill(SWorld& w)
{
    EnsureOwnCompany(w.company, [](CompanyRecord& c) { c.detectorLevel = 1; });
    EnsureOwnStars(w.stars, 2, [](SuperStarInfo& star, int32_t) {
        star.experience = 150;
        for (int32_t i = 0; i < 10; ++i)
            star.SetItem(i % 5, 1130000 + i, i % 2, i - 2);
    });
}

} // namespace

} // namespace fuzz_star_scout_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzz_star_scout_target;
    static SWorld* w = new SWorld;
    if (size < 2)
        return 0;
    Refill(*w);
    const size_t choice = data[0] % kChoices;
    w->clock.Advance(data[1] * 1000u);
    w->timers.TickAll();
    if (choice == kChoices - 1) {
        w->scout.ParseDetectorInfo(reinterpret_cast<const char*>(data + 2), size - 2);
    } else {
        const uint16_t id = choice < kScouts ? kScoutIds[choice] : kRecordIds[choice - kScouts];
        CMsg msg(id, data + 2, size - 2);
        if (choice < kScouts)
            w->scout.OnNetMsg(&msg);
        else
            w->record.OnNetMsg(&msg);
        if (msg.GetReadPos() > size - 2)
            __builtin_trap();
    }
    w->scout.Update();
    if (w->scout.GetReport().size() > size_t(Scout::kCandidates))
        __builtin_trap();
    if (w->record.GetPosition() < 0 || w->record.GetPage() < 0)
        __builtin_trap();
    return 0;
}
