// The split dialog's inputs: the first byte picks `AvatarDepart.txt` (every kept row and field
// inside the table's bounds, no field empty or holding a comma) or the split answer 2144 on a
// dialog without a layout (it closes whatever the body).
#include <cstddef>
#include <cstdint>

#include "dialog/wardrobe/AvtDepartDlg.h"
#include "dialog/wardrobe/AvtDepartTable.h"
#include "net/Msg.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace avtdepart;
    if (size < 1)
        return 0;
    const uint8_t pick = data[0];
    ++data;
    --size;
    if (pick & 1) {
        CAvtDepartDlg dlg(20001, {}, 0);
        CMsg msg(CAvtDepartDlg::kMsgDepartAck, data, size);
        dlg.OnNetMsg(&msg);
        if (!dlg.IsClosed())
            __builtin_trap();
        return 0;
    }
    const DepartTable table = ParseDepartTable(reinterpret_cast<const char*>(data), size);
    if (table.size() > kTableRows)
        __builtin_trap();
    for (const auto& row : table) {
        if (row.size() > kTableFields)
            __builtin_trap();
        for (const std::string& field : row)
            if (field.empty() || field.size() > 259 || field.find(',') != std::string::npos)
                __builtin_trap();
    }
    return 0;
}
