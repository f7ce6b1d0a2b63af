// Server messages of any id and body through the state manager's router into the room (state 6):
// the room session reads them first, then the room's switch and its open dialogs. The first
// byte chooses the set-up (a server-7 room, a house room of the own house, the refused mark, an
// own player, open dialogs), the next two the id. With the set-up's top bit the rest is a
// sequence of the seat and player messages instead (3003, 3004, 3007, 3009, 3010, 3014, 3022,
// 3056, 4005, 4009, 56017, 58005): each a byte choosing the id, a length byte and the body.
// Nothing may read outside the message, leak or crash; a frame of the room runs after each
// message.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <thread>

#include "data/player/MailBox.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/CohabitRoomSession.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "FuzzQuietNet.h"
#include "platform/clock/LocalTime.h"
#include "state/StateFactory.h"
#include "state/StateMgr.h"
#include "state/lobby/LobbyHooks.h"
#include "state/room/StateRoom.h"
#include "system/InstanceMgr.h"
#include "system/options/GameOption.h"
#include "ui/UIDialog.h"

namespace fuzz_room_state_target {

namespace {

// A dialog that reads a little of every message it is given and closes on some.
class CSinkDlg : public ILobbyDialog {
public:
    void Run() override {}
    bool IsClosed() const override { return m_closed; }
    void Close() override { m_closed = true; }
    void OnNetMsg(CMsg* msg) override
    {
        uint32_t v = 0;
        msg->Read(v);
        m_closed = m_closed || (v & 1);
    }

private:
    bool m_closed = false;
};

struct SWorld {
    SWorld() : instance(nullptr, CreateLocalTime(), new CFuzzQuietNet)
    {
        for (int kind = 0; kind < RDLG_COUNT; ++kind)
            RoomLinks().dialogs.plain[kind] = [] { return static_cast<IUIDialog*>(new CSinkDlg); };
        LobbyLinks().dialogs.petInfo = [] { return static_cast<ILobbyDialog*>(new CSinkDlg); };
        LobbyLinks().dialogs.mail = [] { return static_cast<ILobbyDialog*>(new CSinkDlg); };
        CStateFactory::Register(CStateRoom::kStateId, [] { return static_cast<IState*>(new CStateRoom); });
        // The ways out of the room lead to no state here: the next run enters the room again.
        for (int number : {3, 4, 10, 13, 16})
            CStateFactory::Register(number, [] { return static_cast<IState*>(nullptr); });
    }
    // The room as the state manager's current state, in its running phase.
    CStateRoom* Room()
    {
        CStateRoom* room = dynamic_cast<CStateRoom*>(states.GetCurrentState());
        for (int i = 0; i < 10000 && !(room && room->GetPhase() == IState::PHASE_RUNNING); ++i) {
            if (!room)
                states.ChangeState(CStateRoom::kStateId);
            states.Update();
            room = dynamic_cast<CStateRoom*>(states.GetCurrentState());
            std::this_thread::yield();
        }
        return room && room->GetPhase() == IState::PHASE_RUNNING ? room : nullptr;
    }
    CInstanceMgr instance;
    CGameOption options{"/nonexistent/config.dat"};
    CRoomSession room;
    CCohabitRoomSession house;
    CPlayerInfoMgr players;
    CMailBox mail;
    CStateMgr states;
};

constexpr uint16_t kSeatIds[] = {3003, 3004, 3007, 3009, 3010, 3014, 3022, 3056, 4005, 4009, 56017, 58005};

// The seat and player messages one after another, a frame of the room after each.
void RunSeatSequence(SWorld& world, const uint8_t* data, size_t size)
{
    size_t at = 0;
    while (at + 2 <= size) {
        const uint16_t id = kSeatIds[data[at] % std::size(kSeatIds)];
        const size_t length = std::min<size_t>(data[at + 1], size - at - 2);
        CMsg msg(id, data + at + 2, length);
        at += 2 + length;
        world.states.OnNetMsg(&msg);
        CStateRoom* room = dynamic_cast<CStateRoom*>(world.states.GetCurrentState());
        if (!room || room->GetPhase() != IState::PHASE_RUNNING)
            return; // the room was left
        room->Update();
    }
}

} // namespace

} // namespace fuzz_room_state_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzz_room_state_target;
    static SWorld* world = new SWorld;
    if (size < 3)
        return 0;
    const uint8_t setup = data[0];
    world->room.lineKind = (setup & 1) ? 7 : 0;
    world->room.houseRoom = (setup & 2) ? 1 : 0;
    world->room.houseId = world->house.houseId = (setup & 2) ? 4 : -1;
    world->room.localSeat = (setup >> 4) & 15;
    CStateRoom* room = world->Room();
    if (!room)
        return 0;
    room->SetRefusedMark((setup & 4) ? 1 : 0);
    world->players.ClearPlayers();
    if (setup & 8) {
        CPlayerInfo own;
        own.m_name[0] = 'm';
        world->players.AddOrUpdatePlayer(own, true, true);
    }
    if (setup & 0x40)
        for (ERoomDialog kind : {RDLG_MAIL, RDLG_PET_INFO, RDLG_EXCHANGE_AWARD, RDLG_REFINE, RDLG_WINGS, RDLG_COHABIT_TASK})
            room->Create(kind);
    if (setup & 0x80) {
        RunSeatSequence(*world, data + 1, size - 1);
        return 0;
    }
    const uint16_t id = static_cast<uint16_t>(data[1] | (data[2] << 8));
    CMsg msg(id, data + 3, size - 3);
    world->states.OnNetMsg(&msg);
    // The router may have asked for another state; the next run builds the room again.
    room->Update();
    return 0;
}
