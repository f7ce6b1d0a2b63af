// One frame of the couple game's meters with three couples of six dancers (null graphics): the
// love meter (the ratios, the 42 hearts of each meter hidden and lit again, the announcements,
// the dancers' idles and updates) and the meters' animation (big hearts, front layers, winks
// and the small hearts' own frames). Target: at most 50 us a frame. And the whole play update of a
// phase-5 frame of the same three couples (the time label, the life bars, the game-over check,
// the meters and the camera on the own couple). Target: at most 1 ms of CPU a frame.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "avatar/BillboardAnim.h"
#include "avatar/Dancer.h"
#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "state/gameplay/StateGameplay.h"
#include "support/FakeLocalTime.h"
#include "support/TempCwd.h"
#include "support/starter/GameplayPictures.h"
#include "support/starter/ReplayLayouts.h"
#include "system/InstanceMgr.h"
#include "system/motion/MotionLib.h"
#include "system/render/UIPicMgr.h"
#include "system/scene/SceneMgr.h"

namespace bench_gameplay_couple {

namespace {

class CCoupleBenchState : public CStateGameplay {
public:
    // Every partner has danced part of the song: some hearts lit on every side.
    void Score(uint32_t notes)
    {
        m_couple.noteCount = notes;
        for (int slot = 0; slot < kSlots; ++slot)
            if (CDancer* d = m_pDancer[slot])
                d->m_nJudgeCount[0] = uint32_t(slot + 1) * notes / 8;
    }
    // The song plays: six seated, the first one is the local player.
    void Playing()
    {
        m_nPlayerCount = m_nSeatedNow = kSlots;
        m_nPlayPhase = PLAY_PLAYING;
        m_nMySlot = 0;
        m_pMyDancer = m_pDancer[0];
        if (m_pMyDancer)
            m_pMyDancer->m_nLife = 600;
    }
};

// Six seated in three couples (teams 1, 2, 3) with the heart pictures, on a fake clock.
struct SCoupleBench {
    SCoupleBench()
    {
        testsupport::WriteUIFiles(cwd.Path(), testsupport::PictureFolderFiles(testsupport::HeartPictures(4)));
        pics.LoadPics("Hearts\\", 0);
        for (int seat = 0; seat < 6; ++seat) {
            players[seat] = std::make_unique<CPlayerInfo>();
            std::snprintf(players[seat]->m_name, sizeof players[seat]->m_name, "P%d", seat);
            players[seat]->m_roomTeam = uint8_t(1 + seat / 2);
            players[seat]->m_gender = uint8_t(seat & 1);
            room.seatPlayers[seat] = players[seat].get();
            room.seatStates[seat] = 1;
        }
        room.gameMode = 2;
        room.localSeat = 0;
    }
    ~SCoupleBench()
    {
        for (auto& p : room.seatPlayers)
            p = nullptr;
    }
    CTempCwd cwd;
    CUIPicMgr pics;
    CMotionLib motions;
    CSceneMgr scene;
    CRoomSession room;
    testsupport::CFakeLocalTime* clock = new testsupport::CFakeLocalTime;
    CInstanceMgr instance{nullptr, clock, nullptr};
    std::unique_ptr<CPlayerInfo> players[6];
};

void BM_CoupleMetersFrameThreeCouples(benchmark::State& s)
{
    SCoupleBench bench;
    CCoupleBenchState state;
    state.SetupCoupleStage();
    state.Score(400);
    if (!state.Couples().meter[2].big || !state.Couples().meter[2].big->GetSet())
        s.SkipWithError("the third couple has no meter");
    for (auto _ : s) {
        bench.clock->now += 16;
        state.UpdateLoveMeter();
        state.AnimateHeartMeters();
    }
    benchmark::DoNotOptimize(state.Couples().meter[0].shown[0]);
}
BENCHMARK(BM_CoupleMetersFrameThreeCouples)->Unit(benchmark::kMicrosecond);

void BM_CouplePlayFramePhase5ThreeCouples(benchmark::State& s)
{
    SCoupleBench bench;
    CCoupleBenchState state;
    state.SetupCoupleStage();
    state.Score(400);
    state.Playing();
    for (auto _ : s) {
        bench.clock->now += 16;
        state.UpdateCouplePlay();
    }
    if (state.GetPlayPhase() != CStateGameplay::PLAY_PLAYING)
        s.SkipWithError("the song left phase 5");
}
BENCHMARK(BM_CouplePlayFramePhase5ThreeCouples)->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace bench_gameplay_couple
