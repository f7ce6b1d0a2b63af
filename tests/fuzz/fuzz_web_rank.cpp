// The ranking screen's answers on arbitrary bytes: byte 0 picks the message (a page answer of one
// of the nine lists, the own row, the integrate count, the friend's answer or a love-house
// message), byte 1 the list shown and the page labels clicked before it, the rest the body. The
// screen has no layout (every control look-up finds nothing). Nothing sent is broken, no page
// keeps more than ten rows, and the own row of a list is that list's form.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "FuzzQuietNet.h"
#include "data/room/CohabitRoomSession.h"
#include "net/Msg.h"
#include "platform/clock/LocalTime.h"
#include "platform/clock/NormalTimer.h"
#include "platform/clock/TimeSource.h"
#include "state/web/StateWeb.h"
#include "system/InstanceMgr.h"

namespace fuzz_web_rank_target {

namespace {

const uint16_t kIds[] = {55001, 55003, 55005, 55007, 55009, 55011, 55013, 55023, 55025,
                         55015, 55021, 2034,  13001, 13002, 13006, 13056};

using Tab = void (CStateWeb::*)(int, Ctl2D::ICtlInput*, int);
const Tab kTabs[] = {&CStateWeb::OnIntegrateCheck, &CStateWeb::OnLevelCheck,  &CStateWeb::OnAngelCheck,
                     &CStateWeb::OnWinCheck,       &CStateWeb::OnCharmCheck,  &CStateWeb::OnOnlineCheck,
                     &CStateWeb::OnFamousCheck,    &CStateWeb::OnAdmireCheck, &CStateWeb::OnIntimateCheck};

struct SWorld {
    SWorld()
    {
        instance = std::make_unique<CInstanceMgr>(CreateNormalTimer(&clock), CreateLocalTime(&clock), new CFuzzCheckingNet);
    }
    plat::clock::FakeTimeSource clock{1000};
    std::unique_ptr<CInstanceMgr> instance;
    CCohabitRoomSession house;
    std::unique_ptr<CStateWeb> state;
};

} // namespace

} // namespace fuzz_web_rank_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzz_web_rank_target;
    static SWorld* w = new SWorld;
    if (size < 2)
        return 0;
    const uint16_t id = kIds[data[0] % (sizeof kIds / sizeof kIds[0])];
    w->state = std::make_unique<CStateWeb>();
    w->state->SetReturnState(16);
    // The list shown (its page 0 asked for) and, with bit 7, the answer's page moved on by 下一组.
    ((*w->state).*kTabs[(data[1] & 0x7F) % 9])(0, nullptr, 0);
    if (data[1] & 0x80)
        w->state->OnRightPageClick(0, nullptr, 0);
    CMsg msg(id, data + 2, size - 2);
    w->state->OnNetMsg(&msg);
    // Twice: a second answer of the same list finds its page cached.
    CMsg again(id, data + 2, size - 2);
    w->state->OnNetMsg(&again);
    // A page is whole or absent (the admire list keeps only the rows it got): rows past ten of
    // an answer never spill into the next page.
    for (int kind = 0; kind < 9; ++kind) {
        if (kind == 7)
            continue;
        for (int page = 0; page < 50; ++page) {
            int rows = 0;
            for (int i = 0; i < 10; ++i)
                rows += w->state->GetCachedRow(kind, 10 * page + i) != nullptr;
            if (rows != 0 && rows != 10)
                __builtin_trap();
        }
    }
    w->state.reset();
    return 0;
}
