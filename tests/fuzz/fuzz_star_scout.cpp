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

#include "FuzzQuietNet.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/superstar/SuperStarCompany.h"
#include "data/superstar/SuperStarData.h"
#include "dialog/superstar/SuperStarDetectorDlg.h"
#include "dialog/superstar/SuperStarRecordDlg.h"
#include "net/Msg.h"
#include "platform/clock/LocalTime.h"
#include "platform/clock/NormalTimer.h"
#include "platform/clock/TimeSource.h"
#include "state/superstar/StarAgencyTimers.h"
#include "system/InstanceMgr.h"
#include "system/services/TimerTable.h"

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

struct SWorld {
    SWorld()
    {
        instance = std::make_unique<CInstanceMgr>(CreateNormalTimer(&clock), CreateLocalTime(&clock), new CFuzzCheckingNet);
        players.AddOrUpdatePlayer(CPlayerInfo(), true, false);
        std::strcpy(players.GetOwnInfo()->m_name, "Me");
        stars.SetStarLevelExp(1, 0);
        stars.SetStarLevelExp(2, 100);
        staragency::CreateTimerGroups(timers);
        scout.Create();
        const char table[] = "1 300 600 3600,1\n3 800 1800 3000,1\n";
        scout.ParseDetectorInfo(table, sizeof table - 1);
        record.Create();
    }
    plat::clock::FakeTimeSource clock{1000};
    std::unique_ptr<CInstanceMgr> instance;
    CTimerTable timers{&clock};
    CSuperStarData stars;
    CSuperStarCompany company;
    CPlayerInfoMgr players;
    Scout scout;
    Record record;
};

void Refill(SWorld& w)
{
    if (!w.company.GetCompany()) {
        auto record = std::make_unique<CompanyRecord>();
        std::strcpy(record->name, "Me");
        record->detectorLevel = 1;
        w.company.SetCompany(std::move(record));
    }
    if (w.stars.GetStarCount("Me") != 2) {
        w.stars.ClearStars();
        for (int32_t id = 0; id < 2; ++id) {
            auto star = std::make_unique<SuperStarInfo>();
            std::snprintf(star->name, sizeof star->name, "s%d", id);
            star->id = id + 1;
            star->experience = 150;
            for (int32_t i = 0; i < 10; ++i)
                star->SetItem(i % 5, 1130000 + i, i % 2, i - 2);
            w.stars.AddStar("Me", std::move(star));
        }
    }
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
