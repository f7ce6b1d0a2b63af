// The shop (null back end): a frame in which all thirteen tile models zoom (target: at most
// 100 us), and a rebuild of a 2,000-goods list with the nine fill steps of its first page
// (target: at most 1 ms; models are not loaded: the goods have no dress entries); 10,000 server
// messages through the shop's switch (its balances, bag terms, goods list and an answer for the open
// buy dialog, which the award exchange sees too; target: at most 5 ms).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "data/catalog/ItemCatalog.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "net/Msg.h"
#include "state/shop/StateShop.h"
#include "support/LoginFixture.h"
#include "ui/UIDialog.h"

namespace bench_shop {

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

// A dialog that reads the first field of what it is given.
class CReadingDlg : public IUIDialog {
public:
    void Run() override {}
    bool IsClosed() const override { return false; }
    void Close() override {}
    void OnNetMsg(CMsg* msg) override
    {
        int32_t first = 0;
        msg->Read(first);
        benchmark::DoNotOptimize(first);
    }
};

void BM_ShopRouteTenThousandMessages(benchmark::State& state)
{
    testsupport::CLoginFixture fx(nullptr);
    CItemCatalog catalog;
    catalog.BuildCategories();
    MakeOwnMale(fx);
    auto* shop = new CStateShop;
    fx.Enter(shop);
    shop->OpenDialog(CStateShop::SLOT_BUY, std::make_unique<CReadingDlg>());
    shop->OpenDialog(CStateShop::SLOT_EXCHANGE_AWARD, std::make_unique<CReadingDlg>());
    std::vector<CMsg> messages;
    messages.emplace_back(5029);
    messages.back().Write(int32_t(0)).Write(int32_t(120));
    messages.emplace_back(2087);
    messages.back().Write(uint32_t(100065)).Write(int32_t(120)).Write(int32_t(1500)).Write(int32_t(3)).Write(int32_t(4));
    messages.emplace_back(5024);
    messages.back().Write(uint8_t(90)).Write(int32_t(1000)) << "bag";
    messages.emplace_back(5001);
    messages.emplace_back(5003);
    messages.back().Write(int32_t(-1));
    for (auto _ : state)
        for (int i = 0; i < 10000; ++i)
            shop->OnNetMsg(&messages[size_t(i) % messages.size()]);
    // The card of 2087 gives 7 tenths: the messages reached the shop.
    if (shop->GetDiscountRate() != 7.0f)
        state.SkipWithError("the messages did not reach the shop");
}
BENCHMARK(BM_ShopRouteTenThousandMessages)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace bench_shop
