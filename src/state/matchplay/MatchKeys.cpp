// The match's keyboard commands besides the note keys: an onlooker's way back to the hall,
// the chat line's focus, the item slots of the item match or the solo of the show-time match,
// the fixed cameras, and the browse through the program's chat history.
#include "2DControl/CtlEdit.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "state/StateNet.h"
#include "state/gameplay/GameplayKeys.h"
#include "state/matchplay/StateGameplayMatch.h"
#include "system/scene/CameraMgr.h"
#include "ui/QelUIMgr.h"

namespace matchkeyscpp {

constexpr uint32_t kKeyQ = 16, kKeyEnter = 28, kKeySpace = 57, kKeyF2 = 60, kKeyUp = 200, kKeyDown = 208;
constexpr uint16_t kMsgBackToHall = 3005;

} // namespace matchkeyscpp

void CStateGameplayMatch::OnShortcutKey(uint32_t key, uintptr_t flags, uintptr_t)
{
    OnKey(key, uint32_t(flags));
}

void CStateGameplayMatch::OnKey(uint32_t key, uint32_t flags)
{
    using namespace matchkeyscpp;
    if (!m_keysEnabled)
        return;
    switch (key) {
    case kKeyQ:
        if ((flags & gameplay::kKeyCtrl) && LocalSeat() >= kSeats) {
            StateNetSend(CMsg(kMsgBackToHall), 0);
            if (CQelUIMgr* ui = CQelUIMgr::Get()) {
                ui->ShowNotice(0, 1, 0, 0);
                ui->SetNoticeText("退回大厅……");
            }
        }
        break;
    case kKeyEnter:
        if (m_room && m_room->keyboardPlay) {
            if (m_chatOpened && m_chatEdit)
                m_chatEdit->TakeFocus();
            m_chatOpened = true;
            break;
        }
        [[fallthrough]];
    case kKeySpace:
        if (m_isOnlooker)
            break;
        if (m_gameMode == 5) {
            for (int slot = 0; slot < 3; ++slot)
                if (UseItemSlot(slot))
                    break;
        } else {
            (void)RequestSolo();
        }
        break;
    case kKeyF2: NextCamera(); break;
    case kKeyUp:
    case kKeyDown: gameplay::ShowChatHistoryStep(m_chatEdit, key == kKeyUp); break;
    default: break;
    }
}

void CStateGameplayMatch::NextCamera()
{
    m_cameraIndex += 1;
    if (m_cameraIndex >= kSeats)
        m_cameraIndex = -1;
    CCameraMgr* cameras = CCameraMgr::Get();
    if (!cameras)
        return;
    const bool hold = m_cameraIndex != -1;
    cameras->SetCameraListHold(hold);
    if (hold && m_seatCameras[m_cameraIndex])
        cameras->ChangeCamera(m_seatCameras[m_cameraIndex]);
}
