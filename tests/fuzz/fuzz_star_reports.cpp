// The agency's report dialogs on arbitrary bodies: the first byte picks the day report's 63075,
// the rankings' 63085 and 63087, the customers' 63055 (or, past them, reads the rest as
// `CustomerInfo.txt`). The dialogs have no layout (every control look-up finds nothing); the
// customers read a map of three kinds. Nothing reads past a body, the rank lists hold no more
// than the pages' entries, and the customers keep their page.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>

#include "FuzzQuietNet.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/superstar/SuperStarData.h"
#include "dialog/superstar/SuperStarCustomerDlg.h"
#include "dialog/superstar/SuperStarDailyGradeDlg.h"
#include "dialog/superstar/SuperStarRankDlg.h"
#include "net/Msg.h"
#include "platform/clock/LocalTime.h"
#include "platform/clock/NormalTimer.h"
#include "platform/clock/TimeSource.h"
#include "state/superstar/StateSuperStar.h"
#include "system/InstanceMgr.h"

namespace fuzz_star_reports_target {

namespace {

enum EChoice { kDays, kLevelRank, kSalesRank, kKinds, kTable, kChoices };

struct SWorld {
    SWorld()
    {
        instance = std::make_unique<CInstanceMgr>(CreateNormalTimer(&clock), CreateLocalTime(&clock), new CFuzzCheckingNet);
        players.AddOrUpdatePlayer(CPlayerInfo(), true, false);
        std::strcpy(players.GetOwnInfo()->m_name, "Me");
        kinds[0] = {0, 10, 1};
        kinds[4] = {4, 50, 4};
        kinds[59] = {59, 5, 3};
        grade.Create();
        rank.Create();
        customers.Create();
    }
    plat::clock::FakeTimeSource clock{1000};
    std::unique_ptr<CInstanceMgr> instance;
    CSuperStarData stars;
    CPlayerInfoMgr players;
    std::map<int32_t, CustomerKind> kinds;
    CSuperStarDailyGradeDlg grade;
    CSuperStarRankDlg rank;
    CSuperStarCustomerDlg customers{&kinds};
};

} // namespace

} // namespace fuzz_star_reports_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzz_star_reports_target;
    static SWorld* w = new SWorld;
    if (size < 1)
        return 0;
    const int choice = data[0] % kChoices;
    const uint8_t* body = data + 1;
    const size_t length = size - 1;
    if (choice == kTable) {
        w->customers.ParseCustomerInfo(reinterpret_cast<const char*>(body), length);
        return 0;
    }
    const uint16_t ids[] = {CSuperStarDailyGradeDlg::kMsgDaysAck, CSuperStarRankDlg::kMsgLevelRankAck,
                            CSuperStarRankDlg::kMsgSalesRankAck, CSuperStarCustomerDlg::kMsgKindsAck};
    CMsg msg(ids[choice], body, length);
    if (choice == kDays)
        w->grade.OnNetMsg(&msg);
    else if (choice == kKinds)
        w->customers.OnNetMsg(&msg);
    else
        w->rank.OnNetMsg(&msg);
    if (msg.GetReadPos() > length)
        __builtin_trap();
    StarRankEntry entry;
    // One answer stores at most a page of ten from its page on; positions come from a byte.
    if (w->stars.GetRankEntry(1, 256, entry) || w->stars.GetRankEntry(2, 256, entry))
        __builtin_trap();
    if (w->customers.GetPage() != 0)
        __builtin_trap();
    return 0;
}
