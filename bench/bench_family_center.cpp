// The family centre (state 23, null back end): a frame of the centre on the family list page,
// its step with the music title banner and the UI manager's update of the screen and its
// effects (target: at most 100 us); the family list's page filled from a ranking of 10,000
// families, and 10,000 members in arrival order sorted and their page filled (target: at most
// 1 ms each).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <random>
#include <vector>

#include "data/player/FamilyData.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "sound/MusicPlayer.h"
#include "state/family/StateFamilyCenter.h"
#include "support/LoginFixture.h"
#include "ui/QelUIMgr.h"

namespace bench_family_center {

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

constexpr int kManyRecords = 10000;

// The centre entered by the head of a family, on the starter layout.
struct SBenchCentre {
    SBenchCentre() : fx(nullptr)
    {
        CPlayerInfo own;
        std::snprintf(own.m_name, sizeof(own.m_name), "%s", "me");
        std::snprintf(own.m_familyName, sizeof(own.m_familyName), "%s", "星光舞社");
        own.m_familyId = 7;
        own.m_familyRole = 255;
        own.m_familyByte = 1;
        fx.players->AddOrUpdatePlayer(own, true, true);
        centre = new CStateFamilyCenter;
        fx.Enter(centre);
    }
    testsupport::CLoginFixture fx;
    CFamilyData family;
    CStateFamilyCenter* centre = nullptr; // owned by the fixture
};

void BM_FamilyListFill(benchmark::State& state)
{
    SBenchCentre bench;
    for (int i = 0; i < kManyRecords; ++i) {
        CFamilyInfo f;
        f.m_familyId = i;
        std::snprintf(f.m_name, sizeof(f.m_name), "F%d", i);
        std::snprintf(f.m_slogan, sizeof(f.m_slogan), "slogan %d", i);
        f.m_popularity = uint32_t(kManyRecords - i);
        bench.family.m_popularityRanking.push_back(f);
    }
    // The strip seven pages on, twice: a page in the middle of the list.
    bench.centre->OnPagedownToEnd(0, nullptr, 0);
    bench.centre->OnPagedownToEnd(0, nullptr, 0);
    for (auto _ : state) {
        bench.centre->FillFamilyList();
        benchmark::DoNotOptimize(bench.centre->GetStrip().firstRow);
    }
}
BENCHMARK(BM_FamilyListFill)->Unit(benchmark::kMicrosecond);

void BM_FamilyMemberSortAndFill(benchmark::State& state)
{
    SBenchCentre bench;
    std::vector<CFamilyMember> arrived;
    std::mt19937 random(7);
    for (int i = 0; i < kManyRecords; ++i) {
        CFamilyMember m;
        std::snprintf(m.m_name, sizeof(m.m_name), "m%d", i);
        m.m_level = int32_t(random() % 220);
        const uint8_t duties[] = {0, 0, 0, 0, 1, 2, 255};
        m.m_duty = duties[random() % 7];
        m.m_sex = uint8_t(random() % 2);
        arrived.push_back(m);
    }
    for (auto _ : state) {
        bench.family.m_myFamily.m_members = arrived;
        bench.centre->SortMembers();
        bench.centre->FillMemberList();
        benchmark::DoNotOptimize(bench.family.m_myFamily.m_members.front().m_duty);
    }
}
BENCHMARK(BM_FamilyMemberSortAndFill)->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace bench_family_center
