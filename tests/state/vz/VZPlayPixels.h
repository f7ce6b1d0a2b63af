#pragma once
// What the pixel tests of the second play style's song share: OpenGL over the starter set (the
// seated dancers' world), a `VZ` song in the list, NumLock off, and the local man at seat 0 with a
// woman at seat 1 of a normal room, the state entered and ready to play.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "2DControl/CtlBase.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "note/chart/SongListMgr.h"
#include "note/chart/SongRecord.h"
#include "platform/input/NumLock.h"
#include "state/DancerPixels.h"
#include "state/StateServices.h"
#include "state/gameplay/GameplayRoomValues.h"
#include "state/vz/play/StateGamePlayVZ.h"
#include "support/LoginFixture.h"
#include "support/starter/GameplayPictures.h"
#include "support/starter/VZGameplayLayouts.h"
#include "VZPlayFixture.h"

namespace vzplaypixels {

constexpr uint8_t kMan = 1, kWoman = 0;
constexpr int32_t kSongId = 77;

// The state with no sounds of its own (the test has no sound manager to hear them).
class CQuietState : public CStateGamePlay_VZ {
public:
    void EndSound(int) override {}
    void BackgroundTrack() override {}
};

inline uint32_t PictureColour(const char* name)
{
    for (const testsupport::SGameplayPicture& p : testsupport::VZGameplayPictures())
        if (p.name == name)
            return testsupport::GameplayPictureColour(p, 0);
    return 0;
}

class VZPlayPixels : public testsupport::DancerPixels {
protected:
    void SetUp() override
    {
        DancerPixels::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        GetStateServices().sleep = [](uint32_t) { std::this_thread::sleep_for(std::chrono::milliseconds(2)); };
        GameplayRoomValues() = SGameplayRoomValues{};
        plat::input::SetNumLockSwitch(&m_lock);
        m_song.SetId(kSongId);
        m_song.SetTempo(120);
        m_song.SetPlayBars(2, 6);
        m_songs.m_matchAvailable.push_back(&m_song);
    }
    void TearDown() override
    {
        if (m_fx && m_fx->room)
            for (auto& p : m_fx->room->seatPlayers)
                p = nullptr;
        m_songs.m_matchAvailable.clear();
        DancerPixels::TearDown();
        plat::input::SetNumLockSwitch(nullptr);
        GameplayRoomValues() = SGameplayRoomValues{};
        GetStateServices() = CStateServices{};
    }
    // The local man in seat 0 and a woman in seat 1 of a normal room on a stage scene, the state
    // ready to play.
    // A third player (a man at seat 2) when asked.
    CQuietState* EnterReady(int32_t scene = 0, bool third = false)
    {
        m_fx->players->AddOrUpdatePlayer(Player("P0", kMan), true, true);
        m_other = Player("P1", kWoman);
        m_third = Player("P2", kMan);
        CRoomSession& room = *m_fx->room;
        room.vzMode = 0;
        room.vzSongId = kSongId;
        room.sceneId = scene;
        room.localSeat = 0;
        room.seatStates[0] = room.seatStates[1] = 1;
        room.seatPlayers[0] = m_fx->players->GetOwnInfo();
        room.seatPlayers[1] = &m_other;
        if (third) {
            room.seatStates[2] = 1;
            room.seatPlayers[2] = &m_third;
        }
        auto* st = new CQuietState;
        m_fx->Enter(st);
        for (int i = 0; i < 2000 && st->GetPlayPhase() < CStateGamePlay_VZ::PLAY_READY; ++i)
            Step(*st, 20);
        return st;
    }
    void Step(IState& st, uint32_t ms)
    {
        m_fx->clock->now += ms;
        Steps(st, 1);
    }

    vzplayfixture::CFakeNumLock m_lock; // off
    CSongListMgr m_songs;
    SMatchSongRecord m_song;
    CPlayerInfo m_other;
    CPlayerInfo m_third;
};

// The screen rectangle of a control.
inline Ctl2D::SRectI OnScreen(Ctl2D::CCtlBase* c)
{
    Ctl2D::SRectI r{0, 0, c->m_localRect.right - c->m_localRect.left, c->m_localRect.bottom - c->m_localRect.top};
    c->LocalToScreen(&r);
    return r;
}

} // namespace vzplaypixels
