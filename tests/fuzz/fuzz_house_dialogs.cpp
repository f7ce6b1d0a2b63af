// The shared house's two dialogs and the house-set file on arbitrary bytes, without layouts (the
// dialogs then have no controls): the house answer 2081 (pots by number into a session's six
// records), the player record 2038 (twice, for both partners), the decoration answer 13053, and
// the set file through the table's reader. Counts are bounded by the body or the file, pot
// numbers by the six records, names by their fields. The first byte chooses the reader and, with
// bit 7 set, changes a valid 2081 or set file in place so that the fuzzer reaches their entries.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "data/house/CohabitHouseSet.h"
#include "data/room/CohabitRoomSession.h"
#include "dialog/house/CohabitHouseInfoDlg.h"
#include "dialog/house/CohabitationDlg.h"
#include "net/Msg.h"
#include "FuzzMessages.h"

namespace fuzz_house_dialogs_target {

namespace {
CMsg BaseHouse()
{
    CMsg m(CMyCohabitHouseInfoDlg::kMsgHouseAck);
    m.Write(int32_t(0)).Write(int32_t(1)).Write(uint8_t(4));
    m.WriteString("note").WriteString("2026-12-18");
    m.Write(uint8_t(2));
    m.WriteString("xiaowu");
    m.Write(uint8_t(0)).Write(int32_t(77)).Write(int32_t(2));
    for (uint8_t pot : {uint8_t(2), uint8_t(4)})
        m.Write(pot).Write(uint8_t(pot + 1)).Write(uint8_t(2)).Write(int32_t(100)).Write(uint32_t(0));
    m.Write(int32_t(590));
    return m;
}

std::vector<uint8_t> BaseSet()
{
    std::vector<uint8_t> b;
    auto i32 = [&b](int32_t v) {
        for (int k = 0; k < 4; ++k)
            b.push_back(uint8_t(uint32_t(v) >> (8 * k)));
    };
    i32(100);
    for (int section = 1; section <= 3; ++section) {
        i32(section);
        i32(2);
        for (int r = 0; r < 2; ++r) {
            i32(400000 + section * 100 + r);
            b.push_back(uint8_t(r));
            i32(300 + r);
            for (int c = 0; c < 32; ++c)
                b.push_back(c < 5 ? uint8_t('a' + c) : 0);
        }
    }
    return b;
}
} // namespace

} // namespace fuzz_house_dialogs_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzz_house_dialogs_target;
    if (size < 1)
        return 0;
    const uint8_t kind = data[0];
    ++data;
    --size;
    const bool changed = (kind & 0x80) != 0;
    switch (kind & 3) {
    case 0:
    case 1: {
        CCohabitRoomSession session;
        CMyCohabitHouseInfoDlg dlg(changed ? "me" : "someone");
        std::vector<uint8_t> body(data, data + size);
        if (changed)
            body = ChangedFuzzBody(BaseHouse(), data, size);
        const uint16_t id = (kind & 3) == 0 || changed ? CMyCohabitHouseInfoDlg::kMsgHouseAck : CMyCohabitHouseInfoDlg::kMsgRecordAck;
        for (int round = 0; round < 2; ++round) {
            CMsg msg(id, body.data(), body.size());
            dlg.OnNetMsg(&msg);
        }
        if (dlg.SelectedPot() != CMyCohabitHouseInfoDlg::kNoPot && dlg.SelectedPot() >= CMyCohabitHouseInfoDlg::kPots)
            __builtin_trap();
        if (std::strlen(dlg.House().partnerName) >= sizeof dlg.House().partnerName ||
            std::strlen(dlg.House().date) >= sizeof dlg.House().date)
            __builtin_trap();
        break;
    }
    case 2: {
        CCohabitationDlg dlg;
        CMsg msg(CCohabitationDlg::kMsgDecorateAck, data, size);
        dlg.OnNetMsg(&msg);
        break;
    }
    default: {
        std::vector<uint8_t> file(data, data + size);
        if (changed) {
            file = BaseSet();
            for (size_t i = 0; i + 1 < size; i += 2)
                file[data[i] % file.size()] = data[i + 1];
        }
        CohabitHouseSetTable table;
        table.Read(file.data(), file.size());
        for (int section = 1; section <= CohabitHouseSetTable::kSections; ++section)
            for (const CohabitHouseSetItem& item : *table.Section(section))
                if (item.name[sizeof item.name - 1] != 0)
                    __builtin_trap();
        break;
    }
    }
    return 0;
}
