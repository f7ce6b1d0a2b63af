// The activities dialog's server messages on arbitrary bodies, without a layout: the progress
// (2091), the exchange answer (2095), the granted prize (2123) and the bag list (7018), over a
// table of two activities. The first byte picks the message and, with bit 7 set, changes a whole
// message byte by byte so that the fuzzer reaches the records behind its head. Letter counts stay
// within their 26 slots and a prize name within its 64-byte field.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "dialog/lobby/ActDlg.h"
#include "dialog/lobby/ActDlgLinks.h"
#include "net/Msg.h"
#include "FuzzMessages.h"

namespace fuzz_act_dlg_target {

namespace {
const uint16_t kIds[] = {CActDlg::kMsgProgress, CActDlg::kMsgExchangeAnswer, CActDlg::kMsgPrizeGranted,
                         CActDlg::kMsgBagList};

CMsg Base(uint16_t id)
{
    CMsg m(id);
    switch (id) {
    case CActDlg::kMsgProgress: m.Write(int32_t(0)).Write(int32_t(12034005)); break;
    case CActDlg::kMsgExchangeAnswer: m.Write(int32_t(0)).Write(int32_t(2)).WriteString("ok"); break;
    case CActDlg::kMsgPrizeGranted: m.Write(int32_t(0)).WriteString("prize"); break;
    default:
        m.Write(int32_t(1)).Write(uint8_t(0)).Write(int32_t(2));
        for (int32_t item : {300003, 100052})
            m.Write(uint16_t(0)).Write(item).Write(uint16_t(4)).Write(uint8_t(0)).WriteString("x").Write(uint8_t(0))
                .WriteString("y").Write(uint16_t(1)).Write(uint8_t(0));
        break;
    }
    return m;
}

const ActivityList& Table()
{
    static const ActivityList table = [] {
        ActivityList list(2);
        for (SActivityEntry& entry : list)
            entry.prizes.resize(3);
        return list;
    }();
    return table;
}
} // namespace

} // namespace fuzz_act_dlg_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzz_act_dlg_target;
    if (size < 1)
        return 0;
    const uint8_t kind = data[0];
    ++data;
    --size;
    ActDlgLinks().activities = [] { return &Table(); };
    const uint16_t id = kIds[kind % 4];
    std::vector<uint8_t> body(data, data + size);
    if (kind & 0x80)
        body = ChangedFuzzBody(Base(id), data, size);
    CActDlg dlg;
    CMsg msg(id, body.data(), body.size());
    switch (id) {
    case CActDlg::kMsgProgress: dlg.OnActProgress(&msg); break;
    case CActDlg::kMsgExchangeAnswer: dlg.OnExchangeAnswer(&msg); break;
    case CActDlg::kMsgPrizeGranted: dlg.OnPrizeGranted(&msg); break;
    default: dlg.OnBagList(&msg); break;
    }
    // Before the dialog is built the message waits in the queue.
    dlg.OnNetMsg(&msg);
    ActDlgLinks().activities = nullptr;
    if (dlg.GetPrizeName().size() >= CActDlg::kPrizeNameField || dlg.GetQueuedCount() != 1 ||
        dlg.GetLetterItems().size() > body.size())
        __builtin_trap();
    return 0;
}
