/*
 * Seats six players in a room, then builds a TState and has it create its dancers, with the
 * instance manager running on the stage's clock. Play hands that state a dance sequence and puts
 * it straight into the playing phase, skipping the phases before it. Release only drops the
 * pointer, so the sequence stays the caller's to free.
 */
#pragma once
// A song state with six seated players and their dancers on a fake local clock, for the
// gameplay benchmarks (null graphics): `TState` derives from CGameplayBenchState.
#include <cstdio>
#include <memory>

#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "state/gameplay/StateGameplay.h"
#include "support/FakeLocalTime.h"
#include "system/InstanceMgr.h"
#include "system/motion/DanceSeq.h"
#include "system/motion/MotionLib.h"

class CGameplayBenchState : public CStateGameplay {
public:
    void Play(CDanceSeq* seq)
    {
        m_pDanceSeq = seq;
        // 500 ms a beat is 120 beats a minute, and 2000 / 500 makes a segment four beats.
        m_nMsPerBeat = 500;
        m_nSegmentMs = 2000;
        SetPlayPhase(PLAY_PLAYING);
    }
    void Release() { m_pDanceSeq = nullptr; }
};

template <class TState>
struct SGameplayBenchStage {
    SGameplayBenchStage()
    {
        clock = new testsupport::CFakeLocalTime;
        instance = std::make_unique<CInstanceMgr>(nullptr, clock, nullptr);
        for (int s = 0; s < 6; ++s) {
            players[s] = std::make_unique<CPlayerInfo>();
            std::snprintf(players[s]->m_name, sizeof players[s]->m_name, "P%d", s);
            room.seatPlayers[s] = players[s].get();
            room.seatStates[s] = 1;
        }
        room.localSeat = 0;
        state = std::make_unique<TState>();
        state->CreateDancers();
    }
    ~SGameplayBenchStage()
    {
        // The state goes first, while its players are still seated. The seats are then emptied
        // because the players, declared after the room, are destroyed before it.
        state.reset();
        for (auto& p : room.seatPlayers)
            p = nullptr;
    }
    CMotionLib motions;
    CRoomSession room;
    testsupport::CFakeLocalTime* clock;
    std::unique_ptr<CInstanceMgr> instance;
    std::unique_ptr<CPlayerInfo> players[6];
    std::unique_ptr<TState> state;
};
