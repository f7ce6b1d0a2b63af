#include "avatar/DancerRoom.h"

#include "data/RoomSession.h"

namespace {

class CSessionDancerRoom : public IDancerRoom {
public:
    int32_t GetGameMode() const override { return 0; }
    uint8_t GetKeyStyle() const override
    {
        const CRoomSession* session = CRoomSession::Get();
        return session ? session->keyStyle : 0;
    }
    bool HasPlimo() const override { return false; }
    int32_t GetSceneId() const override { return 0; }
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
    g_room = room;
}
