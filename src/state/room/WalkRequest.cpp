/*
 * Turns arrow keys into walking directions and writes the walk message. Send takes the spot from
 * the dancer and hands over to SendAt, which builds the body, while the chat helpers test the
 * input focus and forward keys to the chat history.
 */
#include "state/room/WalkRequest.h"

#include "2DControl/CtlBase.h"
#include "2DControl/CtlInput.h"
#include "2DControl/edit/EditBoxList.h"
#include "avatar/RoomAvatar.h"
#include "dialog/chat/ChatSysMgr.h"
#include "net/Msg.h"
#include "state/StateNet.h"
#include "state/lobby/LobbyUi.h"

namespace walkrequest {

int32_t ArrowDirection(uint32_t key)
{
    switch (key) {
    case 200: return 0;
    case 203: return 1;
    case 205: return 3;
    case 208: return 2;
    default: return -1;
    }
}

// The direction is cut to a byte, so the -1 of ArrowDirection would go out as 255. Callers need to
// drop such keys first.
void SendAt(uint16_t id, int32_t direction, uint8_t state, float x, float y, float z)
{
    CMsg msg(id);
    msg.Write(uint8_t(direction)).Write(state);
    msg.Write(x).Write(y).Write(z);
    StateNetSend(msg, 0);
}

void Send(const CRoomAvatar& actor, int32_t direction, uint8_t state, uint16_t id)
{
    SendAt(id, direction, state, actor.m_vPos.x, actor.m_vPos.y, actor.m_vPos.z);
}

bool ChatEditHasFocus()
{
    Ctl2D::CCtlBase* edit = lobbyui::Find("ChatEdit");
    return edit && Ctl2D::GetKeyFocus() == static_cast<Ctl2D::ICtlInput*>(edit);
}

void PassToChat(uint32_t key)
{
    if (CChatSysMgr* chat = CChatSysMgr::Get())
        chat->OnHistoryKey(key);
}

} // namespace walkrequest
