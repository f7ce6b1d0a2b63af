// The bracelet dialogs' replies on arbitrary bodies, without a layout: the first byte picks the
// dialog and message and, by its top bits, the page whose mode takes 15009 (engrave or forge)
// and 15013 (show or present); counts from the input's head come first. Counts, indices and
// texts must stay within the dialogs' fields. Also another player's show dialog (15005, 15033,
// 15035, 15037) and the badge exchange (7598, 7602).
#include <cstddef>
#include <cstdint>

#include "dialog/badge/BadgeExchangeDlg.h"
#include "dialog/bracelet/BangleSystemDlg.h"
#include "dialog/bracelet/BangleSystemShowDlg.h"
#include "net/Msg.h"

namespace fuzz_bangle_dialog_target {
const uint16_t kIds[] = {15001, 15003, 15005, 15007, 15009, 15011, 15013, 15015, 15017,
                         15019, 15021, 15023, 15025, 15027, 15029, 15031, 15033, 15035,
                         15037, 7598,  7602};
constexpr int kPages[4] = {3, 4, 2, 5};

void Own(uint8_t pick, uint16_t id, const uint8_t* data, size_t size)
{
    CBangleSystemDlg dlg;
    CMsg counts(15023, data, size < 20 ? size : 20);
    dlg.OnNetMsg(&counts);
    dlg.RequestPageData(kPages[pick >> 6]);
    CMsg msg(id, data, size);
    dlg.OnNetMsg(&msg);
    dlg.ShowGiftRows(nullptr, int32_t(pick & 7));
    const bangle::SCounts& c = dlg.GetCounts();
    if (dlg.GetPage() < 0 || dlg.GetPage() > 6 || c.box < 0 || c.present < 0 || c.gift < 0 || c.craft < 0 ||
        dlg.GetEngravingText().size() > bangle::kEngraveBytes || dlg.GetChosenSlot() >= CBangleSystemDlg::kBuySlots ||
        dlg.GetShowList() < 0 || dlg.GetShowList() > 1)
        __builtin_trap();
    for (const bangle::SGiveRecord& r : dlg.GetGiveRows().Records())
        if (r.first.size() >= bangle::kGiveFirstField || r.second.size() >= bangle::kGiveSecondField)
            __builtin_trap();
}

void Other(uint8_t pick, uint16_t id, const uint8_t* data, size_t size)
{
    CBangleSystemShowDlg dlg;
    CMsg first(pick & 0x80 ? id : uint16_t(15033), data, size);
    dlg.OnNetMsg(&first);
    CMsg msg(id, data, size);
    dlg.OnNetMsg(&msg);
    dlg.ShowGiftRows(nullptr, int32_t(pick & 7));
    const bangle::SCounts& c = dlg.GetCounts();
    if (c.box < 0 || c.present < 0 || c.gift < 0 || c.craft < 0 || dlg.GetShowList() < 0 || dlg.GetShowList() > 1)
        __builtin_trap();
}

void Badges(uint8_t pick, uint16_t id, const uint8_t* data, size_t size)
{
    CBadgeExchangeDlg dlg;
    CMsg msg(id, data, size);
    dlg.OnNetMsg(&msg);
    dlg.ShowBadgeGrid(nullptr, int32_t(pick & 0x3F));
    if (dlg.GetOwned().size() > size / 3)
        __builtin_trap();
}
} // namespace fuzz_bangle_dialog_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzz_bangle_dialog_target;
    if (size < 1)
        return 0;
    const uint8_t pick = data[0];
    ++data;
    --size;
    const uint16_t id = kIds[pick % (sizeof kIds / sizeof kIds[0])];
    if (id == 7598 || id == 7602)
        Badges(pick, id, data, size);
    else if (id == 15033 || id == 15035 || id == 15037 || (id == 15005 && (pick & 0x40)))
        Other(pick, id, data, size);
    else
        Own(pick, id, data, size);
    return 0;
}
