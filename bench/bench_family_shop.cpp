// The family shop (state 25, null back end): a frame of the shop on the props page of the starter
// goods file, its step and the UI manager's update of the screen and its effects (target: at
// most 100 us).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "data/player/FamilyData.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "state/family/StateFamilyShop.h"
#include "support/LoginFixture.h"
#include "support/files/FamilyGoodsWriter.h"
#include "ui/QelUIMgr.h"

namespace bench_family_shop {

namespace {

void BM_FamilyShopFrame(benchmark::State& state)
{
    testsupport::CLoginFixture fx(nullptr);
    testsupport::WriteFamilyGoodsFile(fx.cwd.Path(), testsupport::StarterFamilyGoods());
    CFamilyData family;
    CPlayerInfo own;
    std::snprintf(own.m_name, sizeof(own.m_name), "%s", "me");
    std::snprintf(own.m_familyName, sizeof(own.m_familyName), "%s", "星光舞社");
    own.m_familyId = 7;
    own.m_familyRole = 255;
    own.m_familyByte = 1;
    fx.players->AddOrUpdatePlayer(own, true, true);
    auto* shop = new CStateFamilyShop;
    fx.Enter(shop);
    shop->ShowPage(6);
    for (auto _ : state) {
        fx.clock->now += 16;
        shop->MainStep();
        fx.ui->Update();
        benchmark::DoNotOptimize(shop->GetPage());
    }
}
BENCHMARK(BM_FamilyShopFrame)->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace bench_family_shop
