// The shop (null back end): a frame in which all thirteen tile models zoom (target: at most
// 100 us), and a rebuild of a 2,000-goods list with the nine fill steps of its first page
// (target: at most 1 ms; models are not loaded: the goods have no dress entries).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "data/catalog/ItemCatalog.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "state/shop/StateShop.h"
#include "support/LoginFixture.h"

namespace {

void MakeOwnMale(testsupport::CLoginFixture& fx)
{
    CPlayerInfo own;
    std::snprintf(own.m_name, sizeof(own.m_name), "%s", "me");
    own.m_gender = 1;
    fx.players->AddOrUpdatePlayer(own, true, true);
}

void BM_ShopFrameThirteenTilesZooming(benchmark::State& state)
{
    testsupport::CLoginFixture fx(nullptr);
    CItemCatalog catalog;
    catalog.BuildCategories();
    MakeOwnMale(fx);
    auto* shop = new CStateShop;
    fx.Enter(shop);
    fx.Click("Shop_1"); // a goods page: the goods and recommended tiles step
    uint32_t now = 0;
    shop->SetZoomClock([&now] { return now; });
    for (auto _ : state) {
        // Every tile of the three sets is half way through growing.
        for (auto set : {CShopTileZoom::SET_GOODS, CShopTileZoom::SET_RECOMMEND, CShopTileZoom::SET_SUIT})
            for (int i = 0; i < CShopTileZoom::kTileCount[set]; ++i) {
                CShopTileZoom::STile& tile = shop->Zoom().Tile(set, i);
                tile.step = CShopTileZoom::kStep;
                tile.counter = 2;
            }
        now += CShopTileZoom::kIntervalMs;
        shop->MainStep();
    }
}
BENCHMARK(BM_ShopFrameThirteenTilesZooming)->Unit(benchmark::kMicrosecond);

void BM_ShopRebuildAndPageOf2000Goods(benchmark::State& state)
{
    testsupport::CLoginFixture fx(nullptr);
    CItemCatalog catalog;
    for (uint32_t i = 0; i < 2000; ++i) {
        auto r = std::make_unique<CItemInfo>();
        r->goodsId = 1000 + i;
        r->itemId = 20000 + i;
        r->kind = 2; // male coats in M coins
        r->currency = CItemInfo::kCurrencyM;
        r->price = int32_t(100 + i % 50);
        r->days = 30;
        r->genderSlot = 1;
        r->SetName(("coat " + std::to_string(i)).c_str());
        catalog.AddGoods(std::move(r));
    }
    catalog.BuildCategories();
    MakeOwnMale(fx);
    auto* shop = new CStateShop;
    fx.Enter(shop);
    fx.Click("Shop_1");
    for (auto _ : state) {
        shop->RebuildGoodsList();
        for (int step = 0; step < CStateShop::kFillStepsPerPass; ++step)
            shop->FillGoodsPage(0);
        benchmark::DoNotOptimize(shop->GetFillSteps());
    }
}
BENCHMARK(BM_ShopRebuildAndPageOf2000Goods)->Unit(benchmark::kMicrosecond);

} // namespace
