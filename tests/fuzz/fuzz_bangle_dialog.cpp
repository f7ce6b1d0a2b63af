// The bracelet dialog's replies 15001..15031 on arbitrary bodies, without a layout: the first
// byte picks the message and, by its top bit, whether the engrave or the forge page takes 15009;
// counts from the input's head come first. Counts, indices and texts must stay within the
// dialog's fields.
#include <cstddef>
#include <cstdint>

#include "dialog/bracelet/BangleSystemDlg.h"
#include "net/Msg.h"

namespace fuzz_bangle_dialog_target {
const uint16_t kIds[] = {15001, 15003, 15005, 15007, 15009, 15011, 15013, 15015,
                         15017, 15019, 15021, 15023, 15025, 15027, 15029, 15031};
} // namespace fuzz_bangle_dialog_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzz_bangle_dialog_target;
    if (size < 1)
        return 0;
    const uint8_t pick = data[0];
    ++data;
    --size;
    CBangleSystemDlg dlg;
    CMsg counts(15023, data, size < 20 ? size : 20);
    dlg.OnNetMsg(&counts);
    dlg.RequestPageData(pick & 0x80 ? 4 : 3);
    CMsg msg(kIds[pick % (sizeof kIds / sizeof kIds[0])], data, size);
    dlg.OnNetMsg(&msg);
    const bangle::SCounts& c = dlg.GetCounts();
    if (dlg.GetPage() < 0 || dlg.GetPage() > 6 || c.box < 0 || c.present < 0 || c.gift < 0 || c.craft < 0 ||
        dlg.GetEngravingText().size() > bangle::kEngraveBytes || dlg.GetChosenSlot() >= CBangleSystemDlg::kBuySlots)
        __builtin_trap();
    return 0;
}
