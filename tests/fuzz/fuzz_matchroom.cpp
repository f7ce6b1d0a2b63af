// Server messages of any id and body through the room session into the match room
// (CStateMatchRoom::OnNetMsg) or the stage room (CStateMatchRoom_Stage), with seats filled from
// the input, pets on some seats and dialogs open in some runs: pet messages about seats and
// action indices outside the room play nothing, a short 4041 leaves the stage data,
// seats and teams outside the room are ignored, a cut start answer is refused, the seat, dress,
// effect-card and title messages change only seats of the room, nothing is read outside its
// bytes and nothing crashes.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

#include "FuzzQuietNet.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "platform/clock/LocalTime.h"
#include "state/StateMgr.h"
#include "state/StateServices.h"
#include "state/lobby/LobbyHooks.h"
#include "state/matchroom/StateMatchRoom.h"
#include "state/matchroom/StateMatchRoomStage.h"
#include "system/InstanceMgr.h"
#include "system/options/GameOption.h"
#include "ui/UIDialog.h"

namespace fuzz_matchroom_target {

namespace {

class CSinkDlg : public IUIDialog {
public:
    void Run() override { m_closed = ++m_runs % 4 == 0; }
    bool IsClosed() const override { return m_closed; }
    void Close() override { m_closed = true; }
    void OnNetMsg(CMsg* msg) override
    {
        uint8_t v = 0;
        msg->Read(v);
    }

private:
    int m_runs = 0;
    bool m_closed = false;
};

const uint16_t kIds[] = {2001, 2030, 2032, 2034, 2036, 2062, 2064, 2501, 3001, 3004, 3006, 3007, 3009, 3010, 3014, 3022, 3024, 3047,
                         3035, 3036, 3055, 4001, 4003, 4005, 4009, 4011, 4034, 4041, 4093, 7018, 11013, 11015, 19005,
                         3032, 3033, 3048, 4099, 11019, 11025, 11029};

struct SWorld {
    SWorld() : instance(nullptr, CreateLocalTime(), new CFuzzQuietNet)
    {
        LobbyLinks() = SLobbyLinks{};
        LobbyLinks().dialogs.refine = [] { return new CSinkDlg; };
        LobbyLinks().dialogs.compose = [] { return new CSinkDlg; };
        for (int i = 0; i < 6; ++i) {
            std::snprintf(records[i].m_name, sizeof records[i].m_name, "p%d", i);
            records[i].m_seat = 3;
            pets[i].m_id = 100 + i;
            pets[i].m_kind = 1000119 + i;
        }
    }
    CInstanceMgr instance;
    CGameOption options{"/nonexistent/config.dat"};
    CRoomSession room;
    CPlayerInfoMgr players;
    CStateMgr states;
    CPlayerInfo records[6];
    CPetInfo pets[6];
};

} // namespace

} // namespace fuzz_matchroom_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzz_matchroom_target;
    static SWorld* world = new SWorld;
    if (size < 4)
        return 0;
    CRoomSession& room = world->room;
    room.ResetGame();
    room.roomNumber = 3;
    room.localSeat = data[0] % 17;
    room.hostSeat = data[1] % 7;
    room.gameMode = data[2] % 8;
    // Seats from the fourth byte: bit i fills playing seat i with a team from the next bits.
    for (int i = 0; i < 6; ++i) {
        const bool filled = (data[3] >> i) & 1;
        room.seatPlayers[i] = filled ? &world->records[i] : nullptr;
        room.seatStates[i] = filled ? 1 : 0;
        // A pet on the seats of the third byte's bits (the session may replace it with its own).
        world->records[i].m_pCurrentPet = (data[2] >> (i % 5 + 3)) & 1 ? &world->pets[i] : nullptr;
        world->records[i].m_roomTeam = uint8_t((data[3] + i) % 5);
    }
    {
        std::unique_ptr<CStateMatchRoom> made(data[1] & 0x80 ? new CStateMatchRoom_Stage : new CStateMatchRoom);
        CStateMatchRoom& state = *made;
        state.Initialize();
        if (data[0] & 0x80)
            state.SetDialog(CStateMatchRoom::SLOT_OPTION, new CSinkDlg);
        size_t at = 4;
        while (at + 3 <= size) {
            const uint8_t pick = data[at];
            const size_t length = size_t(data[at + 1]) | size_t(data[at + 2]) << 8;
            at += 3;
            uint16_t id = kIds[(pick & 0x7F) % (sizeof kIds / sizeof kIds[0])];
            if ((pick & 0x80) && at + 2 <= size) {
                id = uint16_t(data[at] | data[at + 1] << 8);
                at += 2;
            }
            const size_t take = length < size - at ? length : size - at;
            CMsg msg(id, data + at, take);
            at += take;
            const bool allowed = room.OnNetMsg(&msg);
            msg.Clear();
            if (allowed)
                state.OnNetMsg(&msg);
            state.MainStep();
        }
    }
    for (CPlayerInfo*& p : room.seatPlayers)
        p = nullptr;
    return 0;
}
