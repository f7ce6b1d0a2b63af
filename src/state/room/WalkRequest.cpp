#include "state/room/WalkRequest.h"

#include "avatar/RoomAvatar.h"
#include "net/Msg.h"
#include "state/StateNet.h"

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

void Send(const CRoomAvatar& actor, int32_t direction, uint8_t state)
{
    CMsg msg(kMsgWalk);
    msg.Write(uint8_t(direction)).Write(state);
    msg.Write(actor.m_vPos.x).Write(actor.m_vPos.y).Write(actor.m_vPos.z);
    StateNetSend(msg, 0);
}

} // namespace walkrequest
