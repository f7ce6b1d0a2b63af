// The rights game dialog's answers on arbitrary bodies, without a layout: the status (63402),
// the state (63404), the action replies, the friends' list (63424), the log events (63431,
// 63432), the escapes, the score, the voucher exchange (63441) and the purchase (5003). The first
// byte picks the message (bit 7: a whole base message changed byte by byte), the second the
// status the dialog holds first (a noble with two attendants or an attendant); a few ticks of
// the countdowns follow. Counts are bounded by the body, names by 259 bytes, and indexes chosen
// before an answer that shortened the lists do nothing.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "dialog/events/RightsGameDlg.h"
#include "net/Msg.h"
#include "FuzzMessages.h"

namespace fuzz_rights_game_target {

namespace {
namespace m = rights_msg;
const uint16_t kIds[] = {m::kState,        m::kDataAck,      m::kBuyConfuseAck,  m::kBuyRescueAck, m::kBuySlotAck,
                         m::kTormentAck,   m::kReleaseAck,   m::kCurseAck,       m::kRescueListAck, m::kRescueAck,
                         m::kOwnEvent,     m::kFriendEvent,  m::kMasterGoneAck,  m::kAttendantGoneAck, m::kScoreAck,
                         m::kHeartExchangeAck, m::kBuyItemAck};
constexpr size_t kIdCount = sizeof(kIds) / sizeof(kIds[0]);

CMsg Status(uint32_t status)
{
    CMsg msg(m::kState);
    msg.Write(int32_t(0)).Write(status);
    for (int i = 0; i < 8; ++i)
        msg.Write(uint32_t(2));
    return msg;
}

CMsg State(bool noble)
{
    CMsg msg(m::kDataAck);
    msg.Write(int32_t(0)).Write(uint32_t(1)).Write(uint32_t(3)).Write(uint32_t(noble ? 2 : 0));
    if (noble) {
        msg.WriteString("aa").Write(uint32_t(1));
        msg.WriteString("bb").Write(uint32_t(0));
    } else {
        msg.WriteString("boss").Write(uint32_t(2));
    }
    msg.Write(uint32_t(240)).Write(uint32_t(800)).Write(uint32_t(1)).Write(uint32_t(2));
    msg.Write(uint32_t(4)).WriteString("a").WriteString("b").Write(uint32_t(25)).WriteString("c");
    return msg;
}

CMsg Base(uint16_t id)
{
    CMsg msg(id);
    msg.Write(int32_t(0));
    switch (id) {
    case m::kDataAck: return State(true);
    case m::kRescueListAck:
        msg.Write(uint32_t(10));
        for (int i = 0; i < 10; ++i)
            msg.WriteString("f").WriteString("n");
        msg.Write(uint32_t(2)).Write(uint32_t(9)).WriteString("x").WriteString("y").Write(uint32_t(10)).WriteString("z");
        break;
    case m::kOwnEvent: msg.Write(uint32_t(4)).WriteString("a").WriteString("b"); break;
    case m::kFriendEvent: msg.Write(uint32_t(9)).WriteString("a").WriteString("b"); break;
    case m::kAttendantGoneAck: msg.WriteString("aa"); break;
    case m::kScoreAck: msg.Write(uint32_t(750)); break;
    case m::kBuyItemAck: msg.Write(uint32_t(0)).Write(uint32_t(101246)); break;
    default: break;
    }
    return msg;
}
} // namespace

} // namespace fuzz_rights_game_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzz_rights_game_target;
    if (size < 2)
        return 0;
    const uint8_t kind = data[0];
    const bool noble = (data[1] & 1) == 0;
    data += 2;
    size -= 2;
    const uint16_t id = kIds[(kind & 0x7F) % kIdCount];
    std::vector<uint8_t> body(data, data + size);
    if (kind & 0x80)
        body = ChangedFuzzBody(Base(id), data, size);
    static int64_t seconds = 1000;
    CRightsGameDlg::SetClock([] { return seconds; });
    {
        CRightsGameDlg dlg;
        dlg.Create();
        CMsg status = Status(noble ? 2 : 3), state = State(noble), friends = Base(m::kRescueListAck);
        dlg.OnNetMsg(&status);
        dlg.OnNetMsg(&state);
        dlg.OnNetMsg(&friends);
        CMsg msg(id, body.data(), body.size());
        dlg.OnNetMsg(&msg);
        for (int tick = 0; tick < 3; ++tick) {
            seconds += 2;
            dlg.Update();
        }
        CMsg again(id, body.data(), body.size());
        dlg.OnNetMsg(&again);
    }
    CRightsGameDlg::SetClock(nullptr);
    return 0;
}
