// The treasure house on arbitrary bodies, without a layout: 63202-63218 and 2087 into a dialog
// whose board came from a valid open answer and whose hammer is up over a jar the input names
// (any index, the board's nine and others). The first byte picks the message and, with bit 7 set,
// changes a whole base message byte by byte so that the fuzzer reaches the fields behind the
// result; the second names the jar. The smash countdown's expiry follows each message. The
// smashed jar stays on the board, the obtained count never goes below zero, the hover mode is
// one of the two pointers.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "FuzzMessages.h"
#include "dialog/events/TreasureHouseDlg.h"
#include "net/Msg.h"
#include "platform/clock/TimeSource.h"
#include "system/services/TimerTable.h"

namespace fuzz_treasure_house_target {

namespace {
using D = CTreasureHouseDlg;
const uint16_t kIds[] = {D::kMsgOpenAck,  D::kMsgFlipAck,  D::kMsgRefreshAck,     D::kMsgExchangeAck,
                         D::kMsgBuyAck,   D::kMsgSmashAck, D::kMsgDriveDevilAck, D::kMsgMoneyAck};
constexpr size_t kKinds = sizeof kIds / sizeof kIds[0];

CMsg Base(uint16_t id)
{
    CMsg m(id);
    m.Write(int32_t(0));
    if (id == D::kMsgOpenAck) {
        // Badges, hammers, used, available, nine jars (jar 2 gold), days, ten results, coupons,
        // refreshes, bought.
        const int32_t board[] = {1, 2, 0, 0, 0, 0, 3, 5, 1, 3, 0, 2, 0, 0, 0, 0, 0, 0, -4, 4,
                                 -4, -5, 100082, 0, 0, 0, 0, 0, 0, 0, 12, 3, 1};
        for (int32_t v : board)
            m.Write(v);
        return m;
    }
    const int32_t contents[] = {100082, -1, -2, -3, -4, -5, -6, 2, 101254};
    for (int32_t v : contents)
        m.Write(v);
    return m;
}
} // namespace

} // namespace fuzz_treasure_house_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzz_treasure_house_target;
    if (size < 2)
        return 0;
    const uint8_t kind = data[0];
    const int jar = int(int8_t(data[1]));
    data += 2;
    size -= 2;
    const uint16_t id = kIds[(kind & 0x7F) % kKinds];
    std::vector<uint8_t> body(data, data + size);
    if (kind & 0x80)
        body = ChangedFuzzBody(Base(id), data, size);
    plat::clock::FakeTimeSource clock(1000);
    CTimerTable timers(&clock);
    D dlg;
    CMsg open = Base(D::kMsgOpenAck);
    dlg.OnNetMsg(&open);
    dlg.OnPlay(0, nullptr, 0);
    dlg.SmashJar(jar);
    CMsg msg(id, body.data(), body.size());
    dlg.OnNetMsg(&msg);
    dlg.OnSmashTimer();
    dlg.OnNetMsg(&msg);
    dlg.OnSmashTimer();
    if (dlg.GetSmashedJar() < -1 || dlg.GetSmashedJar() >= D::kJars || D::ObtainedCount() < 0)
        __builtin_trap();
    if (dlg.GetHoverMode() != D::kHoverNormal && dlg.GetHoverMode() != D::kHoverHammer)
        __builtin_trap();
    return 0;
}
