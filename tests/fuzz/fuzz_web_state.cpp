// The web screen's message switch on arbitrary bytes: bytes 0-1 the message id (mostly the
// channel entry's answer), byte 2 whether an award exchange dialog is open, the rest the body.
// The screen has no layout (every control look-up finds nothing). Nothing sent is broken, and the
// open dialog reads every message from its start.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "FuzzQuietNet.h"
#include "FuzzReadingDlg.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "platform/clock/LocalTime.h"
#include "platform/clock/NormalTimer.h"
#include "platform/clock/TimeSource.h"
#include "state/web/StateWeb.h"
#include "system/InstanceMgr.h"
#include "ui/UIDialog.h"

namespace fuzz_web_state_target {

namespace {

using CCheckingNet = CFuzzCheckingNet;

using CReadingDlg = CFuzzReadingDlg;

struct SWorld {
    SWorld()
    {
        instance = std::make_unique<CInstanceMgr>(CreateNormalTimer(&clock), CreateLocalTime(&clock), new CCheckingNet);
    }
    plat::clock::FakeTimeSource clock{1000};
    std::unique_ptr<CInstanceMgr> instance;
    CRoomSession room;
    std::unique_ptr<CStateWeb> state;
};

} // namespace

} // namespace fuzz_web_state_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzz_web_state_target;
    static SWorld* w = new SWorld;
    if (size < 3)
        return 0;
    const uint16_t raw = uint16_t(data[0] | data[1] << 8);
    const uint16_t id = raw < 0xC000 ? uint16_t(CStateWeb::kMsgEnterChannelAck) : raw;
    w->state = std::make_unique<CStateWeb>();
    w->state->SetReturnState(data[2] >> 1);
    if (data[2] & 1)
        w->state->OpenExchangeAward(new CReadingDlg);
    CMsg msg(id, data + 3, size - 3);
    w->state->OnNetMsg(&msg);
    if (w->room.matchMode > 3)
        __builtin_trap();
    w->state.reset();
    return 0;
}
