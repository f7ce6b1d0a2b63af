// Server answers of the common pop-ups on arbitrary bytes: the loudspeaker dialog (2032, 2154,
// 2160, 2161), the event desk (61001, 61003, 61005, 61008, 61010), the exit screen (62136, 2140,
// 59003, 59005) and the anti-idle check, each body handed to the dialog's OnNetMsg. A damaged
// body is refused or dropped, never read outside its bytes; nothing crashes.
#include <cstddef>
#include <cstdint>

#include "dialog/popups/ActiveDegreeDlg.h"
#include "dialog/popups/EventInquiresDlg.h"
#include "dialog/popups/FangGuaJiDlg.h"
#include "dialog/popups/LoudSpeakerDlg.h"
#include "net/Msg.h"

namespace fuzz_popups_target {

namespace {
const uint16_t kIds[] = {2032, 2154, 2160, 2161, 61001, 61003, 61005, 61008, 61010, 62136, 2140, 59003, 59005, 9100};
}

} // namespace fuzz_popups_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzz_popups_target;
    if (size < 1)
        return 0;
    static CLoudSpeakerDlg* speaker = new CLoudSpeakerDlg;
    static CEventInquiresDlg* desk = new CEventInquiresDlg;
    static CActiveDegreeDlg* exitScreen = new CActiveDegreeDlg;
    static CFangGuaJiDlg* idleCheck = new CFangGuaJiDlg;
    CMsg msg(kIds[data[0] % (sizeof(kIds) / sizeof(kIds[0]))], data + 1, size - 1);
    speaker->OnNetMsg(&msg);
    desk->OnNetMsg(&msg);
    exitScreen->OnNetMsg(&msg);
    idleCheck->OnNetMsg(&msg);
    exitScreen->Update();
    speaker->Update();
    return 0;
}
