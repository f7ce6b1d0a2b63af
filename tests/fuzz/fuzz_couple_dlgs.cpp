// The baby dialog's answers (11501-11515) and the love tree's (16001-16014) on arbitrary bodies,
// without a layout, over a baby manager of their own that reads each message first, as the router
// feeds it. The first byte picks the dialog (bit 6) and the answer; with bit 7 set it changes a
// well-formed answer byte by byte, so that the fuzzer reaches the fields behind the result.
// Nothing reads past a body, the exchange list keeps at most six entries and every kept name ends
// inside its field.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "data/player/BabyInfoMgr.h"
#include "dialog/baby/BabyInfoDlg.h"
#include "dialog/lovetree/LoveTreeSystemDlg.h"
#include "net/Msg.h"
#include "FuzzMessages.h"

namespace fuzz_couple_dlgs_target {

namespace {
const uint16_t kBabyIds[] = {11501, 11503, 11505, 11507, 11509, 11511, 11513, 11515};
const uint16_t kTreeIds[] = {16001, 16003, 16005, 16007, 16009, 16011, 16013, 16014};

// A well-formed answer of each id.
CMsg Base(uint16_t id)
{
    CMsg m(id);
    switch (id) {
    case 11501:
        m.Write(int32_t(0)).Write(uint8_t(1)).Write(int32_t(9)).Write(int32_t(1100000));
        m.Write(uint8_t(2)).Write(uint8_t(60)).Write(uint8_t(40));
        m << "dou";
        m.Write(uint8_t(1)).Write(uint8_t(3)).Write(uint16_t(33)).Write(uint8_t(80)).Write(uint8_t(50));
        break;
    case 11507: m.Write(uint16_t(0)).Write(uint8_t(0)).Write(uint8_t(0)).Write(uint8_t(1)); break;
    case 11513:
        m.Write(int32_t(1)).Write(uint32_t(1120005)).Write(uint16_t(2)).Write(uint8_t(0));
        m << "t";
        m.Write(uint8_t(0));
        m << "snack";
        m.Write(uint16_t(1)).Write(uint8_t(0));
        break;
    case 11515: m.Write(int32_t(0)).Write(uint8_t(1)); break;
    case 16001:
    case 16005:
        m.Write(int32_t(0)).Write(int32_t(140)).Write(int32_t(3)).Write(int32_t(2));
        for (int i = 0; i < 4; ++i)
            m.Write(int32_t(i + 1)).Write(int32_t(i & 1));
        for (int i = 0; i < 5; ++i)
            m.Write(int32_t(i + 1));
        break;
    case 16003:
        m.Write(int32_t(0)).Write(int32_t(1));
        for (int i = 0; i < 5; ++i)
            m.Write(int32_t(i));
        break;
    case 16007:
        m.Write(int32_t(0));
        for (int k = 0; k < 10; ++k)
            m.Write(int32_t(k + 1)).Write(int32_t(k & 1)).Write(int32_t(0)).Write(int32_t(30000 + k)).Write(int32_t(0)).Write(int32_t(0));
        break;
    case 16009: m.Write(int32_t(0)).Write(int32_t(1)).Write(int32_t(500)); break;
    case 16011:
        m.Write(int32_t(0)).Write(int32_t(12)).Write(int32_t(2));
        for (int i = 0; i < 2; ++i) {
            m.Write(int32_t(0)).Write(int32_t(5)).Write(int32_t(30001 + i));
            m << "ring";
            m.Write(int32_t(0)).Write(int32_t(i ? 7 : -1));
        }
        break;
    case 16013: m.Write(int32_t(0)).Write(int32_t(3)); break;
    default: m.Write(int32_t(0)); break;
    }
    return m;
}
} // namespace

} // namespace fuzz_couple_dlgs_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzz_couple_dlgs_target;
    if (size < 1)
        return 0;
    const uint8_t kind = data[0];
    ++data;
    --size;
    const bool tree = kind & 0x40;
    const uint16_t id = tree ? kTreeIds[kind % 8] : kBabyIds[kind % 8];
    std::vector<uint8_t> body(data, data + size);
    if (kind & 0x80)
        body = ChangedFuzzBody(Base(id), data, size);
    CBabyInfoMgr babies;
    if (tree) {
        CLoveTreeSystemDlg dlg;
        for (int twice = 0; twice < 2; ++twice) {
            CMsg msg(id, body.data(), body.size());
            dlg.OnNetMsg(&msg);
        }
        if (dlg.ExchangeEntries().size() > size_t(CLoveTreeSystemDlg::kMaxExchangeEntries))
            __builtin_trap();
        for (const CLoveExchangeEntry& entry : dlg.ExchangeEntries())
            if (std::memchr(entry.name, 0, sizeof entry.name) == nullptr)
                __builtin_trap();
    } else {
        CBabyInfoDlg dlg;
        for (int twice = 0; twice < 2; ++twice) {
            CMsg first(id, body.data(), body.size());
            babies.OnNetMsg(&first);
            CMsg msg(id, body.data(), body.size());
            dlg.OnNetMsg(&msg);
        }
        if (dlg.BornCount() < 0 || dlg.BornCount() > CBabyInfoMgr::kBabyCount)
            __builtin_trap();
    }
    return 0;
}
