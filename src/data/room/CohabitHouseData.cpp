// The house photo block that the house information and the house-room messages carry.
#include <climits>

#include "data/room/CohabitRoomSession.h"
#include "net/Msg.h"

// True means that the message was intact, not that a photo came: with any present byte other than
// 1, `photo` is left as it was.
bool ReadHousePhoto(CMsg& msg, SHousePhoto& photo)
{
    uint8_t present = 0;
    msg.Read(present);
    if (present != 1)
        return !msg.HasError();
    // Filled aside and copied out at the end, so a body cut short leaves the old photo whole.
    SHousePhoto read;
    read.present = 1;
    for (auto& position : read.positions)
        for (float& v : position)
            msg.Read(v);
    for (auto& direction : read.directions)
        for (float& v : direction)
            msg.Read(v);
    msg.Read(read.animate[0]).Read(read.animate[1]);
    msg.Read(read.poseMotion[0]).Read(read.poseMotion[1]).Read(read.background);
    // Slots from 10 on are not in the message and keep this filler; only the first ten are read
    // over it.
    for (auto& slots : read.dress)
        for (int32_t& item : slots)
            item = INT_MAX;
    for (auto& slots : read.dress)
        for (int slot = 0; slot < 10; ++slot)
            msg.Read(slots[slot]);
    for (int who = 0; who < 2; ++who)
        msg.Read(read.sex[who]).Read(read.bodySize[who]).Read(read.skinTone[who]);
    if (msg.HasError())
        return false;
    photo = read;
    return true;
}

bool CCohabitRoomSession::ReadHouseData(CMsg& msg)
{
    return ReadHousePhoto(msg, photo);
}
