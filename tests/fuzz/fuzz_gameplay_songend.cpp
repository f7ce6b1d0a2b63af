// The results message 4018 into a song state in each of its modes: the first bytes choose the
// game mode (0, 5, 6, 8, 9, 11), the key style, show time, the special mode, the partner flag,
// the award kind and the seated players; then results messages arrive before and after the
// results dialog opens, each a length byte and that many body bytes. Rows, seats, teams and
// cut bodies must never crash the state nor fill a row outside the dialog's six.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

#include "FuzzQuietNet.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "platform/clock/LocalTime.h"
#include "state/gameplay/GameplayRoomValues.h"
#include "state/gameplay/StateGameplay.h"
#include "system/InstanceMgr.h"
#include "system/motion/MotionLib.h"

namespace fuzz_gameplay_songend_target {

namespace {

struct SWorld {
    SWorld() : instance(nullptr, CreateLocalTime(), new CFuzzQuietNet)
    {
        CPlayerInfo me;
        std::strcpy(me.m_name, "P0");
        players.AddOrUpdatePlayer(me, true, false);
    }
    CInstanceMgr instance;
    CRoomSession room;
    CPlayerInfoMgr players;
    CMotionLib library;
};

} // namespace

} // namespace fuzz_gameplay_songend_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzz_gameplay_songend_target;
    if (size < 4)
        return 0;
    static SWorld* world = new SWorld;
    static const uint8_t kModes[] = {0, 5, 6, 8, 9, 11};
    CRoomSession& room = world->room;
    room.gameMode = kModes[data[0] % 6];
    room.keyStyle = (data[0] & 0x08) ? 3 : 0;
    room.showTime = (data[0] >> 4) & 1;
    room.specialMode = (data[0] >> 5) & 3;
    SGameplayRoomValues& values = GameplayRoomValues();
    values = SGameplayRoomValues{};
    values.partnerGame = data[0] >> 7;
    values.awardKind = data[1] & 3;
    room.localSeat = data[1] >> 4;
    std::unique_ptr<CPlayerInfo> players[16];
    for (int s = 0; s < 16; ++s) {
        room.seatPlayers[s] = nullptr;
        room.seatStates[s] = 0;
        if (s < 8 && (data[2] & (1 << s))) {
            players[s] = std::make_unique<CPlayerInfo>();
            std::snprintf(players[s]->m_name, sizeof players[s]->m_name, "P%d", s);
            players[s]->m_roomTeam = uint8_t((data[3] >> (s % 4)) & 3);
            room.seatPlayers[s] = players[s].get();
            room.seatStates[s] = s < 6 ? 1 : 0;
        }
    }
    room.teamLayout = 0;
    {
        CStateGameplay state;
        state.CreateDancers();
        state.SetPlayPhase(CStateGameplay::PLAY_PLAYING);
        state.UpdateNormalRanks();
        size_t at = 4;
        int messages = 0;
        while (at < size) {
            size_t n = data[at++];
            n = n * 4 < size - at ? n * 4 : size - at;
            CMsg msg(CStateGameplay::kMsgGameResult, data + at, n);
            at += n;
            state.OnNetMsg(&msg);
            if (++messages == 1) {
                state.SetCeremonyStep(6);
                state.RunCeremony(); // the dialog opens and takes the kept results
            }
        }
    }
    for (auto& p : room.seatPlayers)
        p = nullptr;
    return 0;
}
