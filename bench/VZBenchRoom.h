#pragma once
// Six seated players in a normal room of the second play style with a song of the list, on the
// login fixture with a null back end, and the state run to play (the song benchmarks share it).
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "note/chart/SongListMgr.h"
#include "note/chart/SongRecord.h"
#include "platform/clock/TimeSource.h"
#include "platform/input/NumLock.h"
#include "state/StateServices.h"
#include "state/vz/play/StateGamePlayVZ.h"
#include "support/FakeNetHandler.h"
#include "support/LoginFixture.h"
#include "system/scene/CameraMgr.h"

namespace vzbench {

class CNoNumLock : public plat::input::INumLockSwitch {
public:
    bool IsOn() const override { return false; }
    void Set(bool) override {}
};

class CFollowClock : public plat::clock::ITimeSource {
public:
    explicit CFollowClock(const uint32_t& now) : m_now(now) {}
    uint32_t NowMs() const override { return m_now; }

private:
    const uint32_t& m_now;
};

// Six seated players in a normal room with a song of the list.
struct SSongRoom {
    SSongRoom() : net(new CFakeNetHandler), fx(net)
    {
        net->SetConnected(true);
        GetStateServices().sleep = [](uint32_t) { std::this_thread::yield(); };
        plat::input::SetNumLockSwitch(&numLock);
        song.SetId(77);
        song.SetTempo(120);
        song.SetPlayBars(2, 1000000);
        songs.m_matchAvailable.push_back(&song);
        CRoomSession& room = *fx.room;
        room.vzMode = 0;
        room.vzSongId = 77;
        room.vzValue = 4242;
        for (int s = 0; s < 6; ++s) {
            auto p = std::make_unique<CPlayerInfo>();
            std::snprintf(p->m_name, sizeof p->m_name, "P%d", s);
            room.seatPlayers[s] = p.get();
            room.seatStates[s] = 1;
            players.push_back(std::move(p));
        }
        room.localSeat = 0;
    }
    ~SSongRoom()
    {
        for (auto& s : fx.room->seatPlayers)
            s = nullptr;
        songs.m_matchAvailable.clear();
        plat::input::SetNumLockSwitch(nullptr);
    }
    // Enters a new state and runs it to play. The song's clock is the fixture's from the start of
    // the song on: the mode's own clock (the machine's steady clock) would start the song at the
    // machine's uptime, so that the fixture's frames stood before the song's start until their
    // time passed the uptime, and then gave the song a position before its start, which ended it
    // at once.
    template <class T = CStateGamePlay_VZ>
    T* ToPlaying()
    {
        auto* st = new T;
        fx.Enter(st);
        for (int i = 0; i < 100000 && st->GetPlayPhase() < CStateGamePlay_VZ::PLAY_READY; ++i) {
            fx.clock->now += 16;
            st->MainStep();
        }
        if (st->GetMode())
            st->GetMode()->SetTimeSource(&songClock);
        CMsg start(4028);
        start.Write<uint32_t>(fx.clock->now);
        st->OnNetMsg(&start);
        for (int i = 0; i < 1000 && st->GetPlayPhase() != CStateGamePlay_VZ::PLAY_PLAYING; ++i) {
            fx.clock->now += 100;
            st->MainStep();
        }
        return st;
    }

    CFakeNetHandler* net; // owned by the fixture's instance manager
    testsupport::CLoginFixture fx;
    CFollowClock songClock{fx.clock->now};
    CCameraMgr cameras;
    CNoNumLock numLock;
    CSongListMgr songs;
    SMatchSongRecord song;
    std::vector<std::unique_ptr<CPlayerInfo>> players;
};

} // namespace vzbench
