// The growth wings dialog's answers 7022..7034 on arbitrary bodies, without a layout: the first
// byte picks the message; a wing list first sets the kinds so that the answers that refer to the
// shown kind have one. Kind lists longer than six, levels outside 1..5 and task lists shorter or
// longer than the level's count must stay within the dialog's fields.
#include <cstddef>
#include <cstdint>

#include "dialog/pet/ChibangDlg.h"
#include "net/Msg.h"

namespace fuzz_wings_dialog_target {
const uint16_t kIds[] = {CChibangDlg::kMsgShowAck,    CChibangDlg::kMsgCompleteAck, CChibangDlg::kMsgBuyAck,
                         CChibangDlg::kMsgLevelUpAck, CChibangDlg::kMsgBoardAck,    CChibangDlg::kMsgListAck,
                         CChibangDlg::kMsgTasksAck};
} // namespace fuzz_wings_dialog_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const uint8_t pick = data[0];
    ++data;
    --size;
    CChibangDlg dlg;
    CMsg kinds(CChibangDlg::kMsgListAck);
    kinds.Write(int32_t(2)).Write(int32_t(1)).Write(int32_t(2));
    dlg.OnNetMsg(&kinds);
    // The shown wing's level first (from the input's head when the pick asks for it), then the message.
    if (pick & 0x80) {
        CMsg info(CChibangDlg::kMsgShowAck, data, size < 12 ? size : 12);
        dlg.OnNetMsg(&info);
    }
    CMsg msg(fuzz_wings_dialog_target::kIds[pick % 7], data, size);
    dlg.OnNetMsg(&msg);
    if (dlg.GetKindCount() < 0 || dlg.GetKindCount() > CChibangDlg::kKinds || dlg.GetLevel() < 1 || dlg.GetLevel() > 5 ||
        dlg.GetTaskCount() > CChibangDlg::kCurrentTasks || dlg.GetShownIndex() < 0 || dlg.GetShownIndex() >= CChibangDlg::kKinds)
        __builtin_trap();
    return 0;
}
