/*
 * Lets a test drive the song state's intro by hand, one frame at a time. A test builds CReadyRoom,
 * calls EnterReady, sets up the mode through CProbe's fields, delivers the start value and then
 * runs frames at clock times of its choice. The state and the sound recorder share the fixture's
 * clock, so a recorded sound carries the time of the frame that played it. Start and FrameAt use
 * the pointer that EnterReady stores, so EnterReady has to come first.
 */
#pragma once
// The song state with the fields the intro and play-display tests set and read made public, and
// a room that is ready for its start (loaded, ready reported) on a fake network client, with the
// sound effects played recorded against the fake clock.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GameplayFixture.h"
#include "GameplayStateFixture.h"
#include "2DControl/CtlBase.h"
#include "2DControl/CtlByName.h"
#include "net/Msg.h"
#include "state/StateServices.h"
#include "state/gameplay/GameplayRoomValues.h"
#include "state/gameplay/StateGameplay.h"
#include "support/FakeLocalTime.h"
#include "support/FakeNetHandler.h"
#include "support/LoginFixture.h"

namespace gameplayintro {

// The using lines widen the access of inherited members and add no data or behaviour, so a test on
// CProbe still runs the state's own code.
class CProbe : public CStateGameplay {
public:
    using CStateGameplay::CreateEnergyMeter;
    using CStateGameplay::m_bFamilyBattle;
    using CStateGameplay::m_bHuntAttackBusy;
    using CStateGameplay::m_bHuntCaught;
    using CStateGameplay::m_bHuntMonsterActive;
    using CStateGameplay::m_bHuntMonsterShown;
    using CStateGameplay::m_bHuntResultKnown;
    using CStateGameplay::m_bHunterCameraReady;
    using CStateGameplay::m_bOnlooker;
    using CStateGameplay::m_bPartnerGame;
    using CStateGameplay::m_bRollActive;
    using CStateGameplay::m_bShowTime;
    using CStateGameplay::m_bShowTimeSent;
    using CStateGameplay::m_dwHuntAttackTime;
    using CStateGameplay::m_dwPendingItemTime;
    using CStateGameplay::m_dwSelfItemTime;
    using CStateGameplay::m_dwShowTimeStart;
    using CStateGameplay::m_effLaneFrame;
    using CStateGameplay::m_effIntroLogo;
    using CStateGameplay::m_nComboCount;
    using CStateGameplay::m_nCurSegment;
    using CStateGameplay::m_nDegreeLogoStep;
    using CStateGameplay::m_nGameMode;
    using CStateGameplay::m_nHuntLife;
    using CStateGameplay::m_nHuntMonsterState;
    using CStateGameplay::m_nKeyStyle;
    using CStateGameplay::m_nLevelThreshold;
    using CStateGameplay::m_nPendingItem;
    using CStateGameplay::m_nPendingItemSeat;
    using CStateGameplay::m_nSeatedNow;
    using CStateGameplay::m_nShowElapsed;
    using CStateGameplay::m_nShowLength;
    using CStateGameplay::m_nShowLevel;
    using CStateGameplay::m_nShowSegEnd;
    using CStateGameplay::m_nShowSegStart;
    using CStateGameplay::m_nShowTimeLength;
    using CStateGameplay::m_nShowTimeSurplus;
    using CStateGameplay::m_nSpecialMode;
    using CStateGameplay::m_pDanceSeq;
    using CStateGameplay::m_pHuntDanceSeq;
    using CStateGameplay::m_pHuntDancer;
    using CStateGameplay::m_texEnergyLean;
    using CStateGameplay::m_texItem;
    using CStateGameplay::m_nCatchBallCount;
    using CStateGameplay::m_nShowTimeLevel;
    using CStateGameplay::m_bHuntKeyLock;
};

struct SSound {
    uint32_t at;
    int effect;
};

class CReadyRoom : public gameplayfixture::CStateFixture {
public:
    explicit CReadyRoom(std::vector<int> seats = {0, 3}, int localSeat = -1)
    {
        // The hook captures this room, so the room must stay alive as long as sounds are played
        // through it. It keeps the effect number and drops the other two arguments.
        GetStateServices().playEffect = [this](int effect, int, int) { sounds.push_back({m_fx.clock->now, effect}); };
        m_song = std::make_unique<gameplayfixture::CSongRoom>(m_fx.cwd.Path(), *m_fx.room, seats, localSeat);
    }

    // Enters the state and runs 50 ms frames until it reported itself ready.
    CProbe* EnterReady()
    {
        st = CStateFixture::EnterReady<CProbe>();
        return st;
    }
    // Hands the message straight to the state's handler instead of going through the network
    // client. The value is an absolute time on the fake clock, not a delay.
    void Start(uint32_t start)
    {
        CMsg m(CStateGameplay::kMsgStart);
        m.Write<uint32_t>(start);
        m.Clear();
        st->OnNetMsg(&m);
    }
    // One frame at `now` on the fake clock.
    void FrameAt(uint32_t now)
    {
        // The clock moves before the step so that the state sees the new time. A jump of any
        // length is still a single step, which is how tests provoke long frames.
        m_fx.clock->now = now;
        st->MainStep();
    }
    // Matches the exact millisecond and keeps the order of playing, so comparing with a
    // one-element list also proves that nothing else sounded in that frame.
    std::vector<int> SoundsAt(uint32_t at) const
    {
        std::vector<int> out;
        for (const SSound& s : sounds)
            if (s.at == at)
                out.push_back(s.effect);
        return out;
    }
    bool Played(int effect) const
    {
        for (const SSound& s : sounds)
            if (s.effect == effect)
                return true;
        return false;
    }
    // False for a hidden control and for a name that is not found alike; a test that expects false
    // does not prove that the control exists.
    static bool Shown(const char* name)
    {
        Ctl2D::CCtlBase* c = GetCtlByName(name);
        return c && c->IsVisible();
    }

    // Built on the fixture's room and folder, and destroyed before them because it is a member of
    // the derived class.
    std::unique_ptr<gameplayfixture::CSongRoom> m_song;
    CProbe* st = nullptr; // owned by the fixture
    std::vector<SSound> sounds;
};

} // namespace gameplayintro
