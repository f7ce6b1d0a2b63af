#pragma once
// State 13 on a fake network client that reports itself connected: the login fixture's folder
// (with our song-screen layouts), fake clock and managers, a camera manager, a room of the mode
// byte with seated players and a `VZ` song in the enabled song list, NumLock on a switch of the
// test's, and the state's short waits kept short.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "avatar/AvatarModel.h"
#include "avatar/DancerVZ.h"
#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "note/chart/SongListMgr.h"
#include "note/chart/SongRecord.h"
#include "platform/input/NumLock.h"
#include "state/StateServices.h"
#include "state/gameplay/GameplayRoomValues.h"
#include "state/vz/play/StateGamePlayVZ.h"
#include "support/FakeNetHandler.h"
#include "support/LoginFixture.h"
#include "system/scene/CameraMgr.h"

namespace vzplayfixture {

constexpr int32_t kSongId = 77;

class CFakeNumLock : public plat::input::INumLockSwitch {
public:
    bool IsOn() const override { return on; }
    void Set(bool value) override
    {
        on = value;
        sets.push_back(value);
    }
    bool on = false;
    std::vector<bool> sets;
};

// The dancers of the seated seats, in seat order, as the stage piece will make them.
class CDancing : public CStateGamePlay_VZ {
public:
    void LoadDancers() override
    {
        m_nDancers = 0;
        for (uint8_t s = 0; s < kSeats; ++s) {
            if (!m_room || !m_room->seatPlayers[s])
                continue;
            m_pDancers[m_nDancers] = new CDancerVZ(0, CAvatarModel::Create(nullptr), nullptr);
            m_nSeatToDancer[s] = uint8_t(m_nDancers);
            ++m_nDancers;
        }
        m_bWatchOnly = m_room && m_room->localSeat >= kSeats;
        m_nLocalIndex = SeatToDancer(m_room ? m_room->localSeat : 255);
        m_pLocalDancer = m_nLocalIndex < kSeats ? m_pDancers[m_nLocalIndex] : nullptr;
    }
    void UpdateRanking() override { ++rankings; }
    void MatchGifts() override { ++matched; }
    void SetTeamMode(uint8_t mode) { m_nTeamMode = mode; }
    void SetStageShow(bool on) { m_bStageShow = on ? 1 : 0; }
    uint8_t SeatMap(int s) const { return m_nSeatToDancer[s]; }
    int rankings = 0;
    int matched = 0;
};

class CVZPlayFixture {
public:
    explicit CVZPlayFixture(uint8_t modeByte = 0, std::vector<int> seats = {0, 1}, int localSeat = 0)
        : CVZPlayFixture(new CFakeNetHandler, modeByte, std::move(seats), localSeat)
    {
        m_net->SetConnected(true);
    }
    // With a network client of the test's (the real one for a peer conversation).
    CVZPlayFixture(INetHandler* client, uint8_t modeByte, std::vector<int> seats = {0, 1}, int localSeat = 0)
        : m_net(dynamic_cast<CFakeNetHandler*>(client)), m_fx(client)
    {
        GetStateServices().sleep = [](uint32_t) { std::this_thread::sleep_for(std::chrono::milliseconds(2)); };
        GameplayRoomValues() = SGameplayRoomValues{};
        plat::input::SetNumLockSwitch(&numLock);
        song.SetId(kSongId);
        song.SetTempo(120);
        song.SetPlayBars(2, 6);
        song.SetSongName("Song %s%n");
        songs.m_matchAvailable.push_back(&song);
        CRoomSession& room = *m_fx.room;
        room.vzMode = modeByte;
        room.vzSongId = kSongId;
        room.vzValue = 4242;
        room.sceneId = 0;
        for (int s : seats) {
            auto p = std::make_unique<CPlayerInfo>();
            std::snprintf(p->m_name, sizeof p->m_name, "P%d", s);
            room.seatPlayers[s] = p.get();
            room.seatStates[s] = 1;
            players.push_back(std::move(p));
        }
        room.localSeat = uint8_t(localSeat);
    }
    ~CVZPlayFixture()
    {
        for (auto& s : m_fx.room->seatPlayers)
            s = nullptr;
        songs.m_matchAvailable.clear();
        plat::input::SetNumLockSwitch(nullptr);
        GameplayRoomValues() = SGameplayRoomValues{};
    }
    CVZPlayFixture(const CVZPlayFixture&) = delete;
    CVZPlayFixture& operator=(const CVZPlayFixture&) = delete;

    // Frames of `step` ms on the fake clock until `done` holds (at most `limit` frames).
    bool Frames(CStateGamePlay_VZ* st, const std::function<bool()>& done, int limit = 2000, uint32_t step = 50)
    {
        for (int i = 0; i < limit; ++i) {
            if (done())
                return true;
            m_fx.clock->now += step;
            st->MainStep();
        }
        return done();
    }
    // Enters the state and runs frames until it reported itself ready.
    template <class T = CStateGamePlay_VZ>
    T* EnterReady()
    {
        auto* st = new T;
        m_fx.Enter(st);
        Frames(st, [st] { return st->GetPlayPhase() >= CStateGamePlay_VZ::PLAY_READY; });
        EXPECT_EQ(st->GetPlayPhase(), CStateGamePlay_VZ::PLAY_READY);
        return st;
    }
    std::vector<uint16_t> SentIds() const
    {
        std::vector<uint16_t> ids;
        for (const CMsg& m : m_net->m_sent)
            ids.push_back(m.GetID());
        return ids;
    }

    CFakeNetHandler* m_net; // owned by the login fixture's instance manager; null with a real client
    testsupport::CLoginFixture m_fx;
    CCameraMgr cameras;
    CFakeNumLock numLock;
    CSongListMgr songs;
    SMatchSongRecord song;
    std::vector<std::unique_ptr<CPlayerInfo>> players;
};

} // namespace vzplayfixture
