#pragma once
// The couple game's seeds (game mode 2), run once by the song state's message targets before
// their first input: on stages of two, four and six seated players set up as the couple update
// sets them up, the start 4028 (whole, cut short, again after the start, and one that comes
// while the stage still loads) and players leaving 3007 (the middle slot, the last slot, the
// local seat, an empty seat, seat 255, the same seat twice and a cut body), each followed by the
// couple frame's steps that read the couples and slots the message changed.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "FuzzSeats.h"
#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "state/gameplay/StateGameplay.h"

namespace fuzzcoupleseeds {

using B = std::vector<uint8_t>;

inline B U32(uint32_t v)
{
    return B{uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
}

// `room` is the target's own session; its seats and mode are given back empty and as found.
inline void RunCoupleSeeds(CRoomSession& room)
{
    const uint8_t mode = room.gameMode, local = room.localSeat;
    const std::pair<uint16_t, B> seeds[] = {
        {4028, U32(5000)}, {4028, {1, 2}},   {3007, {2}},  {3007, {2}}, {4028, U32(0xFFFFFFF0u)},
        {3007, {5}},       {3007, {9}},      {3007, {255}}, {3007, {}}, {3007, {0}},
        {4028, U32(7000)},
    };
    for (const int seated : {2, 4, 6, 5}) {
        std::unique_ptr<CPlayerInfo> players[6];
        SeatFuzzPlayers(room, players, [&](int s) { return s < seated; });
        for (int s = 0; s < seated; ++s)
            players[s]->m_roomTeam = uint8_t(1 + s / 2);
        room.gameMode = 2;
        room.localSeat = uint8_t(seated > 2 ? 1 : 0);
        for (const bool loading : {false, true}) {
            CStateGameplay state;
            state.SetupCoupleStage();
            state.SetPlayPhase(loading ? CStateGameplay::PLAY_LOADING : CStateGameplay::PLAY_READY);
            for (const auto& [id, body] : seeds) {
                CMsg msg(id, body.data(), body.size());
                state.OnNetMsg(&msg);
                if (state.GetPlayerCount() < 0 || state.GetPlayerCount() > 6 || state.Couples().count > 3)
                    __builtin_trap();
                state.RefreshCoupleScoreBoard();
                state.CheckCoupleGameOver();
                state.StepCoupleSongEnd();
            }
        }
        for (auto& p : room.seatPlayers)
            p = nullptr;
        for (auto& s : room.seatStates)
            s = 0;
    }
    room.gameMode = mode;
    room.localSeat = local;
}

} // namespace fuzzcoupleseeds
