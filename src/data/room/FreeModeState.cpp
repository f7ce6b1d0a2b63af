/*
 * Keeps the player's free-mode difficulty and the room's in step: on the host's seat the room's
 * value is taken, on a guest's seat the kept value is written back into the room.
 */
#include "data/room/FreeModeGlobals.h"
#include "data/room/RoomSession.h"
#include "data/room/RoomTypes.h"

SFreeModeGlobals& FreeModeGlobals()
{
    static SFreeModeGlobals globals;
    return globals;
}

void ResetFreeModeGlobals()
{
    FreeModeGlobals() = SFreeModeGlobals{};
}

void CFreeModeState::Update()
{
    CRoomSession* room = CRoomSession::Get();
    if (!room || room->gameMode != 11 || room->specialMode != 0 || room->lineKind > 4) {
        active = 0;
        return;
    }
    active = 1;
    SFreeModeGlobals& globals = FreeModeGlobals();
    // The first active update copies the room's difficulty even for a guest, so later guest
    // updates have a value to write back.
    if (!globals.firstUseDone) {
        difficulty = room->difficulty;
        globals.firstUseDone = 1;
    } else if (room->localSeat == room->hostSeat) {
        difficulty = room->difficulty;
    } else {
        // A guest keeps his own choice whatever the room's difficulty is.
        room->difficulty = difficulty;
    }
}
