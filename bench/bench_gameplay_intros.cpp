// The song state's play displays in a ShowTime room of six players (null graphics, our song
// layout loaded): one phase-5 display step with the local ShowTime running (countdown, drain,
// meter, level windows) and the five other players' ShowTime dances under way.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "avatar/Dancer.h"
#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "platform/clock/TimeSource.h"
#include "state/StateServices.h"
#include "state/gameplay/StateGameplay.h"
#include "support/LoginFixture.h"
#include "system/motion/MotionLib.h"
#include "system/options/GameOption.h"
#include "ui/QelUIMgr.h"

namespace bench_gameplay_intros {

namespace {

// Derives from the song state to set its inherited members directly, so the benchmark starts in
// the middle of a ShowTime without playing a song up to it.
class CBenchShowTime : public CStateGameplay {
public:
    // Call it after `CreateDancers`, since it looks up the local dancer by slot. `systemNow` must
    // come from the clock installed as `realTime`, so that the ShowTime starts with no time
    // elapsed.
    void Play(uint32_t systemNow)
    {
        SetPlayPhase(PLAY_PLAYING);
        m_nMySlot = GetSlotOfSeat(0); // what the song's preparation sets
        m_pMyDancer = GetDancer(m_nMySlot);
        m_bShowTime = 1;
        m_nKeyStyle = 0;
        // Gives thresholds of 100, 200 and 300, copied to the local dancer below so that both hold
        // the same levels.
        for (int i = 0; i < 3; ++i)
            m_nLevelThreshold[i] = 100 * (i + 1);
        if (m_pMyDancer)
            for (int i = 0; i < 3; ++i)
                m_pMyDancer->m_nLevelThreshold[i] = m_nLevelThreshold[i];
        CreateEnergyMeter(22, 14, 510, 29, false);
        m_bShowTimeSent = 1;
        m_dwShowTimeStart = systemNow;
        // Far more than the 16 added per step, so the ShowTime does not run out while steps are
        // being timed.
        m_nShowTimeLength = 1000000000;
        m_nShowTimeLevel = 2;
        m_nShowTimeSurplus = 10;
        for (int s = 0; s < kSlots; ++s) {
            m_nShowElapsed[s] = 1;
            m_nShowSegEnd[s] = 200;
        }
    }
};

void BM_GameplayShowTimeDisplayStepSixPlayers(benchmark::State& s)
{
    testsupport::CLoginFixture fx(nullptr);
    CMotionLib motions;
    plat::clock::FakeTimeSource system(50000);
    GetStateServices().realTime = &system;
    std::unique_ptr<CPlayerInfo> players[6];
    for (int seat = 0; seat < 6; ++seat) {
        players[seat] = std::make_unique<CPlayerInfo>();
        // The room gets plain pointers; the `players` array keeps ownership.
        fx.room->seatPlayers[seat] = players[seat].get();
        fx.room->seatStates[seat] = 1;
    }
    fx.room->localSeat = 0;
    fx.room->showTime = 1;
    auto state = std::make_unique<CBenchShowTime>();
    state->Load2DInterface();
    state->CreateDancers();
    state->Play(system.NowMs());
    // Without this check, a stage lacking dancers or its layout would time a step with less work.
    if (!state->GetMyDancer() || state->GetPlayerCount() != 6 || !CQelUIMgr::Get()->FindEffect("TransShowTime2")) {
        s.SkipWithError(("the six-player ShowTime stage was not built: dancer " +
                         std::to_string(state->GetMyDancer() != nullptr) + ", players " +
                         std::to_string(state->GetPlayerCount()) + ", layout " +
                         std::to_string(CQelUIMgr::Get()->FindEffect("TransShowTime2") != nullptr))
                            .c_str());
        return;
    }
    for (auto _ : s) {
        // Both clocks advance together: after 10 steps `system` reads 50160, 160 past the
        // ShowTime's start.
        fx.clock->now += 16;
        system.Advance(16);
        state->StepPlayDisplays();
    }
    // The state goes first, while the players and clock it was set up with still exist.
    state.reset();
    for (auto& p : fx.room->seatPlayers)
        p = nullptr;
    // `system` is a local, and the services must not keep its address after the return.
    GetStateServices().realTime = nullptr;
}
BENCHMARK(BM_GameplayShowTimeDisplayStepSixPlayers);

} // namespace

} // namespace bench_gameplay_intros
