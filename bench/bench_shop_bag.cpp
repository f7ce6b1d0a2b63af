// The shopping bag (null back end): a double click on a row's check box with 100 lines in the
// bag, which selects or clears every line, fills the three rows again and recomputes the totals
// with the bag's discount (target: at most 200 us).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "2DControl/CtlBase.h"
#include "data/catalog/ItemInfo.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/shop/ShopBuyAllDlg.h"
#include "support/FakeShopOwner.h"
#include "support/LoginFixture.h"
#include "support/starter/ShopDlgLayouts.h"
#include "ui/QelUIMgr.h"

namespace bench_shop_bag {

namespace {


void BM_ShoppingBagSelectAllOfHundredLines(benchmark::State& state)
{
    testsupport::CLoginFixture fx(nullptr);
    testsupport::WriteShopDlgFiles(fx.cwd.Path());
    CPlayerInfo own;
    own.m_mCoins = 100000;
    own.m_gCoins = 100000;
    fx.players->AddOrUpdatePlayer(own, true, true);
    std::vector<CItemInfo> goods(100);
    std::vector<const CItemInfo*> bag;
    for (size_t i = 0; i < goods.size(); ++i) {
        CItemInfo& g = goods[i];
        g.goodsId = uint32_t(8000 + i);
        g.itemId = uint32_t(110000 + i);
        g.currency = i % 3 == 0 ? 0 : 1;
        g.SetName("Goods");
        CItemOffer offer;
        offer.goodsId = g.goodsId;
        offer.price = int32_t(100 + i);
        offer.days = 30;
        (g.currency == 1 ? g.mOffers : g.gOffers).assign(3, offer);
        bag.push_back(&g);
    }
    testsupport::CFakeShopOwner shop;
    CShoppingBagDlg dlg(90, 1000, "", &bag, {}, &shop);
    dlg.Run();
    Ctl2D::CCtlBase* box = fx.ui->FindRegisteredCtl("select0");
    auto* input = static_cast<Ctl2D::ICtlInput*>(box);
    for (auto _ : state) {
        dlg.OnSelectAll(input, 0);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ShoppingBagSelectAllOfHundredLines)->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace bench_shop_bag
