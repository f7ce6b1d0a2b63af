/*
 * Gives dancers their view of the room through one replaceable pointer. The fallback looks the
 * session up again on each query, so it follows a session that appears or goes, and reads 0 while
 * there is none.
 */
#include "avatar/DancerRoom.h"

#include "data/room/RoomSession.h"

namespace {

class CSessionDancerRoom : public IDancerRoom {
public:
    int32_t GetGameMode() const override
    {
        const CRoomSession* session = CRoomSession::Get();
        return session ? session->gameMode : 0;
    }
    uint8_t GetKeyStyle() const override
    {
        const CRoomSession* session = CRoomSession::Get();
        return session ? session->keyStyle : 0;
    }
    // The session does not carry the plimo flag yet: its rooms read as normal ones.
    bool HasPlimo() const override { return false; }
    int32_t GetSceneId() const override
    {
        const CRoomSession* session = CRoomSession::Get();
        return session ? session->sceneId : 0;
    }
};

CSessionDancerRoom g_sessionRoom;
IDancerRoom* g_room = nullptr;

} // namespace

IDancerRoom& DancerRoom()
{
    return g_room ? *g_room : g_sessionRoom;
}

void SetDancerRoom(IDancerRoom* room)
{
    // Only the pointer is kept, so the room must outlive its use; null restores the session view.
    g_room = room;
}
