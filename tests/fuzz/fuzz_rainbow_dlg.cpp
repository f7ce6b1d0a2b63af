// The rainbow task dialog's answers (63303..63315) on arbitrary bodies, without a layout, over a
// player information manager of its own. The first byte picks the answer and, with bit 7 set,
// changes a successful answer byte by byte so that the fuzzer reaches the fields behind its
// result. A body too short for its fields changes no ring, and nothing reads past a body.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "data/player/PlayerInfoMgr.h"
#include "dialog/lobby/RainbowDlg.h"
#include "net/Msg.h"
#include "FuzzMessages.h"

namespace fuzz_rainbow_dlg_target {

namespace {
const uint16_t kIds[] = {CRainbowDlg::kMsgAcceptAnswer,    CRainbowDlg::kMsgSubmitAnswer, CRainbowDlg::kMsgResetAnswer,
                         CRainbowDlg::kMsgTransformAnswer, CRainbowDlg::kMsgSkipWaitAnswer, CRainbowDlg::kMsgSaveAnswer,
                         CRainbowDlg::kMsgWaitTime};

CMsg Base(uint16_t id)
{
    CMsg m(id);
    if (id == CRainbowDlg::kMsgWaitTime)
        return m.Write(int32_t(5)), m;
    m.Write(int32_t(0));
    switch (id) {
    case CRainbowDlg::kMsgAcceptAnswer: m.Write(uint8_t(3)); break;
    case CRainbowDlg::kMsgSubmitAnswer: m.Write(uint8_t(3)).Write(uint8_t(0)).Write(uint8_t(20)); break;
    case CRainbowDlg::kMsgTransformAnswer: m.Write(uint8_t(1)).Write(uint8_t(4)).Write(int32_t(7)).Write(int32_t(5)); break;
    default: break;
    }
    return m;
}
} // namespace

} // namespace fuzz_rainbow_dlg_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzz_rainbow_dlg_target;
    if (size < 1)
        return 0;
    const uint8_t kind = data[0];
    ++data;
    --size;
    const uint16_t id = kIds[(kind & 0x7F) % 7];
    std::vector<uint8_t> body(data, data + size);
    if (kind & 0x80)
        body = ChangedFuzzBody(Base(id), data, size);
    CPlayerInfoMgr players;
    {
        CRainbowDlg dlg;
        CMsg msg(id, body.data(), body.size());
        dlg.OnNetMsg(&msg);
        // A second answer reads from the state the first left.
        CMsg again(id, body.data(), body.size());
        dlg.OnNetMsg(&again);
    }
    // Only a submission that holds its three bytes moves the ring.
    if (body.size() < 7 && players.m_rainbow.ring != 0)
        __builtin_trap();
    return 0;
}
