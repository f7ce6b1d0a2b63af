// The family centre (state 23, null back end): a frame of the centre on the family list page,
// its step with the music title banner and the UI manager's update of the screen and its
// effects (target: at most 100 us).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "data/player/FamilyData.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "sound/MusicPlayer.h"
#include "state/family/StateFamilyCenter.h"
#include "support/LoginFixture.h"
#include "ui/QelUIMgr.h"

namespace {

void BM_FamilyCenterFrame(benchmark::State& state)
{
    testsupport::CLoginFixture fx(nullptr);
    CFamilyData family;
    CSysMusic music;
    music.SetTrackTitles({"星光之夜"});
    CPlayerInfo own;
    std::snprintf(own.m_name, sizeof(own.m_name), "%s", "me");
    std::snprintf(own.m_familyName, sizeof(own.m_familyName), "%s", "星光舞社");
    own.m_familyId = 7;
    own.m_familyRole = 255;
    own.m_familyByte = 1;
    fx.players->AddOrUpdatePlayer(own, true, true);
    auto* centre = new CStateFamilyCenter;
    fx.Enter(centre);
    for (auto _ : state) {
        fx.clock->now += 16;
        centre->MainStep();
        fx.ui->Update();
        benchmark::DoNotOptimize(centre->GetShownMusic());
    }
}
BENCHMARK(BM_FamilyCenterFrame)->Unit(benchmark::kMicrosecond);

} // namespace
