// The daily task, award exchange and rank reward dialogs on arbitrary bodies, without a layout:
// the accept (12105) and submit (12107) answers, the exchange's answer (12109) and the own
// record's refresh (2001), the gift pack's contents (55019) and the draw's answer (55017). The
// first byte picks the message and, with bit 7 set, changes a whole base message byte by byte so
// that the fuzzer reaches the prize slots. Nothing reads past a body; the pack kind stays a
// chosen one.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "dialog/events/DailyTaskDlg.h"
#include "dialog/events/ExchangeAwardDlg.h"
#include "dialog/events/RankRewardDlg.h"
#include "net/Msg.h"
#include "FuzzMessages.h"

namespace fuzz_daily_task_dialogs_target {

namespace {
const uint16_t kIds[6] = {CDailyTaskDlg::kMsgAcceptAck,      CDailyTaskDlg::kMsgSubmitAck,
                          CExchangeAwardDlg::kMsgExchangeAck, CExchangeAwardDlg::kMsgOwnRecordAck,
                          CRankRewardDlg::kMsgDrawAck,        CRankRewardDlg::kMsgContentsAck};

CMsg Base(uint16_t id)
{
    CMsg m(id);
    switch (id) {
    case CDailyTaskDlg::kMsgSubmitAck: m.Write(int32_t(0)).Write(uint8_t(1)); break;
    case CExchangeAwardDlg::kMsgOwnRecordAck: break;
    case CRankRewardDlg::kMsgContentsAck:
        m.Write(int32_t(0));
        for (int i = 0; i < CRankRewardDlg::kPrizes; ++i) {
            m.Write(int32_t(100953 + i)).Write(int16_t(i)).Write(int16_t(-1));
            const std::vector<uint8_t> name(CRankRewardDlg::kNameField, uint8_t('a' + i));
            m.WriteData(name.data(), int(name.size()));
        }
        break;
    default: m.Write(int32_t(0)); break;
    }
    return m;
}
} // namespace

} // namespace fuzz_daily_task_dialogs_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzz_daily_task_dialogs_target;
    if (size < 1)
        return 0;
    const uint8_t kind = data[0];
    ++data;
    --size;
    const uint16_t id = kIds[(kind & 0x7F) % 6];
    std::vector<uint8_t> body(data, data + size);
    if (kind & 0x80)
        body = ChangedFuzzBody(Base(id), data, size);
    CMsg msg(id, body.data(), body.size());
    if (id == CDailyTaskDlg::kMsgAcceptAck || id == CDailyTaskDlg::kMsgSubmitAck) {
        CDailyTaskDlg task(int32_t(kind) * 7 - 300);
        task.OnNetMsg(&msg);
    }
    if (id == CDailyTaskDlg::kMsgSubmitAck || id == CExchangeAwardDlg::kMsgExchangeAck ||
        id == CExchangeAwardDlg::kMsgOwnRecordAck) {
        CExchangeAwardDlg exchange;
        exchange.OnNetMsg(&msg);
        exchange.ShowAwards(int32_t(kind) - 64);
    }
    if (id == CRankRewardDlg::kMsgDrawAck || id == CRankRewardDlg::kMsgContentsAck) {
        CRankRewardDlg reward;
        reward.OnNetMsg(&msg);
        reward.OnNetMsg(&msg);
        if (reward.GetPackKind() != RANK_PACK_ENCOURAGE)
            __builtin_trap();
    }
    return 0;
}
