// The room session as the state manager's router sees it: registered in the state services
// while the session lives, so that every message passes the session before the state.
#include "data/player/PlayerNames.h"
#include "data/room/RoomSession.h"
#include "state/StateServices.h"

namespace {
class CRoomSessionLink final : public IRoomSessionLink {
public:
    explicit CRoomSessionLink(CRoomSession& room) : m_room(room) {}
    bool OnNetMsg(CMsg* msg) override { return m_room.OnNetMsg(msg); }
    int GetServerKind() const override { return m_room.lineKind; }
    void SetLocation(uint16_t first, uint16_t second) override
    {
        m_room.requestedLine = first;
        m_room.requestedChannel = second;
    }
    void SetServerName(const char* name) override
    {
        CopyGbkField(m_room.lineName, sizeof(m_room.lineName), name ? name : "");
    }
    void SetChannelName(const char* name) override
    {
        CopyGbkField(m_room.channelName, sizeof(m_room.channelName), name ? name : "");
    }

private:
    CRoomSession& m_room;
};
} // namespace

void CRoomSession::ConnectRouter()
{
    m_link = std::make_shared<CRoomSessionLink>(*this);
    GetStateServices().roomSession = m_link.get();
}

void CRoomSession::DisconnectRouter()
{
    CStateServices& services = GetStateServices();
    if (services.roomSession == m_link.get())
        services.roomSession = nullptr;
    m_link.reset();
}
