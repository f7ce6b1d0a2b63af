// The refine dialog's server messages on arbitrary bytes: 2140 (material list), 2137 (refine
// result) and 5003 (stone purchase) bodies handed to the dialog's OnNetMsg in any order, the
// same body as 19001 (compose data) or 19003 (compose result) to the compose dialog, then the
// refinement window's
// decisions (stone slots, multiplier, protective stone, confirmation, request, deduction) driven
// by the following bytes over what the lists left. Kinds and products outside the tables are
// skipped; amounts never wrap; nothing crashes.
#include <cstddef>
#include <cstdint>

#include "dialog/refine/RefineBook.h"
#include "dialog/refine/RefineDlg.h"
#include "dialog/refine/RefineExDlg.h"
#include "dialog/refine/RefineWay.h"
#include "net/Msg.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    static CRefineDlg* dlg = new CRefineDlg;
    static CRefineExDlg* compose = new CRefineExDlg;
    const size_t split = 1 + data[0] % (size - 1);
    static const uint16_t kRefineIds[] = {CRefineDlg::kMsgMaterials, CRefineDlg::kMsgResult, CRefineDlg::kMsgBuyResult};
    CMsg first(kRefineIds[data[1] % 3], data + 1, split - 1);
    dlg->OnNetMsg(&first);
    dlg->Update();
    CMsg composeMsg(data[1] & 4 ? CRefineExDlg::kMsgInfo : CRefineExDlg::kMsgComposeResult, data + 1, split - 1);
    compose->OnNetMsg(&composeMsg);
    compose->Update();

    CRefineBook book;
    CMsg list(CRefineDlg::kMsgMaterials, data + 1, split - 1);
    book.ApplyMaterialList(&list, data[0] & 1);
    CRefineWay way(book);
    way.Open(data[0] % 52, data[0] & 2 ? 17717 : 0);
    bool confirm = false;
    for (size_t at = split; at < size; ++at) {
        const uint8_t op = data[at];
        switch (op % 6) {
        case 0:
            way.StepSlot(op / 6 % 6, op & 0x80);
            break;
        case 1:
            way.SetMultiplier(op & 0x10, op & 0x20);
            break;
        case 2:
            way.StepProtect(op & 0x80);
            break;
        case 3:
            way.RefineClickText(confirm);
            way.ConfirmCheck();
            break;
        case 4: {
            CMsg request(CRefineWay::kRefineRequest);
            way.WriteRequest(request);
            break;
        }
        default:
            way.Deduct(op & 0x40 ? CRefineWay::kResultFailed : CRefineWay::kResultSuccess, op / 6 % 52);
            book.EvaluateAll();
            break;
        }
        if (way.ShownPercent() > CRefineWay::kShownMax)
            __builtin_trap();
    }
    return 0;
}
